#pragma once

#include "controls/control_model.h"

// The game's progress bar: a sunken field filled from the left with separate 8 x 16 blocks, one
// per 12 pixels. It repaints itself over the background it last captured.
class elprogress : public PreviewControl {
    Q_OBJECT
public:
    explicit elprogress(QWidget* parent = nullptr);

    void setBackColor(OleColor color) override;
    OleColor ForeColor() const { return fore_; } // the blocks
    void setForeColor(OleColor color);
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);
    int Min() const { return min_; }
    void setMin(int value);
    int Max() const { return max_; }
    void setMax(int value);
    int Value() const { return value_; }
    void setValue(int value);

    // Inset 1; the arguments are remembered for every later repaint.
    void obtener_imagen_fondo(const DrawingHandle& origen, int X, int Y, int cantidad) override;
    // Remembered background, then Int(n * Value / Max) blocks of the n = Int(W / 12) slots.
    void paint_progress() { request_repaint(); }

    int slot_count() const { return width() / 12; }
    int block_count() const;

protected:
    void layout(QSize size) override;
    void repaint_surface() override;
    bool takes_double_click(int) const override { return true; }

private:
    void color_border();

    Border3D border_;
    OleColor fore_ = 0x50B5C4;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    int min_ = 0, max_ = 10, value_ = 0;

    DrawingHandle capture_source_;
    int capture_x_ = 0, capture_y_ = 0, capture_amount_ = 0;
};
