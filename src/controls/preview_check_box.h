// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A check box: a sunken square with a Marlett check mark, and a caption whose colour tells the
// state (checked, unchecked, unchecked under the pointer). A click toggles the value.
class PreviewCheckBox : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1, SquareElement, GlyphElement };

    explicit PreviewCheckBox(QWidget* parent = nullptr);

    PackedRgb box_color() const { return square_.back; }
    void set_box_color(PackedRgb color);
    PackedRgb checked_color() const { return checked_color_; }
    void set_checked_color(PackedRgb color);
    PackedRgb unchecked_color() const { return unchecked_color_; }
    void set_unchecked_color(PackedRgb color);
    PackedRgb hover_color() const { return hover_color_; }
    void set_hover_color(PackedRgb color);
    bool checked() const { return glyph_.visible; }
    void set_checked(bool checked);

    // The caption takes hover_color while unchecked; a checked box ignores it.
    void show_hover();
    void clear_hover() { apply_check_colors(); }
    // Glyph and caption in checked_color when checked, else the caption in unchecked_color.
    void apply_check_colors();

    PackedRgb caption_color() const { return caption_.color; }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;

private:
    void border_colors_changed() override;
    SubSurface square_;
    Border3D square_border_;
    CaptionElement glyph_;
    PackedRgb checked_color_ = 0x50B5C4;
    PackedRgb unchecked_color_ = 0xD3DED8;
    PackedRgb hover_color_ = 0xFF0000;
};
