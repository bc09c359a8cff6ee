#pragma once

#include "controls/preview_control.h"

// The closed drop-down box of the game's menus: a sunken field with an empty text line and a
// down-arrow glyph that lights up under the pointer. Its list operations keep nothing.
class PreviewComboBox : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { TextElement = 1, ArrowElement };

    explicit PreviewComboBox(QWidget* parent = nullptr);

    OleColor fore_color() const { return caption_.color; }
    void set_fore_color(OleColor color);
    OleColor border_bright() const { return light_; }
    void set_border_bright(OleColor color);
    OleColor border_dark() const { return dark_; }
    void set_border_dark(OleColor color);
    // Also gives the arrow its normal look at once.
    OleColor arrow_color() const { return arrow_color_; }
    void set_arrow_color(OleColor color);
    OleColor arrow_hover_color() const { return arrow_hover_color_; }
    void set_arrow_hover_color(OleColor color) { arrow_hover_color_ = color; }
    // Accepted and not kept: reading gives 0.
    OleColor list_back_color() const { return 0; }
    void set_list_back_color(OleColor) {}
    OleColor list_fore_color() const { return 0; }
    void set_list_fore_color(OleColor) {}

    // The arrow in arrow_hover_color / arrow_color.
    void show_hover();
    void clear_hover();
    OleColor shown_arrow_color() const { return arrow_.color; }

    // List operations, all without effect: the box never opens a list.
    void add_item(const QString&) {}
    void remove_item(int) {}
    void clear_items() {}
    void set_row_count(int) {}
    void set_item(int, const QString&) {}
    void set_current_index(int) {}
    QString item(int) const { return {}; }
    int current_index() const { return 0; }
    int count() const { return 0; }

    QString text() const { return caption_text(); }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;

private:
    Border3D border_;
    CaptionElement arrow_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    OleColor arrow_color_ = 0x95AAA0;
    OleColor arrow_hover_color_ = 0x95AAA0;
};
