#pragma once

#include "controls/control_model.h"

// A push button with a raised border that looks sunken while the left button is held on it.
class elboton : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1 };

    explicit elboton(QWidget* parent = nullptr);

    OleColor ForeColor() const { return caption_.color; }
    void setForeColor(OleColor color);
    QString Caption() const { return caption_text(); }
    void setCaption(const QString& text);
    // The last colours assigned; the pressed look is built from them.
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);

    bool pressed() const { return pressed_; }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;

private:
    void paint_border();

    Border3D border_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    bool pressed_ = false;
};
