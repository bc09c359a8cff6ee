// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// A plain transparent label as the preview's mock-ups use it: text from the top-left corner,
// no margins, clipped to its size, with the text colour as a property. A press of any mouse
// button raises pressed and a movement over it raises moved (with mouse tracking on, also
// without a button held); the label takes both, so they do not reach the picture beneath.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    PlainLabel(const QString& text, const QRect& geometry, QWidget* parent);

    QColor fore_color() const { return fore_color_; }
    void set_fore_color(const QColor& color);

signals:
    void pressed(Qt::MouseButton button);
    void moved(Qt::MouseButtons buttons);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor fore_color_;
};

// A QFont for a size in points as the preview gives it (8.25, 9.75, ...).
QFont preview_font(const QString& family, double points, bool bold = false);
