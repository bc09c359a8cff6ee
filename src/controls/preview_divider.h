// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A two-pixel divider: a dark upper row over a light lower row. It has no surface of its own to
// show and takes no background.
class PreviewDivider : public PreviewControl {
    Q_OBJECT
public:
    explicit PreviewDivider(QWidget* parent = nullptr);

protected:
    void layout(QSize size) override;
    bool takes_double_click(int) const override { return true; }

private:
    void border_colors_changed() override;
    // The divider has no back colour and no background capture.
    using PreviewControl::back_color;
    using PreviewControl::capture_background;
    using PreviewControl::set_back_color;
    using PreviewControl::surface_ref;

    BorderLine upper_, lower_;
};
