#pragma once

#include "controls/control_model.h"

// A check box: a sunken square with a Marlett check mark, and a caption whose colour tells the
// state (checked, unchecked, unchecked under the pointer). A click toggles the value.
class elcheck : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1, SquareElement, GlyphElement };

    explicit elcheck(QWidget* parent = nullptr);

    OleColor BackColor2() const { return square_.back; }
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
    bool Value() const { return glyph_.visible; }
    void setValue(bool checked);

    // The caption takes OverColor while unchecked; a checked box ignores it.
    void set_over_state();
    void set_normal_state() { apply_check_colors(); }
    // Glyph and caption in CheckedColor when checked, else the caption in UncheckedColor.
    void apply_check_colors();

    OleColor caption_color() const { return caption_.color; }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;

private:
    SubSurface square_;
    Border3D square_border_;
    CaptionElement glyph_;
    OleColor checked_color_ = 0x50B5C4;
    OleColor unchecked_color_ = 0xD3DED8;
    OleColor over_color_ = 0xFF0000;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
};
