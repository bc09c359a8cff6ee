// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"
#include "controls/text_metrics.h"

#include <QStaticText>
#include <QStringList>

#include <vector>

class PreviewScrollBar;

// The game's list box: rows of text over a translucent background, one selected row shown as a
// coloured bar, and a PreviewScrollBar at the right edge that scrolls the rows. Its height is always a
// whole number of rows.
class PreviewListBox : public PreviewControl {
    Q_OBJECT
public:
    explicit PreviewListBox(QWidget* parent = nullptr);

    void set_back_color(PackedRgb color) override;
    PackedRgb fore_color() const { return fore_; }
    void set_fore_color(PackedRgb color);
    PackedRgb selection_back_color() const { return selection_back_; }
    void set_selection_back_color(PackedRgb color);
    PackedRgb selection_fore_color() const { return selection_fore_; }
    void set_selection_fore_color(PackedRgb color);
    // The scroll bar's track and its buttons and thumb.
    PackedRgb scroll_track_color() const;
    void set_scroll_track_color(PackedRgb color);
    PackedRgb scroll_parts_color() const;
    void set_scroll_parts_color(PackedRgb color);
    PackedRgb arrow_color() const;
    void set_arrow_color(PackedRgb color);
    PackedRgb arrow_hover_color() const;
    void set_arrow_hover_color(PackedRgb color);
    // Own border and the scroll bar's.

    // The item store: a single-selection list.
    void add_item(const QString& item);
    void remove_item(int index);
    void clear_items();
    void set_current_index(int index);
    int current_index() const { return selected_; }
    int count() const { return int(items_.size()); }
    QString item(int index) const { return items_.value(index); }

    // The list area at inset 1 (remembered) and the scroll bar's buttons and thumb.
    void capture_background(const SurfaceRef& source, int x, int y, int amount) override;
    // The scroll bar's track.
    void capture_scroll_track_background(const SurfaceRef& source, int x, int y, int amount);
    void clear_hover();

    // The scroll bar's maximum becomes items - visible rows and its value top_index (which repaints the
    // rows).
    void sync_scroll_bar();
    // Remembered background, then the visible items with the selection bar.
    void paint_rows() { request_repaint(); }

    int top_index() const { return top_index_; }
    int visible_rows() const { return visible_rows_; }
    // The row height: the height of "H" in the list's font plus 2.
    int row_height() const;
    PreviewScrollBar* scroll_bar() const { return bar_; }

protected:
    void layout(QSize size) override;
    QSize snapped_size(QSize requested) const override;
    void fonts_changed() override;
    void repaint_surface() override;
    void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) override;
    bool takes_double_click(int) const override { return true; }

private:
    void border_colors_changed() override;
    void color_border();
    // The measured line of the list's font, kept until the font changes.
    const TextMetrics& metrics() const;

    PreviewScrollBar* bar_ = nullptr;
    Border3D border_;
    QStringList items_;
    int selected_ = -1;
    int top_index_ = 0;
    int visible_rows_ = 0;
    PackedRgb fore_ = 0x44584C;
    PackedRgb selection_back_ = 0x44584C;
    PackedRgb selection_fore_ = 0x44584C;

    mutable QFont metrics_font_;
    mutable TextMetrics metrics_;
    mutable bool metrics_valid_ = false;
    // The items laid out once for drawing (rebuilt when items or font change).
    std::vector<QStaticText> item_texts_;
    QFont item_texts_font_;
    bool item_texts_stale_ = true;

    RememberedCapture capture_;
};
