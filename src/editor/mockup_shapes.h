// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// The outline of a rectangle: a one-pixel border along the edges of its
// geometry, in border_color. It takes no mouse input; presses reach the picture under it.
class ShapeOutline : public QWidget {
    Q_OBJECT
public:
    ShapeOutline(const QRect& geometry, const QColor& color, QWidget* parent);

    QColor border_color() const { return color_; }
    void set_border_color(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

// A one-pixel horizontal or vertical line from `from` up to, not including, `to` (as the
// platform draws lines), in border_color. It takes no mouse input.
class LineElement : public QWidget {
    Q_OBJECT
public:
    LineElement(QPoint from, QPoint to, const QColor& color, QWidget* parent);

    QColor border_color() const { return color_; }
    void set_border_color(const QColor& color);
    QLine line() const { return line_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;
    QColor color_;
};
