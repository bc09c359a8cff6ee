#pragma once

#include "controls/control_model.h"

// A radio button: a sunken circle (with a dot when set) drawn by paint_radio, and a caption whose
// colour tells the state. A click toggles the value; radio buttons form no groups.
class elradio : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1, DotElement };

    explicit elradio(QWidget* parent = nullptr);

    void setBackColor(OleColor color) override; // body and dot area
    // Inset 0; the dot area keeps what it showed (drawn from the body before the capture).
    void obtener_imagen_fondo(const DrawingHandle& origen, int X, int Y, int cantidad) override;
    OleColor BackColor2() const { return back2_; }
    void setBackColor2(OleColor color);
    OleColor CheckedColor() const { return checked_color_; }
    void setCheckedColor(OleColor color);
    OleColor UncheckedColor() const { return unchecked_color_; }
    void setUncheckedColor(OleColor color);
    OleColor OverColor() const { return over_color_; }
    void setOverColor(OleColor color);
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);
    QString Caption() const { return caption_text(); }
    void setCaption(const QString& text);
    bool Value() const { return value_; }
    void setValue(bool on);

    void set_over_state();
    void set_normal_state() { paint_radio(); }
    // Redraws the dot area: the body beneath, the circle in BackColor2 with its dark upper-left
    // and light lower-right arcs, and the dot when set; gives the caption its colour. The
    // drawing itself happens once before the control is next shown or read, however many
    // colours change in between.
    void paint_radio();

    OleColor caption_color() const { return caption_.color; }
    // The dot area as drawn (pending drawing done).
    const QImage& dot_area() const;

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;
    void repaint_elements() override;

private:
    SubSurface dot_;
    bool dot_pending_ = false;
    bool value_ = false;
    OleColor back2_ = 0x37463E;
    OleColor checked_color_ = 0x50B5C4;
    OleColor unchecked_color_ = 0xD3DED8;
    OleColor over_color_ = 0xFF0000;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
};
