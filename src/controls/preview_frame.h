#pragma once

#include "controls/preview_control.h"

// A plain translucent rectangle with a sunken border, the inner area of the preview panel.
class PreviewFrame : public PreviewControl {
    Q_OBJECT
public:
    explicit PreviewFrame(QWidget* parent = nullptr);

    OleColor border_bright() const { return light_; }
    void set_border_bright(OleColor color);
    OleColor border_dark() const { return dark_; }
    void set_border_dark(OleColor color);

protected:
    void layout(QSize size) override { border_.place(QRect(QPoint(), size)); }
    bool takes_double_click(int) const override { return true; }

private:
    Border3D border_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
};
