#pragma once

#include "controls/preview_control.h"

// A sunken text field showing a fixed text; it neither edits nor takes the keyboard.
class PreviewTextBox : public PreviewControl {
    Q_OBJECT
public:
    enum Element { TextElement = 1 };

    explicit PreviewTextBox(QWidget* parent = nullptr);

    OleColor fore_color() const { return text_.color; }
    void set_fore_color(OleColor color);
    QString text() const { return text_.text; }
    void set_text(const QString& text);
    OleColor border_bright() const { return light_; }
    void set_border_bright(OleColor color);
    OleColor border_dark() const { return dark_; }
    void set_border_dark(OleColor color);

protected:
    void layout(QSize size) override;
    void on_mouse(MouseAction action, int, const PreviewMouseEvent& args) override { raise(action, args); }
    bool takes_double_click(int) const override { return true; }

private:
    Border3D border_;
    CaptionElement text_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
};
