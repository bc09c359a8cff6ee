// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A borderless line of text; only the caption itself takes the mouse.
class PreviewLabel : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1 };

    explicit PreviewLabel(QWidget* parent = nullptr);

    PackedRgb fore_color() const { return caption_.color; }
    void set_fore_color(PackedRgb color);

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;
    bool takes_double_click(int) const override { return true; }
};
