// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

// A window of the game's menus: a translucent body with a raised border, a 16 x 16 icon, the
// title with its drop shadow and a small close box. The panel never closes itself: the close box
// only raises close_clicked.
class PreviewPanel : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { TitleElement = 1, IconElement, CloseBoxElement, CloseGlyphElement };

    explicit PreviewPanel(QWidget* parent = nullptr);

    void set_back_color(PackedRgb color) override; // body and close box
    PackedRgb fore_color() const { return caption_.color; }
    void set_fore_color(PackedRgb color);
    QString title() const { return caption_text(); }
    void set_title(const QString& text) { set_caption_text(text); }
    bool icon_shown() const { return icon_.visible; }
    void show_icon(bool shown);
    bool close_box_shown() const { return close_box_.visible; }
    void show_close_box(bool shown);

    // Body at inset 1, then the close box at (1, 1), 16 x 16, from the source under it.
    void capture_background(const SurfaceRef& source, int x, int y, int amount) override;
    // Copies the 16 x 16 square at (0, 0) of `source` into the icon, unchanged.
    void set_icon(const SurfaceRef& source);
    SurfaceRef icon_ref() const { return SurfaceRef(this, &icon_.image); }
    // Copies a body-sized region from (0, 0) of `source` onto the body, unchanged.
    void copy_to_body(const SurfaceRef& source);

    bool close_box_pressed() const { return close_pressed_; }

signals:
    void title_pressed(const PreviewMouseEvent& event);
    void icon_pressed(const PreviewMouseEvent& event);
    void close_clicked();

protected:
    void layout(QSize size) override;
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;
    bool takes_double_click(int element) const override {
        return element == kBody || element == TitleElement;
    }

private:
    void border_colors_changed() override;
    void paint_borders();

    Border3D border_;
    SubSurface icon_;
    SubSurface close_box_;
    Border3D close_border_;
    CaptionElement close_glyph_;
    bool close_pressed_ = false;
};
