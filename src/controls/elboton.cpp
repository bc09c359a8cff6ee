/*
 * Push button of the preview: a Border3D, a caption and its shadow laid out across the control.
 * The colour setters and the mouse handler all go through paint_border, which picks the colour
 * order from pressed_. Layout places the border, caption and shadow from the current size, and
 * setCaption calls it again so a new text is placed at once.
 */
#include "controls/elboton.h"

elboton::elboton(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 1;
    setFixedHeight(twips_to_pixels(360));
    setMinimumWidth(twips_to_pixels(500));
    add_border(border_);
    caption_.id = CaptionElementId;
    caption_.color = 0xFFFFFF;
    set_caption_text(QStringLiteral("Boton"));
    // Colours the border from the default light_ and dark_ before the back colour is set, so the
    // button starts raised.
    paint_border();
    setBackColor(0x44584C);
    resize(80, 24);
    ensure_layout();
}

void elboton::setForeColor(OleColor color) {
    caption_.color = color;
    update();
}

void elboton::setCaption(const QString& text) {
    set_caption_text(text);
    layout(size());
}

void elboton::setColor3DLight(OleColor color) {
    light_ = color;
    // Setting either 3D colour also drops any held-press look, so the border is redrawn raised
    // with the new pair.
    pressed_ = false;
    paint_border();
}

void elboton::setColor3DDark(OleColor color) {
    dark_ = color;
    pressed_ = false;
    paint_border();
}

void elboton::paint_border() {
    // Pressed swaps the pair: the dark colour takes the light one's place, so the button reads as
    // sunken.
    if (pressed_)
        border_.set_colors(dark_, light_);
    else
        border_.set_colors(light_, dark_);
    update();
}

void elboton::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    // Caption and shadow are the control's width less 200 twips wide.
    const int width = twips_to_pixels(size.width() * kTwipsPerPixel - 200);
    caption_.rect = QRect(6, caption_.rect.top(), width, 16);
    shadow_.rect = QRect(7, shadow_.rect.top(), width, 17);
    layout_caption(caption_, &shadow_, size.height());
    update();
}

void elboton::on_mouse(MouseAction action, int element, const MouseArgs& args) {
    // Button 1 presses and releases whatever element is hit; only the raised event is filtered
    // below.
    if (action == MouseAction::Down && args.Button == 1) {
        pressed_ = true;
        paint_border();
    } else if (action == MouseAction::Up && args.Button == 1) {
        pressed_ = false;
        paint_border();
    }
    // Moves count over the caption only.
    if (action == MouseAction::Move && element != CaptionElementId)
        return;
    // Raised after the border has changed, so a handler already sees the new pressed state.
    raise(action, args);
}
