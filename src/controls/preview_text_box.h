// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A sunken text field showing a fixed text; it neither edits nor takes the keyboard.
class PreviewTextBox : public PreviewControl {
    Q_OBJECT
public:
    enum Element { TextElement = 1 };

    explicit PreviewTextBox(QWidget* parent = nullptr);

    PackedRgb fore_color() const { return text_.color; }
    void set_fore_color(PackedRgb color);
    QString text() const { return text_.text; }
    void set_text(const QString& text);

protected:
    void layout(QSize size) override;
    void on_mouse(MouseAction action, int, const PreviewMouseEvent& args) override { raise(action, args); }
    bool takes_double_click(int) const override { return true; }

private:
    void border_colors_changed() override;
    Border3D border_;
    CaptionElement text_;
};
