// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A plain translucent rectangle with a sunken border, the inner area of the preview panel.
class PreviewFrame : public PreviewControl {
    Q_OBJECT
public:
    explicit PreviewFrame(QWidget* parent = nullptr);

protected:
    void layout(QSize size) override { border_.place(QRect(QPoint(), size)); }
    bool takes_double_click(int) const override { return true; }

private:
    void border_colors_changed() override;
    Border3D border_;
};
