// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A push button with a raised border that looks sunken while the left button is held on it.
class PreviewButton : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1 };

    explicit PreviewButton(QWidget* parent = nullptr);

    PackedRgb fore_color() const { return caption_.color; }
    void set_fore_color(PackedRgb color);
    // The last colours assigned; the pressed look is built from them.

    bool looks_pressed() const { return pressed_; }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;

private:
    void border_colors_changed() override;
    void paint_border();

    Border3D border_;
    bool pressed_ = false;
};
