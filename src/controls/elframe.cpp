/*
 * A frame whose Border3D is coloured dark, then light, for a sunken look; each 3D setter rebuilds
 * the border from both stored colours.
 */
#include "controls/elframe.h"

elframe::elframe(QWidget* parent) : PreviewControl(parent) {
    inset_ = 1;
    add_border(border_);
    border_.set_colors(dark_, light_);
    setBackColor(0x44584C);
    resize(536, 435);
    ensure_layout();
}

void elframe::setColor3DLight(OleColor color) {
    light_ = color;
    border_.set_colors(dark_, light_);
    update();
}

void elframe::setColor3DDark(OleColor color) {
    dark_ = color;
    border_.set_colors(dark_, light_);
    update();
}
