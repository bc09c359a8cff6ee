#pragma once

#include <QColor>
#include <QLabel>

// A plain transparent label as the preview's mock-ups use it: text from the top-left corner,
// no margins, clipped to its size, with the text colour as a property. A press of any mouse
// button raises MouseDown and a movement over it raises MouseMove (with mouse tracking on, also
// without a button held); the label takes both, so they do not reach the picture beneath.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    PlainLabel(const QString& text, const QRect& geometry, QWidget* parent);

    QColor ForeColor() const { return fore_color_; }
    void setForeColor(const QColor& color);

signals:
    void MouseDown(Qt::MouseButton button);
    void MouseMove(Qt::MouseButtons buttons);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor fore_color_;
};

// A QFont for a size in points as the preview gives it (8.25, 9.75, ...).
QFont preview_font(const QString& family, double points, bool bold = false);
