#pragma once

#include "controls/preview_control.h"

// A push button with a raised border that looks sunken while the left button is held on it.
class PreviewButton : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1 };

    explicit PreviewButton(QWidget* parent = nullptr);

    OleColor fore_color() const { return caption_.color; }
    void set_fore_color(OleColor color);
    QString caption() const { return caption_text(); }
    void set_caption(const QString& text);
    // The last colours assigned; the pressed look is built from them.
    OleColor border_bright() const { return light_; }
    void set_border_bright(OleColor color);
    OleColor border_dark() const { return dark_; }
    void set_border_dark(OleColor color);

    bool looks_pressed() const { return pressed_; }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;

private:
    void paint_border();

    Border3D border_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    bool pressed_ = false;
};
