#include "controls/preview_progress_bar.h"

#include "controls/blend.h"

#include <QPainter>

#include <algorithm>

PreviewProgressBar::PreviewProgressBar(QWidget* parent) : PreviewControl(parent) {
    inset_ = 1;
    setFixedHeight(twips_to_pixels(360));
    setMinimumWidth(twips_to_pixels(360));
    add_border(border_);
    color_border();
    set_back_color(0x37463E);
    resize(260, 24);
    ensure_layout();
}

void PreviewProgressBar::color_border() {
    border_.set_colors(dark_, light_);
    update();
}

void PreviewProgressBar::set_back_color(OleColor color) {
    PreviewControl::set_back_color(color);
    paint_progress();
}

void PreviewProgressBar::set_block_color(OleColor color) {
    block_color_ = color;
    paint_progress();
}

void PreviewProgressBar::set_border_bright(OleColor color) {
    light_ = color;
    color_border();
}

void PreviewProgressBar::set_border_dark(OleColor color) {
    dark_ = color;
    color_border();
}

void PreviewProgressBar::set_minimum(int) {
    min_ = 0; // the minimum is always 0
    value_ = std::max(value_, min_);
    paint_progress();
}

void PreviewProgressBar::set_maximum(int value) {
    max_ = std::max(value, min_);
    value_ = std::min(value_, max_);
    paint_progress();
}

void PreviewProgressBar::set_value(int value) {
    value_ = std::clamp(value, min_, max_);
    paint_progress();
}

int PreviewProgressBar::block_count() const {
    // A maximum of 0 leaves the value at 0 too: no block.
    return max_ > 0 ? int(qint64(slot_count()) * value_ / max_) : 0;
}

void PreviewProgressBar::capture_background(const SurfaceRef& source, int x, int y, int amount) {
    capture_source_ = source;
    capture_x_ = x;
    capture_y_ = y;
    capture_amount_ = amount;
    capture_body(source, x, y, amount, 1);
}

void PreviewProgressBar::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    paint_progress();
}

void PreviewProgressBar::repaint_surface() {
    QImage& surface = body();
    surface.fill(to_qcolor(back_color()));
    if (const QImage* source = capture_source_.image())
        blend_constant_alpha(*source, QPoint(capture_x_, capture_y_), surface,
                             surface.rect().adjusted(1, 1, -1, -1), capture_amount_);
    QPainter painter(&surface);
    const QColor color = to_qcolor(block_color_);
    for (int j = 0; j < block_count(); ++j)
        painter.fillRect(QRect(4 + 12 * j, 4, 8, 16), color);
}
