#pragma once

#include "controls/control_model.h"

// A two-pixel divider: a dark upper row over a light lower row. It has no surface of its own to
// show and takes no background.
class elline3d : public PreviewControl {
    Q_OBJECT
public:
    explicit elline3d(QWidget* parent = nullptr);

    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);

protected:
    void layout(QSize size) override;
    bool takes_double_click(int) const override { return true; }

private:
    // The divider has no back colour and no background capture.
    using PreviewControl::BackColor;
    using PreviewControl::get_the_hdc;
    using PreviewControl::obtener_imagen_fondo;
    using PreviewControl::setBackColor;

    BorderLine upper_, lower_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
};
