#pragma once

#include "controls/control_model.h"

// A window of the game's menus: a translucent body with a raised border, a 16 x 16 icon, the
// title with its drop shadow and a small close box. The panel never closes itself: the close box
// only raises CloseClick.
class elpanel : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { TitleElement = 1, IconElement, CloseBoxElement, CloseGlyphElement };

    explicit elpanel(QWidget* parent = nullptr);

    void setBackColor(OleColor color) override; // body and close box
    OleColor ForeColor() const { return caption_.color; }
    void setForeColor(OleColor color);
    OleColor CloseColor() const { return close_glyph_.color; }
    void setCloseColor(OleColor color);
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);
    QString Title() const { return caption_text(); }
    void setTitle(const QString& text) { set_caption_text(text); }
    bool Icon() const { return icon_.visible; }
    void setIcon(bool shown);
    bool Cerrar() const { return close_box_.visible; }
    void setCerrar(bool shown);

    // Body at inset 1, then the close box at (1, 1), 16 x 16, from the source under it.
    void obtener_imagen_fondo(const DrawingHandle& origen, int X, int Y, int cantidad) override;
    // Copies the 16 x 16 square at (0, 0) of `hdc` into the icon, unchanged.
    void set_icon(const DrawingHandle& hdc);
    DrawingHandle get_icon_hdc() const { return DrawingHandle(this, &icon_.image); }
    // Copies a body-sized region from (0, 0) of `hdc` onto the body, unchanged.
    void set_the_hdc(const DrawingHandle& hdc);

    bool close_box_pressed() const { return close_pressed_; }

signals:
    void TitleMouseDown(int Button, int Shift, float X, float Y);
    void TitleMouseMove(int Button, int Shift, float X, float Y);
    void TitleMouseUp(int Button, int Shift, float X, float Y);
    void IconMouseDown(int Button, int Shift, float X, float Y);
    void IconMouseMove(int Button, int Shift, float X, float Y);
    void IconMouseUp(int Button, int Shift, float X, float Y);
    void CloseClick();

protected:
    void layout(QSize size) override;
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;
    bool takes_double_click(int element) const override {
        return element == kBody || element == TitleElement;
    }

private:
    void paint_close_border();

    Border3D border_;
    SubSurface icon_;
    SubSurface close_box_;
    Border3D close_border_;
    CaptionElement close_glyph_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    bool close_pressed_ = false;
};
