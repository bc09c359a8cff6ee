/*
 * Declares a read-only sunken text field that holds a text caption, a 3D border and the two border
 * colours. The colours are kept in light_ and dark_ because the border only receives them, and the
 * getters return these stored values.
 */
#pragma once

#include "controls/control_model.h"

// A sunken text field showing a fixed text; it neither edits nor takes the keyboard.
class eltexto : public PreviewControl {
    Q_OBJECT
public:
    enum Element { TextElement = 1 };

    explicit eltexto(QWidget* parent = nullptr);

    OleColor ForeColor() const { return text_.color; }
    void setForeColor(OleColor color);
    QString Text() const { return text_.text; }
    void setText(const QString& text);
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);

protected:
    void layout(QSize size) override;
    // Every action on any element, text or body, is passed on unchanged as the control's own
    // event.
    void on_mouse(MouseAction action, int, const MouseArgs& args) override { raise(action, args); }
    // Double clicks are accepted on every element.
    bool takes_double_click(int) const override { return true; }

private:
    Border3D border_;
    CaptionElement text_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
};
