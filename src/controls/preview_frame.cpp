#include "controls/preview_frame.h"

PreviewFrame::PreviewFrame(QWidget* parent) : PreviewControl(parent) {
    inset_ = 1;
    add_border(border_);
    border_.set_colors(dark_, light_);
    set_back_color(0x44584C);
    resize(536, 435);
    ensure_layout();
}

void PreviewFrame::set_border_bright(OleColor color) {
    light_ = color;
    border_.set_colors(dark_, light_);
    update();
}

void PreviewFrame::set_border_dark(OleColor color) {
    dark_ = color;
    border_.set_colors(dark_, light_);
    update();
}
