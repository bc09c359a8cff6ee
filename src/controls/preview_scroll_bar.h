// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// The game's vertical scroll bar: an up button, a down button and a thumb over a track, all
// translucent. The thumb is dragged from the point where the left button went down on it.
class PreviewScrollBar : public PreviewControl {
    Q_OBJECT
public:
    enum Element { UpButton = 1, UpGlyph, DownButton, DownGlyph, ThumbElement };

    explicit PreviewScrollBar(QWidget* parent = nullptr);

    PackedRgb parts_color() const { return thumb_.back; } // buttons and thumb
    void set_parts_color(PackedRgb color);
    // Also recolours both glyphs at once.
    PackedRgb arrow_color() const { return arrow_color_; }
    void set_arrow_color(PackedRgb color);
    PackedRgb arrow_hover_color() const { return arrow_hover_color_; }
    void set_arrow_hover_color(PackedRgb color) { arrow_hover_color_ = color; }
    int minimum() const { return range_.min; }
    void set_minimum(int value);
    int maximum() const { return range_.max; }
    void set_maximum(int value);
    int value() const { return range_.value; }
    // Clamps to [minimum, maximum], places the thumb and raises value_changed.
    void set_value(int value);
    int drag_anchor_y() const { return drag_anchor_y_; }

    // Buttons and thumb: each cleared, then the source under its inner area (one pixel in from
    // its edges) blended in with `amount`; the arguments are remembered for the thumb.
    void capture_parts_background(const SurfaceRef& source, int x, int y, int amount);
    void show_hover();
    void clear_hover();
    void place_thumb();

    QRect thumb_rect() const { return thumb_.visible ? element_rect(ThumbElement) : QRect(); }
    PackedRgb up_glyph_color() const { return up_glyph_.color; }
    PackedRgb down_glyph_color() const { return down_glyph_.color; }
    bool up_pressed() const { return up_pressed_; }
    bool down_pressed() const { return down_pressed_; }

signals:
    void thumb_moved();
    void value_changed();

protected:
    void layout(QSize size) override;
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;

private:
    void border_colors_changed() override;
    void paint_borders();
    void set_glyph_colors(PackedRgb up, PackedRgb down);
    void button_mouse(bool up, MouseAction action, const PreviewMouseEvent& args);
    void thumb_mouse(MouseAction action, const PreviewMouseEvent& args);

    SubSurface up_, down_, thumb_;
    Border3D up_border_, down_border_, thumb_border_;
    CaptionElement up_glyph_, down_glyph_;
    PackedRgb arrow_color_ = 0x95AAA0;
    PackedRgb arrow_hover_color_ = 0x95AAA0;
    ValueRange<int> range_;
    int drag_anchor_y_ = 0;
    bool up_pressed_ = false, down_pressed_ = false;

    RememberedCapture capture_;
};
