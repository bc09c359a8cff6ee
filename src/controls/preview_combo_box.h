// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// The closed drop-down box of the game's menus: a sunken field with an empty text line and a
// down-arrow glyph that lights up under the pointer. It never opens a list.
class PreviewComboBox : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { TextElement = 1, ArrowElement };

    explicit PreviewComboBox(QWidget* parent = nullptr);

    PackedRgb fore_color() const { return caption_.color; }
    void set_fore_color(PackedRgb color);
    // Also gives the arrow its normal look at once.
    PackedRgb arrow_color() const { return arrow_color_; }
    void set_arrow_color(PackedRgb color);
    PackedRgb arrow_hover_color() const { return arrow_hover_color_; }
    void set_arrow_hover_color(PackedRgb color) { arrow_hover_color_ = color; }

    // The arrow in arrow_hover_color / arrow_color.
    void show_hover();
    void clear_hover();
    PackedRgb shown_arrow_color() const { return arrow_.color; }

    QString text() const { return caption_text(); }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;

private:
    void border_colors_changed() override;
    Border3D border_;
    CaptionElement arrow_;
    PackedRgb arrow_color_ = 0x95AAA0;
    PackedRgb arrow_hover_color_ = 0x95AAA0;
};
