/*
 * Progress bar that stores its background capture arguments and redraws its body from them on each
 * repaint: fill with the back colour, blend the captured source inside the one-pixel border, then
 * draw the blocks. Every setter that changes the look ends in paint_progress, which only requests
 * that repaint.
 */
#include "controls/elprogress.h"

#include "controls/blend.h"

#include <QPainter>

#include <algorithm>

elprogress::elprogress(QWidget* parent) : PreviewControl(parent) {
    inset_ = 1;
    setFixedHeight(twips_to_pixels(360));
    setMinimumWidth(twips_to_pixels(360));
    add_border(border_);
    color_border();
    setBackColor(0x37463E);
    resize(260, 24);
    ensure_layout();
}

void elprogress::color_border() {
    border_.set_colors(dark_, light_);
    update();
}

void elprogress::setBackColor(OleColor color) {
    PreviewControl::setBackColor(color);
    paint_progress();
}

void elprogress::setForeColor(OleColor color) {
    fore_ = color;
    paint_progress();
}

void elprogress::setColor3DLight(OleColor color) {
    light_ = color;
    color_border();
}

void elprogress::setColor3DDark(OleColor color) {
    dark_ = color;
    color_border();
}

void elprogress::setMin(int) {
    min_ = 0; // the minimum is always 0
    value_ = std::max(value_, min_);
    paint_progress();
}

void elprogress::setMax(int value) {
    // A maximum below the minimum is raised to it, and the value is pulled down so that min <=
    // value <= max holds; setMax(-5) gives a maximum of 0 and a value of 0.
    max_ = std::max(value, min_);
    value_ = std::min(value_, max_);
    paint_progress();
}

void elprogress::setValue(int value) {
    value_ = std::clamp(value, min_, max_);
    paint_progress();
}

int elprogress::block_count() const {
    // A maximum of 0 leaves the value at 0 too: no block.
    return max_ > 0 ? int(qint64(slot_count()) * value_ / max_) : 0;
}

void elprogress::obtener_imagen_fondo(const DrawingHandle& origen, int X, int Y, int cantidad) {
    capture_source_ = origen;
    capture_x_ = X;
    capture_y_ = Y;
    capture_amount_ = cantidad;
    capture_body(origen, X, Y, cantidad, 1);
}

void elprogress::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    paint_progress();
}

void elprogress::repaint_surface() {
    QImage& surface = body();
    surface.fill(ole_to_color(BackColor()));
    if (const QImage* source = capture_source_.image())
        blend_constant_alpha(*source, QPoint(capture_x_, capture_y_), surface,
                             surface.rect().adjusted(1, 1, -1, -1), capture_amount_);
    QPainter painter(&surface);
    const QColor color = ole_to_color(fore_);
    for (int j = 0; j < block_count(); ++j)
        painter.fillRect(QRect(4 + 12 * j, 4, 8, 16), color);
}
