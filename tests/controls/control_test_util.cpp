// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_test_util.h"

#include "platform/qt_platform.h"

#include <QPainter>

namespace control_test {

// The static local is initialised by the lambda on the first call only, so
// `register_bundled_fonts` runs once per process however many tests call this. Later calls just
// read `done`, and the cast keeps the compiler from warning that it is unused.
void ensure_fonts() {
    static const bool done = [] {
        register_bundled_fonts();
        return true;
    }();
    (void)done;
}

// Each pixel's colour comes from its position. For example, (10, 20) gives (30, 100, 210).
// Horizontal neighbours always differ in red by 3 modulo 256, and vertical ones in green by 5, so
// a capture shifted by one pixel shows up in the result.
QImage test_background(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, QColor((x * 3) % 256, (y * 5) % 256, ((x + y) * 7) % 256));
    return image;
}

int count_color(const QImage& image, const QRect& area, const QColor& color, int tolerance) {
    int count = 0;
    // Clipping first keeps `pixelColor` inside the image, and an area wholly outside gives 0. The
    // loops use `<=` because `QRect` bottom and right are inclusive.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (near_color(image.pixelColor(x, y), color, tolerance))
                ++count;
    return count;
}

namespace {

void send(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods) {
    // The global position is mapped from the widget, and `sendEvent` delivers synchronously, so
    // the widget has handled the event when this returns.
    QMouseEvent event(type, QPointF(pos), w.mapToGlobal(QPointF(pos)), button, buttons, mods);
    QApplication::sendEvent(&w, &event);
}

} // namespace

void press(QWidget& w, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    // On a press, the button is both the cause and the only held button. `release` reports no held
    // buttons, and `move` reports no causing button.
    send(w, QEvent::MouseButtonPress, pos, button, button, mods);
}

void move(QWidget& w, QPoint pos, Qt::MouseButtons held, Qt::KeyboardModifiers mods) {
    send(w, QEvent::MouseMove, pos, Qt::NoButton, held, mods);
}

void release(QWidget& w, QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    send(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

} // namespace control_test
