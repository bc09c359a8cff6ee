// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_combo_box.h"

// The fixed sizes come out as whole pixels: 300 twips is (300 + 7) / 15 = 20 pixels high and 1425
// twips is (1425 + 7) / 15 = 95 pixels wide, matching the resize(95, 20) below. The border gets
// the dark colour on top and left and the bright one on bottom and right. With right_from_y = 1,
// the top row alone paints the top-right corner.
PreviewComboBox::PreviewComboBox(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 0;
    // A fixed height leaves only the width to vary, so layout() recomputes just the text width and
    // the arrow position.
    setFixedHeight(twips_to_pixels(300));
    setMinimumWidth(twips_to_pixels(1425));
    border_.right_from_y = 1;
    add_border(border_);
    border_.set_colors(border_dark(), border_bright());
    caption_.id = TextElement;
    caption_.color = 0xD3DED8;
    set_caption_text(QString()); // the field always shows an empty line
    arrow_.id = ArrowElement;
    arrow_.kind = CaptionElement::Kind::MarlettGlyph;
    arrow_.text = QStringLiteral("6");
    arrow_.follows_font = false;
    arrow_.color = arrow_color_;
    add_caption(arrow_);
    set_back_color(0x37463E);
    resize(95, 20);
    ensure_layout();
}

void PreviewComboBox::set_fore_color(PackedRgb color) {
    caption_.color = color;
    update();
}

void PreviewComboBox::border_colors_changed() {
    border_.set_colors(border_dark(), border_bright());
    update();
}

void PreviewComboBox::set_arrow_color(PackedRgb color) {
    arrow_color_ = color;
    arrow_.color = color;
    update();
}

void PreviewComboBox::show_hover() {
    // The colour check skips a repaint when the arrow already has the hover colour, as happens on
    // every pointer move over it.
    if (arrow_.color != arrow_hover_color_) {
        arrow_.color = arrow_hover_color_;
        update();
    }
}

void PreviewComboBox::clear_hover() {
    if (arrow_.color != arrow_color_) {
        arrow_.color = arrow_color_;
        update();
    }
}

void PreviewComboBox::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    // Text and shadow: the width less 325 twips; the arrow: 280 twips from the right, 40 down.
    const int text_width = twips_to_pixels(size.width() * kTwipsPerPixel - 325);
    caption_.rect = QRect(2, caption_.rect.top(), text_width, 18);
    shadow_.rect = QRect(3, shadow_.rect.top(), text_width, 18);
    arrow_.rect = QRect(twips_to_pixels(size.width() * kTwipsPerPixel - 280), twips_to_pixels(40), 18, 15);
    // The caption rectangle is 18 high, so on the 20-pixel box layout_caption recentres the text
    // and its shadow vertically.
    layout_caption(caption_, &shadow_, size.height());
    update();
}

void PreviewComboBox::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    if (action == MouseAction::Click)
        return; // the box never raises clicked
    // Body actions on the border and the empty area are dropped, so the control's own signals come
    // only from the text line and the arrow.
    if (element == TextElement || element == ArrowElement)
        raise(action, args);
}
