// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// The game's progress bar: a sunken field filled from the left with separate 8 x 16 blocks, one
// per 12 pixels. It repaints itself over the background it last captured.
class PreviewProgressBar : public PreviewControl {
    Q_OBJECT
public:
    explicit PreviewProgressBar(QWidget* parent = nullptr);

    void set_back_color(PackedRgb color) override;
    PackedRgb block_color() const { return block_color_; } // the blocks
    void set_block_color(PackedRgb color);
    int minimum() const { return range_.min; }
    void set_minimum(int value);
    int maximum() const { return range_.max; }
    void set_maximum(int value);
    int value() const { return range_.value; }
    void set_value(int value);

    // Inset 1; the arguments are remembered for every later repaint.
    void capture_background(const SurfaceRef& source, int x, int y, int amount) override;
    // Remembered background, then n * value / maximum blocks (rounded down) of the n = W / 12
    // slots (rounded down).
    void paint_progress() { request_repaint(); }

    int slot_count() const { return width() / 12; }
    int block_count() const;

protected:
    void layout(QSize size) override;
    void repaint_surface() override;
    bool takes_double_click(int) const override { return true; }

private:
    void border_colors_changed() override;
    void color_border();

    Border3D border_;
    PackedRgb block_color_ = 0x50B5C4;
    ValueRange<int> range_;

    RememberedCapture capture_;
};
