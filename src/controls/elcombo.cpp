/*
 * The closed drop-down box: a sunken Border3D, a text line kept empty, and an arrow glyph whose
 * colour switches between the symbol colour and the over colour. The 3D setters always pass dark
 * before light, so the field stays sunken. Layout places text, shadow and arrow from the width
 * converted to twips.
 */
#include "controls/elcombo.h"

elcombo::elcombo(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 0;
    setFixedHeight(twips_to_pixels(300));
    setMinimumWidth(twips_to_pixels(1425));
    border_.right_from_y = 1;
    add_border(border_);
    // Dark first, the reverse of the raised button, gives the sunken field.
    border_.set_colors(dark_, light_);
    caption_.id = TextElement;
    caption_.color = 0xD3DED8;
    set_caption_text(QString()); // the field always shows an empty line
    arrow_.id = ArrowElement;
    arrow_.kind = CaptionElement::Kind::MarlettGlyph;
    arrow_.text = QStringLiteral("6");
    arrow_.follows_font = false;
    arrow_.color = symbol_color_;
    add_caption(arrow_);
    setBackColor(0x37463E);
    resize(95, 20);
    ensure_layout();
}

void elcombo::setForeColor(OleColor color) {
    caption_.color = color;
    update();
}

void elcombo::setColor3DLight(OleColor color) {
    light_ = color;
    border_.set_colors(dark_, light_);
    update();
}

void elcombo::setColor3DDark(OleColor color) {
    dark_ = color;
    border_.set_colors(dark_, light_);
    update();
}

void elcombo::setSymbolColor(OleColor color) {
    symbol_color_ = color;
    arrow_.color = color;
    update();
}

void elcombo::set_over_state() {
    // Only a real change calls update, so repeated hover calls do not repaint.
    if (arrow_.color != symbol_over_color_) {
        arrow_.color = symbol_over_color_;
        update();
    }
}

void elcombo::set_normal_state() {
    if (arrow_.color != symbol_color_) {
        arrow_.color = symbol_color_;
        update();
    }
}

void elcombo::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    // Text and shadow: the width less 325 twips; the arrow: 280 twips from the right, 40 down.
    const int text_width = twips_to_pixels(size.width() * kTwipsPerPixel - 325);
    caption_.rect = QRect(2, caption_.rect.top(), text_width, 18);
    shadow_.rect = QRect(3, shadow_.rect.top(), text_width, 18);
    // The arrow's left edge is measured back from the right edge in twips, so it keeps its
    // distance from that edge as the box widens; its 18 x 15 size stays fixed in pixels.
    arrow_.rect = QRect(twips_to_pixels(size.width() * kTwipsPerPixel - 280), twips_to_pixels(40), 18, 15);
    layout_caption(caption_, &shadow_, size.height());
    update();
}

void elcombo::on_mouse(MouseAction action, int element, const MouseArgs& args) {
    // Click is dropped before the element check, so it never reaches raise.
    if (action == MouseAction::Click)
        return; // the box never raises Click
    // Only the text and arrow pass events on; the border and the bare body raise nothing.
    if (element == TextElement || element == ArrowElement)
        raise(action, args);
}
