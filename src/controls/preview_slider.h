// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// The game's horizontal slider: a thin track, a raised thumb dragged along it, tick marks below
// and the minimum and maximum printed under the ends. It repaints itself over the background it
// last captured.
class PreviewSlider : public PreviewControl {
    Q_OBJECT
public:
    enum Element { TrackElement = 1, ThumbElement, MinLabelElement, MaxLabelElement };

    explicit PreviewSlider(QWidget* parent = nullptr);

    void set_back_color(PackedRgb color) override;
    PackedRgb thumb_color() const { return thumb_.back; } // the thumb
    void set_thumb_color(PackedRgb color);
    PackedRgb track_color() const { return track_.back; }
    void set_track_color(PackedRgb color);
    PackedRgb tick_color() const { return tick_color_; } // labels, end ticks and tick marks
    void set_tick_color(PackedRgb color);
    bool ticks_shown() const { return ticks_shown_; }
    void show_ticks(bool shown);
    int tick_count() const { return tick_count_; }
    void set_tick_count(int count);
    double minimum() const { return range_.min; }
    void set_minimum(double value);
    double maximum() const { return range_.max; }
    void set_maximum(double value);
    double value() const { return range_.value; }
    void set_value(double value);

    // Inset 0; the arguments are remembered for every later repaint.
    void capture_background(const SurfaceRef& source, int x, int y, int amount) override;
    // Places the thumb; with the labels shown, repaints the surface: remembered background,
    // then the tick marks.
    void paint_slider();

    int thumb_left() const { return element_rect(ThumbElement).left(); }
    QString min_label_text() const { return min_label_.text; }
    QString max_label_text() const { return max_label_.text; }

signals:
    void value_changed();
    void track_pressed(const PreviewMouseEvent& event);
    void tick_labels_pressed(const PreviewMouseEvent& event);

protected:
    void layout(QSize size) override;
    void fonts_changed() override { update(); }
    void repaint_surface() override;
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;
    bool takes_double_click(int element) const override { return element == kBody; }

private:
    void border_colors_changed() override;
    void drag_step(int x);
    void color_thumb();

    SubSurface track_;
    BorderLine track_bottom_, track_right_;
    SubSurface thumb_;
    Border3D thumb_border_;
    BorderLine left_tick_, right_tick_;
    CaptionElement min_label_, max_label_;

    PackedRgb tick_color_ = 0x7F8C7F;
    bool ticks_shown_ = true;
    int tick_count_ = 1;
    ValueRange<double> range_;

    RememberedCapture capture_;
};
