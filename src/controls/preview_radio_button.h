// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A radio button: a sunken circle (with a dot when set) drawn by paint_radio, and a caption whose
// colour tells the state. A click toggles the value; radio buttons form no groups.
class PreviewRadioButton : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1, DotElement };

    explicit PreviewRadioButton(QWidget* parent = nullptr);

    void set_back_color(PackedRgb color) override; // body and dot area
    // Inset 0; the dot area keeps what it showed (drawn from the body before the capture).
    void capture_background(const SurfaceRef& source, int x, int y, int amount) override;
    PackedRgb circle_color() const { return circle_color_; }
    void set_circle_color(PackedRgb color);
    PackedRgb checked_color() const { return checked_color_; }
    void set_checked_color(PackedRgb color);
    PackedRgb unchecked_color() const { return unchecked_color_; }
    void set_unchecked_color(PackedRgb color);
    PackedRgb hover_color() const { return hover_color_; }
    void set_hover_color(PackedRgb color);
    bool checked() const { return value_; }
    void set_checked(bool on);

    void show_hover();
    void clear_hover() { paint_radio(); }
    // Redraws the dot area: the body beneath, the circle in circle_color with its dark upper-left
    // and light lower-right arcs, and the dot when set; gives the caption its colour. The
    // drawing itself happens once before the control is next shown or read, however many
    // colours change in between.
    void paint_radio();

    PackedRgb caption_color() const { return caption_.color; }
    // The dot area as drawn (pending drawing done).
    const QImage& dot_area() const;

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;
    void repaint_elements() override;

private:
    void border_colors_changed() override;
    SubSurface dot_;
    bool dot_pending_ = false;
    bool value_ = false;
    PackedRgb circle_color_ = 0x37463E;
    PackedRgb checked_color_ = 0x50B5C4;
    PackedRgb unchecked_color_ = 0xD3DED8;
    PackedRgb hover_color_ = 0xFF0000;
};
