// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_text_box.h"

// The border takes dark before bright, the sunken order; border_colors_changed repeats the same
// order.
PreviewTextBox::PreviewTextBox(QWidget* parent) : PreviewControl(parent) {
    inset_ = 1;
    setFixedHeight(twips_to_pixels(300));
    border_.right_from_y = 1;
    add_border(border_);
    border_.set_colors(border_dark(), border_bright());
    text_.id = TextElement;
    text_.color = 0xD3DED8;
    add_caption(text_);
    set_back_color(0x37463E);
    resize(95, 20);
    ensure_layout();
}

void PreviewTextBox::set_fore_color(PackedRgb color) {
    text_.color = color;
    update();
}

void PreviewTextBox::set_text(const QString& text) {
    text_.text = text;
    update();
}

void PreviewTextBox::border_colors_changed() {
    border_.set_colors(border_dark(), border_bright());
    update();
}

// The border covers the whole control, and the caption is a 17-high row starting at (3, 2).
void PreviewTextBox::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    text_.rect = QRect(3, 2, size.width() - 2, 17);
    update();
}
