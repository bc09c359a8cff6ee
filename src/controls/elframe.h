#pragma once

#include "controls/control_model.h"

// A plain translucent rectangle with a sunken border, the inner area of the preview panel.
class elframe : public PreviewControl {
    Q_OBJECT
public:
    explicit elframe(QWidget* parent = nullptr);

    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);

protected:
    void layout(QSize size) override { border_.place(QRect(QPoint(), size)); }
    bool takes_double_click(int) const override { return true; }

private:
    Border3D border_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
};
