// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_platform.h"
#include "platform/whole_caption_style.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window's dialog face.
QFont dialog_face() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

// The rows in which `picture` has pixels of the caption's pure red (the bevel is grey).
int red_rows(const QImage& picture) {
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) > qGreen(pixel) + 60) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    return first < 0 ? 0 : last - first + 1;
}

// A push button of `size` with `caption` in red, drawn by `style`, up or held down.
QImage button_picture(QStyle& style, const QSize& size, const QString& caption, bool pressed = false) {
    QPushButton button(caption);
    button.setDown(pressed);
    button.setStyle(&style);
    button.setFont(dialog_face());
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, Qt::red);
    button.setPalette(palette);
    button.resize(size);
    return button.grab().toImage();
}

// The caption drawn on its own, nothing cut off.
int whole_caption_rows(const QString& caption) {
    QImage picture(200, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(dialog_face());
    painter.setPen(Qt::red);
    painter.drawText(picture.rect(), Qt::AlignCenter, caption);
    painter.end();
    return red_rows(picture);
}

struct WholeCaptions : ::testing::Test {
    static void SetUpTestSuite() { register_bundled_fonts(); }
    // Windows' classic style, as Wine draws it, with and without the captions made whole.
    std::unique_ptr<QStyle> classic{QStyleFactory::create(QStringLiteral("Windows"))};
    WholeCaptionStyle whole{QStyleFactory::create(QStringLiteral("Windows"))};
};

// A button as high as a line of its caption: the classic style's bevel leaves the caption 4
// pixels less, and cuts off its descenders (on Windows a line of the dialog face is 14 pixels
// and the main window's top row 17, with a room of 13). Made whole, the caption shows all of it.
TEST_F(WholeCaptions, LowButtonsShowTheWholeCaption) {
    ASSERT_NE(classic, nullptr);
    const QSize low(116, QFontMetrics(dialog_face()).height());
    for (const char* caption : {"Background Music", "Language", "Музыка меню"}) {
        SCOPED_TRACE(caption);
        const QString text = QString::fromUtf8(caption);
        const int whole_rows = whole_caption_rows(text);
        EXPECT_LT(red_rows(button_picture(*classic, low, text)), whole_rows);
        EXPECT_EQ(red_rows(button_picture(whole, low, text)), whole_rows);
    }
}

// A button with room for its caption, and one pressed, look as the style underneath draws them.
TEST_F(WholeCaptions, ButtonsWithRoomAreDrawnAsBefore) {
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        EXPECT_EQ(button_picture(whole, QSize(110, 23), QStringLiteral("Save Cs Scheme"), pressed),
                  button_picture(*classic, QSize(110, 23), QStringLiteral("Save Cs Scheme"), pressed));
    }
}

} // namespace
