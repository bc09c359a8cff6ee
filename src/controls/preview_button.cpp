// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_button.h"

PreviewButton::PreviewButton(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 1;
    setFixedHeight(twips_to_pixels(360));
    setMinimumWidth(twips_to_pixels(500));
    add_border(border_);
    caption_.id = CaptionElementId;
    caption_.color = 0xFFFFFF;
    set_caption_text(QStringLiteral("Boton"));
    paint_border();
    set_back_color(0x44584C);
    resize(80, 24);
    ensure_layout();
}

void PreviewButton::set_fore_color(PackedRgb color) {
    caption_.color = color;
    update();
}

void PreviewButton::border_colors_changed() {
    // Any new border colour drops the pressed look, so the border is redrawn raised in the new
    // colours.
    pressed_ = false;
    paint_border();
}

void PreviewButton::paint_border() {
    // The pressed look passes the same two colours in swapped order, which is the order eltexto
    // uses for its sunken border.
    if (pressed_)
        border_.set_colors(border_dark(), border_bright());
    else
        border_.set_colors(border_bright(), border_dark());
    update();
}

void PreviewButton::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    // Caption and shadow are the control's width less 200 twips wide.
    const int width = twips_to_pixels(size.width() * kTwipsPerPixel - 200);
    caption_.rect = QRect(6, caption_.rect.top(), width, 16);
    shadow_.rect = QRect(7, shadow_.rect.top(), width, 17);
    layout_caption(caption_, &shadow_, size.height());
    update();
}

void PreviewButton::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    // Only the left button alone counts; a press with another button also held leaves the look
    // unchanged.
    if (action == MouseAction::Down && args.buttons == Qt::LeftButton) {
        pressed_ = true;
        paint_border();
    } else if (action == MouseAction::Up && args.buttons == Qt::LeftButton) {
        pressed_ = false;
        paint_border();
    }
    // Moves count over the caption only.
    if (action == MouseAction::Move && element != CaptionElementId)
        return;
    raise(action, args);
}
