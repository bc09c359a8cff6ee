#pragma once

#include "controls/control_model.h"
#include "controls/text_metrics.h"

#include <QStaticText>
#include <QStringList>

#include <vector>

class labarra;

// The game's list box: rows of text over a translucent background, one selected row shown as a
// coloured bar, and a labarra at the right edge that scrolls the rows. Its height is always a
// whole number of rows.
class lalista : public PreviewControl {
    Q_OBJECT
public:
    explicit lalista(QWidget* parent = nullptr);

    void setBackColor(OleColor color) override;
    OleColor ForeColor() const { return fore_; }
    void setForeColor(OleColor color);
    OleColor SelectionBackColor() const { return selection_back_; }
    void setSelectionBackColor(OleColor color);
    OleColor SelectionForeColor() const { return selection_fore_; }
    void setSelectionForeColor(OleColor color);
    // The scroll bar's track and its buttons and thumb.
    OleColor BackColor2() const;
    void setBackColor2(OleColor color);
    OleColor ForeColor2() const;
    void setForeColor2(OleColor color);
    OleColor SymbolColor() const;
    void setSymbolColor(OleColor color);
    OleColor SymbolOverColor() const;
    void setSymbolOverColor(OleColor color);
    // Own border and the scroll bar's.
    OleColor Color3DLight() const { return light_; }
    void setColor3DLight(OleColor color);
    OleColor Color3DDark() const { return dark_; }
    void setColor3DDark(OleColor color);

    // The item store: a single-selection list.
    void AddItem(const QString& item);
    void RemoveItem(int donde);
    void Clear();
    void SetListIndex(int donde);
    int GetListIndex() const { return selected_; }
    int ListCount() const { return int(items_.size()); }
    QString item(int index) const { return items_.value(index); }

    // The list area at inset 1 (remembered) and the scroll bar's buttons and thumb.
    void obtener_imagen_fondo(const DrawingHandle& origen, int X, int Y, int cantidad) override;
    // The scroll bar's track.
    void obtener_imagen_fondo2(const DrawingHandle& origen, int X, int Y, int cantidad);
    void set_normal_state();

    // Scroll bar Max = items - visible rows, Value = TopIndex (which repaints the rows).
    void sync_scrollbar();
    // Remembered background, then the visible items with the selection bar.
    void paint_rows() { request_repaint(); }

    int TopIndex() const { return top_index_; }
    int VisibleRows() const { return visible_rows_; }
    // The row height: the height of "H" in the list's font plus 2.
    int row_height() const;
    labarra* scroll_bar() const { return bar_; }

protected:
    void layout(QSize size) override;
    QSize snapped_size(QSize requested) const override;
    void fonts_changed() override;
    void repaint_surface() override;
    void on_mouse(MouseAction action, int element, const MouseArgs& args) override;
    bool takes_double_click(int) const override { return true; }

private:
    void color_border();
    // The measured line of the list's font, kept until the font changes.
    const TextMetrics& metrics() const;

    labarra* bar_ = nullptr;
    Border3D border_;
    QStringList items_;
    int selected_ = -1;
    int top_index_ = 0;
    int visible_rows_ = 0;
    OleColor fore_ = 0x44584C;
    OleColor selection_back_ = 0x44584C;
    OleColor selection_fore_ = 0x44584C;
    OleColor light_ = 0x95AAA0;
    OleColor dark_ = kSystemWindowText;

    mutable QFont metrics_font_;
    mutable TextMetrics metrics_;
    mutable bool metrics_valid_ = false;
    // The items laid out once for drawing (rebuilt when items or font change).
    std::vector<QStaticText> item_texts_;
    QFont item_texts_font_;
    bool item_texts_stale_ = true;

    DrawingHandle capture_source_;
    int capture_x_ = 0, capture_y_ = 0, capture_amount_ = 0;
};
