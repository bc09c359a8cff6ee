#pragma once

#include "controls/control_model.h"

// The game's vertical scroll bar: an up button, a down button and a thumb over a track, all
// translucent. The thumb is dragged from the point where the left button went down on it.
class labarra : public PreviewControl {
    Q_OBJECT
public:
    enum Element { UpButton = 1, UpGlyph, DownButton, DownGlyph, ThumbElement };

    explicit labarra(QWidget* parent = nullptr);

    OleColor ForeColor() const { return thumb_.back; } // buttons and thumb
    void setForeColor(OleColor color);
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);
    // Also recolours both glyphs at once.
    OleColor SymbolColor() const { return symbol_color_; }
    void setSymbolColor(OleColor color);
    OleColor SymbolOverColor() const { return symbol_over_color_; }
    void setSymbolOverColor(OleColor color) { symbol_over_color_ = color; }
    int Min() const { return min_; }
    void setMin(int value);
    int Max() const { return max_; }
    void setMax(int value);
    int Value() const { return value_; }
    // Clamps to [Min, Max], places the thumb and raises Changed.
    void setValue(int value);
    float DragAnchorY() const { return drag_anchor_y_; }

    // Buttons and thumb: each cleared, then the source under its inner area (one pixel in from
    // its edges) blended in with `cantidad`; the arguments are remembered for the thumb.
    void obtener_imagen_fondo2(const DrawingHandle& origen, int X, int Y, int cantidad);
    void set_over_state();
    void set_normal_state();
    void place_thumb();

    QRect thumb_rect() const { return thumb_.visible ? element_rect(ThumbElement) : QRect(); }
    OleColor up_glyph_color() const { return up_glyph_.color; }
    OleColor down_glyph_color() const { return down_glyph_.color; }
    bool up_pressed() const { return up_pressed_; }
    bool down_pressed() const { return down_pressed_; }

signals:
    void Scroll();
    void Changed();

protected:
    void layout(QSize size) override;
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;

private:
    void color_lines();
    void set_glyph_colors(OleColor up, OleColor down);
    void button_mouse(bool up, MouseAction action, const MouseArgs& args);
    void thumb_mouse(MouseAction action, const MouseArgs& args);

    SubSurface up_, down_, thumb_;
    Border3D up_border_, down_border_, thumb_border_;
    CaptionElement up_glyph_, down_glyph_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    OleColor symbol_color_ = 0x95AAA0;
    OleColor symbol_over_color_ = 0x95AAA0;
    int min_ = 0, max_ = 10, value_ = 0;
    float drag_anchor_y_ = 0;
    bool up_pressed_ = false, down_pressed_ = false;

    DrawingHandle capture_source_;
    int capture_x_ = 0, capture_y_ = 0, capture_amount_ = 0;
};
