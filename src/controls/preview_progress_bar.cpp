// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_progress_bar.h"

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
    border_.set_colors(border_dark(), border_bright());
    update();
}

void PreviewProgressBar::set_back_color(PackedRgb color) {
    PreviewControl::set_back_color(color);
    paint_progress();
}

void PreviewProgressBar::set_block_color(PackedRgb color) {
    block_color_ = color;
    paint_progress();
}

void PreviewProgressBar::border_colors_changed() {
    color_border();
}

void PreviewProgressBar::set_minimum(int value) {
    range_.set_minimum(value);
    paint_progress();
}

void PreviewProgressBar::set_maximum(int value) {
    range_.set_maximum(value);
    paint_progress();
}

void PreviewProgressBar::set_value(int value) {
    range_.set_value(value);
    paint_progress();
}

int PreviewProgressBar::block_count() const {
    // A maximum of 0 leaves the value at 0 too: no block.
    return range_.max > 0 ? int(qint64(slot_count()) * range_.value / range_.max) : 0;
}

void PreviewProgressBar::capture_background(const SurfaceRef& source, int x, int y, int amount) {
    // This is stored before capture_body, so later repaints from paint_progress blend the same
    // source inside the border again.
    capture_ = {source, QPoint(x, y), amount};
    capture_body(source, x, y, amount, 1);
}

void PreviewProgressBar::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    paint_progress();
}

void PreviewProgressBar::repaint_surface() {
    QImage& surface = body();
    // Each repaint rebuilds the field from scratch, so blocks left over from a higher value vanish
    // when the value drops.
    surface.fill(to_qcolor(back_color()));
    capture_.blend_into(surface, surface.rect().adjusted(1, 1, -1, -1));
    QPainter painter(&surface);
    const QColor color = to_qcolor(block_color_);
    // Block j is 8 x 16 at x 4 + 12j, y 4, leaving 4-pixel gaps: block 0 covers x 4 to 11, block 1
    // x 16 to 23.
    for (int j = 0; j < block_count(); ++j)
        painter.fillRect(QRect(4 + 12 * j, 4, 8, 16), color);
}
