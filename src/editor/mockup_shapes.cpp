// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/mockup_shapes.h"

#include <QPainter>

#include <algorithm>

// The outline sits at its given geometry and takes no mouse input; its translucent background
// leaves everything but the border showing the picture beneath.
ShapeOutline::ShapeOutline(const QRect& geometry, const QColor& color, QWidget* parent)
    : QWidget(parent), color_(color) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ShapeOutline::set_border_color(const QColor& color) {
    color_ = color;
    update();
}

void ShapeOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(color_);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel larger than the rect it is given, so the rect is
    // shrunk by one: a 100x20 outline then runs from (0,0) to (99,19), inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

LineElement::LineElement(QPoint from, QPoint to, const QColor& color, QWidget* parent)
    : QWidget(parent), line_(from, to), color_(color) {
    // The last point is not drawn: a line from 6 to 546 covers pixels 6 to 545.
    const int left = std::min(from.x(), to.x());
    const int top = std::min(from.y(), to.y());
    // Each side is at least 1, so a vertical line still gets a column: (6,10) to (6,300) gives the
    // geometry (6,10,1,290).
    const int width = std::max(1, std::abs(to.x() - from.x()));
    const int height = std::max(1, std::abs(to.y() - from.y()));
    setGeometry(left, top, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void LineElement::set_border_color(const QColor& color) {
    color_ = color;
    update();
}

void LineElement::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The geometry already covers exactly the line's pixels, so filling the whole widget draws the
    // line.
    painter.fillRect(rect(), color_);
}
