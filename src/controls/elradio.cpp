/*
 * Radio button: an 18 x 18 dot sub-surface at the left and a caption from x 28. paint_radio
 * rebuilds the dot from the body under it and draws the filled circle, a two-colour rim and, when
 * set, the inner dot. It also picks the caption colour from the value; every colour setter and
 * layout end in it. A click flips the value and is raised; other events pass on only over the
 * caption.
 */
#include "controls/elradio.h"

#include "controls/blend.h"

#include <QPainter>

#include <numbers>

elradio::elradio(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 0;
    setFixedHeight(twips_to_pixels(285));
    setMinimumWidth(twips_to_pixels(500));
    caption_.id = CaptionElementId;
    set_caption_text(QStringLiteral("Caption"));
    dot_.id = DotElement;
    dot_.rect = QRect(0, 0, 18, 18);
    add_sub_surface(dot_);
    setBackColor(0x44584C);
    resize(165, 19);
    ensure_layout();
}

void elradio::setBackColor(OleColor color) {
    PreviewControl::setBackColor(color);
    // The dot takes the same back colour, so its cleared surface matches the body.
    dot_.back = color;
    paint_radio();
}

void elradio::setBackColor2(OleColor color) {
    back2_ = color;
    paint_radio();
}

void elradio::setCheckedColor(OleColor color) {
    checked_color_ = color;
    paint_radio();
}

void elradio::setUncheckedColor(OleColor color) {
    unchecked_color_ = color;
    paint_radio();
}

void elradio::setOverColor(OleColor color) {
    over_color_ = color;
    paint_radio();
}

void elradio::setColor3DLight(OleColor color) {
    light_ = color;
    paint_radio();
}

void elradio::setColor3DDark(OleColor color) {
    dark_ = color;
    paint_radio();
}

void elradio::setCaption(const QString& text) {
    set_caption_text(text);
    layout(size());
}

void elradio::setValue(bool on) {
    value_ = on;
    paint_radio();
}

void elradio::set_over_state() {
    // A checked radio keeps its checked colour under the pointer; only an unchecked one lights up.
    if (!value_ && caption_.color != over_color_) {
        caption_.color = over_color_;
        update();
    }
}

void elradio::paint_radio() {
    dot_.clear();
    const QImage& surface = body();
    // Amount 255 copies the body's top-left 18 x 18 square, so the dot sits on what the control
    // shows there.
    blend_constant_alpha(surface, QPoint(0, 0), dot_.image, QRect(0, 0, 18, 18), 255);

    QPainter painter(&dot_.image);
    const QRectF circle(3, 3, 12, 12); // radius 6 around (9, 9)
    const QColor fill = ole_to_color(back2_);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    // Qt measures arcs in 1/16 degree, counter-clockwise from the positive x axis.
    auto sixteenths = [](double radians) {
        return int(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ole_to_color(dark_));
    // The dark arc runs from 0.5 to 4.0 radians (about 29 to 229 degrees), over the upper-left
    // rim. The light arc starts at 4.0 and spans 2π - 3.5, ending back at 0.5, so the two arcs
    // close the circle.
    painter.drawArc(circle, sixteenths(0.5), sixteenths(4.0 - 0.5));
    painter.setPen(ole_to_color(light_));
    painter.drawArc(circle, sixteenths(4.0), sixteenths(2.0 * std::numbers::pi - 3.5));
    if (value_) {
        const QColor dot = ole_to_color(checked_color_);
        painter.setPen(dot);
        painter.setBrush(dot);
        painter.drawEllipse(QRectF(6, 6, 6, 6)); // radius 3 around (9, 9)
        // Painting sets the caption colour too, so any over colour is dropped whenever the radio
        // repaints.
        caption_.color = checked_color_;
    } else {
        caption_.color = unchecked_color_;
    }
    update();
}

void elradio::layout(QSize size) {
    // The caption starts past the 18-pixel dot but is given the full control width.
    caption_.rect = QRect(28, caption_.rect.top(), size.width(), 16);
    shadow_.rect = QRect(29, shadow_.rect.top(), size.width(), 18);
    layout_caption(caption_, &shadow_, size.height());
    paint_radio();
}

void elradio::on_mouse(MouseAction action, int element, const MouseArgs& args) {
    if (action == MouseAction::Click) {
        // The value flips on every click, then Click is raised whatever element was hit; the
        // return skips the caption-only filter below.
        setValue(!value_);
        raise(action, args);
        return;
    }
    if (element == CaptionElementId)
        raise(action, args);
}
