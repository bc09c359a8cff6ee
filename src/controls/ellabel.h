/*
 * A borderless label built on the inherited caption: its text colour and text are the caption
 * element's own, a font change reruns layout at the current size, and every element accepts double
 * clicks.
 */
#pragma once

#include "controls/control_model.h"

// A borderless line of text; only the caption itself takes the mouse.
class ellabel : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { CaptionElementId = 1 };

    explicit ellabel(QWidget* parent = nullptr);

    OleColor ForeColor() const { return caption_.color; }
    void setForeColor(OleColor color);
    QString Caption() const { return caption_text(); }
    void setCaption(const QString& text);

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;
    bool takes_double_click(int) const override { return true; }
};
