#pragma once

#include <QColor>
#include <QLabel>

// A plain transparent label as the preview's mock-ups use it: text from the top-left corner,
// no margins, clipped to its size, with the text colour as a property.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    PlainLabel(const QString& text, const QRect& geometry, QWidget* parent);

    QColor ForeColor() const { return fore_color_; }
    void setForeColor(const QColor& color);

private:
    QColor fore_color_;
};

// A QFont for a size in points as the preview gives it (8.25, 9.75, ...).
QFont preview_font(const QString& family, double points, bool bold = false);
