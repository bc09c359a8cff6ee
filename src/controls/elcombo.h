#pragma once

#include "controls/control_model.h"

// The closed drop-down box of the game's menus: a sunken field with an empty text line and a
// down-arrow glyph that lights up under the pointer. Its list operations keep nothing.
class elcombo : public CaptionedControl {
    Q_OBJECT
public:
    enum Element { TextElement = 1, ArrowElement };

    explicit elcombo(QWidget* parent = nullptr);

    OleColor ForeColor() const { return caption_.color; }
    void setForeColor(OleColor color);
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);
    // Also gives the arrow its normal look at once.
    OleColor SymbolColor() const { return symbol_color_; }
    void setSymbolColor(OleColor color);
    OleColor SymbolOverColor() const { return symbol_over_color_; }
    void setSymbolOverColor(OleColor color) { symbol_over_color_ = color; }
    // Accepted and not kept: reading gives 0.
    OleColor ListBackColor() const { return 0; }
    void setListBackColor(OleColor) {}
    OleColor ListForeColor() const { return 0; }
    void setListForeColor(OleColor) {}

    // The arrow in SymbolOverColor / SymbolColor.
    void set_over_state();
    void set_normal_state();
    OleColor arrow_color() const { return arrow_.color; }

    // List operations, all without effect: the box never opens a list.
    void AddItem(const QString&) {}
    void RemoveItem(int) {}
    void Clear() {}
    void ListRows(int) {}
    void SetList(int, const QString&) {}
    void SetListIndex(int) {}
    QString GetList(int) const { return {}; }
    int GetListIndex() const { return 0; }
    int ListCount() const { return 0; }

    QString text() const { return caption_text(); }

protected:
    void layout(QSize size) override;
    void fonts_changed() override { layout(size()); }
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;

private:
    Border3D border_;
    CaptionElement arrow_;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;
    OleColor symbol_color_ = 0x95AAA0;
    OleColor symbol_over_color_ = 0x95AAA0;
};
