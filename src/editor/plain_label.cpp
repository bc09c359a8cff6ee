// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/plain_label.h"

#include <QMouseEvent>

// Lays text from the top-left corner with no margin or indent and fills no background, so the
// scene behind shows through; plain text keeps markup in a caption literal, and the colour starts
// from the palette so fore_color matches what is drawn.
PlainLabel::PlainLabel(const QString& text, const QRect& geometry, QWidget* parent) : QLabel(text, parent) {
    setGeometry(geometry);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    set_fore_color(palette().color(QPalette::WindowText));
}

// The Disabled group gets the same colour, so a disabled label keeps its colour instead of the
// style's greyed text.
void PlainLabel::set_fore_color(const QColor& color) {
    fore_color_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, color);
    setPalette(colours);
}

// Accepting the event keeps the press from reaching the parent.
void PlainLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed(event->button());
}

void PlainLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit moved(event->buttons());
}

// The size is set in fractional points, so 8.25 stays 8.25 instead of being rounded.
QFont preview_font(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
