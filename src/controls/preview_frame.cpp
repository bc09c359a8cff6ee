// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_frame.h"

PreviewFrame::PreviewFrame(QWidget* parent) : PreviewControl(parent) {
    inset_ = 1;
    add_border(border_);
    // Dark then bright gives the sunken look; border_colors_changed reapplies this order whenever
    // the border colours change.
    border_.set_colors(border_dark(), border_bright());
    set_back_color(0x44584C);
    resize(536, 435);
    ensure_layout();
}

void PreviewFrame::border_colors_changed() {
    border_.set_colors(border_dark(), border_bright());
    update();
}
