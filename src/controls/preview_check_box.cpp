// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_check_box.h"

PreviewCheckBox::PreviewCheckBox(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 0;
    setFixedHeight(twips_to_pixels(270));
    setMinimumWidth(twips_to_pixels(500));
    caption_.id = CaptionElementId;
    set_caption_text(QStringLiteral("Caption"));

    square_.id = SquareElement;
    square_.back = 0x37463E;
    // The square sits 3 pixels down in the control, while its border is placed in the square's own
    // coordinates starting at 0,0.
    square_.rect = QRect(0, 3, 12, 12);
    square_.clear();
    square_border_.place(QRect(0, 0, 12, 12));
    square_border_.set_colors(border_dark(), border_bright());
    // The lines belong to the square, so they are drawn on its surface and repainted with it.
    square_.lines = {&square_border_.top, &square_border_.left, &square_border_.bottom,
                     &square_border_.right};
    glyph_.id = GlyphElement;
    glyph_.kind = CaptionElement::Kind::MarlettGlyph;
    glyph_.text = QStringLiteral("b");
    glyph_.rect = QRect(0, 0, 14, 14); // only the part inside the square shows
    // The glyph keeps its fixed size whatever font the control uses.
    glyph_.follows_font = false;
    // The glyph's visibility is the checked state, so the box starts unchecked.
    glyph_.visible = false;
    square_.captions = {&glyph_};
    add_sub_surface(square_);

    set_back_color(0x44584C);
    apply_check_colors();
    // apply_check_colors sets the glyph colour only while the glyph is visible, so it is set here
    // ahead of the first check.
    glyph_.color = checked_color_;
    resize(165, 18);
    ensure_layout();
}

void PreviewCheckBox::set_box_color(PackedRgb color) {
    square_.back = color;
    // The square is cleared again so its background shows the new colour.
    square_.clear();
    update();
}

void PreviewCheckBox::set_checked_color(PackedRgb color) {
    checked_color_ = color;
    apply_check_colors();
}

void PreviewCheckBox::set_unchecked_color(PackedRgb color) {
    unchecked_color_ = color;
    apply_check_colors();
}

void PreviewCheckBox::set_hover_color(PackedRgb color) {
    hover_color_ = color;
    apply_check_colors();
}

void PreviewCheckBox::border_colors_changed() {
    square_border_.set_colors(border_dark(), border_bright());
    update();
}

void PreviewCheckBox::set_checked(bool checked) {
    glyph_.visible = checked;
    apply_check_colors();
}

void PreviewCheckBox::apply_check_colors() {
    // The caption colour tells the state. The glyph colour is refreshed only while the glyph is
    // shown.
    if (glyph_.visible) {
        glyph_.color = checked_color_;
        caption_.color = checked_color_;
    } else {
        caption_.color = unchecked_color_;
    }
    update();
}

void PreviewCheckBox::show_hover() {
    // Hover recolours only an unchecked caption, and it repaints only when the colour actually
    // changes.
    if (!glyph_.visible && caption_.color != hover_color_) {
        caption_.color = hover_color_;
        update();
    }
}

void PreviewCheckBox::layout(QSize size) {
    caption_.rect = QRect(19, caption_.rect.top(), size.width(), 16);
    shadow_.rect = QRect(20, shadow_.rect.top(), size.width(), 15);
    layout_caption(caption_, &shadow_, size.height());
    update();
}

void PreviewCheckBox::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    // A click on any element toggles the state and is raised.
    if (action == MouseAction::Click) {
        set_checked(!checked());
        raise(action, args);
        return;
    }
    // Other actions are raised only when they happen over the caption.
    if (element == CaptionElementId)
        raise(action, args);
}
