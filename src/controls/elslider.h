#pragma once

#include "controls/control_model.h"

// The game's horizontal slider: a thin track, a raised thumb dragged along it, tick marks below
// and the minimum and maximum printed under the ends. It repaints itself over the background it
// last captured.
class elslider : public PreviewControl {
    Q_OBJECT
public:
    enum Element { TrackElement = 1, ThumbElement, MinLabelElement, MaxLabelElement };

    explicit elslider(QWidget* parent = nullptr);

    void setBackColor(OleColor color) override;
    OleColor ForeColor() const { return thumb_.back; } // the thumb
    void setForeColor(OleColor color);
    OleColor TrackColor() const { return track_.back; }
    void setTrackColor(OleColor color);
    OleColor TextColor() const { return text_color_; } // labels, end ticks and tick marks
    void setTextColor(OleColor color);
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);
    bool ShowTics() const { return show_tics_; }
    void setShowTics(bool shown);
    int TicCount() const { return tic_count_; }
    void setTicCount(int count);
    bool FollowTics() const { return follow_tics_; }
    void setFollowTics(bool on);
    double Min() const { return min_; }
    void setMin(double value);
    double Max() const { return max_; }
    void setMax(double value);
    double Value() const { return value_; }
    void setValue(double value);

    // Inset 0; the arguments are remembered for every later repaint.
    void obtener_imagen_fondo(const DrawingHandle& origen, int X, int Y, int cantidad) override;
    // Places the thumb; with the labels shown, repaints the surface: remembered background,
    // then the tick marks.
    void paint_slider();

    int thumb_left() const { return element_rect(ThumbElement).left(); }
    QString min_label_text() const { return min_label_.text; }
    QString max_label_text() const { return max_label_.text; }

signals:
    void Change();
    void KeyDown(int KeyCode, int Shift); // declared for the window's sake; never raised
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void TrackMouseDown(int Button, int Shift, float X, float Y);
    void TicksMouseDown(int Button, int Shift, float X, float Y);

protected:
    void layout(QSize size) override;
    void fonts_changed() override { update(); }
    void repaint_surface() override;
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;
    bool takes_double_click(int element) const override { return element == kBody; }

private:
    void drag_step(float x);
    void color_thumb();

    SubSurface track_;
    BorderLine track_bottom_, track_right_;
    SubSurface thumb_;
    Border3D thumb_border_;
    BorderLine left_tick_, right_tick_;
    CaptionElement min_label_, max_label_;

    OleColor text_color_ = 0x7F8C7F;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    bool show_tics_ = true;
    int tic_count_ = 1;
    bool follow_tics_ = false;
    double min_ = 0, max_ = 10, value_ = 0;

    DrawingHandle capture_source_;
    int capture_x_ = 0, capture_y_ = 0, capture_amount_ = 0;
};
