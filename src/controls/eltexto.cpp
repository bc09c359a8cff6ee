/*
 * Builds the sunken text field from a 3D border and one text caption. The two border colours are
 * reapplied together whenever either changes. Every setter and the layout call end in update(), so
 * the next paint shows the change.
 */
#include "controls/eltexto.h"

eltexto::eltexto(QWidget* parent) : PreviewControl(parent) {
    inset_ = 1;
    setFixedHeight(twips_to_pixels(300));
    border_.right_from_y = 1;
    add_border(border_);
    // Dark first and light second, the order PreviewButton also uses for its pressed look, so the
    // field reads as sunken.
    border_.set_colors(dark_, light_);
    text_.id = TextElement;
    text_.color = 0xD3DED8;
    add_caption(text_);
    setBackColor(0x37463E);
    resize(95, 20);
    ensure_layout();
}

void eltexto::setForeColor(OleColor color) {
    text_.color = color;
    update();
}

void eltexto::setText(const QString& text) {
    text_.text = text;
    update();
}

void eltexto::setColor3DLight(OleColor color) {
    light_ = color;
    border_.set_colors(dark_, light_);
    update();
}

void eltexto::setColor3DDark(OleColor color) {
    dark_ = color;
    border_.set_colors(dark_, light_);
    update();
}

void eltexto::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    // The text box is a fixed 17 pixels high, 2 down and 3 in; at the default width of 95 it is 93
    // wide.
    text_.rect = QRect(3, 2, size.width() - 2, 17);
    update();
}
