// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_list_box.h"

#include "controls/preview_scroll_bar.h"
#include "controls/text_metrics.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

PreviewListBox::PreviewListBox(QWidget* parent) : PreviewControl(parent) {
    // The scroll bar is a child widget; the value_changed connection below copies its value into
    // top_index_ and repaints, so every sync_scroll_bar call ends in a row repaint.
    bar_ = new PreviewScrollBar(this);
    inset_ = 1;
    setMinimumWidth(twips_to_pixels(600));
    border_.set_colors(border_dark(), border_bright());
    add_border(border_);
    bar_->set_back_color(0x506A5A);
    bar_->set_parts_color(0x44584C);
    bar_->set_maximum(0);
    connect(bar_, &PreviewScrollBar::value_changed, this, [this] {
        top_index_ = bar_->value();
        paint_rows();
    });
    set_back_color(0x506A5A);
    resize(542, 426);
    ensure_layout();
}

const TextMetrics& PreviewListBox::metrics() const {
    // The metrics are cached per font and measured again on first use or when font() differs from
    // the last measured font; that is why these members are mutable in a const method.
    if (!metrics_valid_ || metrics_font_ != font()) {
        metrics_font_ = font();
        metrics_ = text_metrics(metrics_font_);
        metrics_valid_ = true;
    }
    return metrics_;
}

int PreviewListBox::row_height() const {
    // Two pixels of padding: a metrics height of 14 gives 16-pixel rows.
    return metrics().height() + 2;
}

void PreviewListBox::color_border() {
    border_.set_colors(border_dark(), border_bright());
    update();
}

void PreviewListBox::set_back_color(PackedRgb color) {
    PreviewControl::set_back_color(color);
    sync_scroll_bar();
}

void PreviewListBox::set_fore_color(PackedRgb color) {
    fore_ = color;
    sync_scroll_bar();
}

void PreviewListBox::set_selection_back_color(PackedRgb color) {
    selection_back_ = color;
    sync_scroll_bar();
}

void PreviewListBox::set_selection_fore_color(PackedRgb color) {
    selection_fore_ = color;
    sync_scroll_bar();
}

PackedRgb PreviewListBox::scroll_track_color() const {
    return bar_->back_color();
}
void PreviewListBox::set_scroll_track_color(PackedRgb color) {
    bar_->set_back_color(color);
}
PackedRgb PreviewListBox::scroll_parts_color() const {
    return bar_->parts_color();
}
void PreviewListBox::set_scroll_parts_color(PackedRgb color) {
    bar_->set_parts_color(color);
}
PackedRgb PreviewListBox::arrow_color() const {
    return bar_->arrow_color();
}
void PreviewListBox::set_arrow_color(PackedRgb color) {
    bar_->set_arrow_color(color);
}
PackedRgb PreviewListBox::arrow_hover_color() const {
    return bar_->arrow_hover_color();
}
void PreviewListBox::set_arrow_hover_color(PackedRgb color) {
    bar_->set_arrow_hover_color(color);
}

void PreviewListBox::border_colors_changed() {
    bar_->set_border_colors(border_bright(), border_dark());
    color_border();
}

void PreviewListBox::add_item(const QString& item) {
    // The prepared texts must be rebuilt on the next repaint; the first item added becomes the
    // selection.
    item_texts_stale_ = true;
    items_.append(item);
    if (items_.size() == 1)
        selected_ = 0;
    sync_scroll_bar();
}

void PreviewListBox::remove_item(int index) {
    if (index < 0 || index >= items_.size())
        return;
    items_.removeAt(index);
    item_texts_stale_ = true;
    // As a single-selection list box: the removed selection is gone, a removal above it moves
    // it up with its item.
    if (index == selected_)
        selected_ = -1;
    else if (index < selected_)
        --selected_;
    if (selected_ > int(items_.size()) - 1)
        selected_ = int(items_.size()) - 1;
    sync_scroll_bar();
}

void PreviewListBox::clear_items() {
    item_texts_stale_ = true;
    items_.clear();
    selected_ = -1;
    sync_scroll_bar();
}

void PreviewListBox::set_current_index(int index) {
    // Out-of-range indices, -1 included, are ignored, so this never clears the selection;
    // clear_items or removing the selected item does.
    if (index < 0 || index >= items_.size())
        return;
    selected_ = index;
    sync_scroll_bar();
}

void PreviewListBox::capture_background(const SurfaceRef& source, int x, int y, int amount) {
    ensure_layout();
    // The list area is cleared and blended by the row repaint that sync_scroll_bar starts.
    capture_ = {source, QPoint(x, y), amount};
    // The bar's parts read from the source at the bar's own offset within the list, so both line
    // up with the same picture.
    bar_->capture_parts_background(source, x + bar_->x(), y + bar_->y(), amount);
    sync_scroll_bar();
}

void PreviewListBox::capture_scroll_track_background(const SurfaceRef& source, int x, int y, int amount) {
    ensure_layout();
    bar_->capture_background(source, x + bar_->x(), y + bar_->y(), amount);
}

void PreviewListBox::clear_hover() {
    bar_->clear_hover();
}

void PreviewListBox::sync_scroll_bar() {
    // For example, 10 items with 4 visible rows give a maximum of 6.
    bar_->set_maximum(int(items_.size()) - visible_rows_);
    bar_->set_value(top_index_); // raises value_changed, which repaints the rows
}

QSize PreviewListBox::snapped_size(QSize requested) const {
    // Rows never show in part; at least one row is kept.
    const int rows = std::max(1, requested.height() / row_height());
    // With 16-pixel rows, a height of 70 gives 4 rows and 64 pixels, and a height of 10 gives
    // max(1, 0) = 1 row and 16 pixels.
    return QSize(requested.width(), rows * row_height());
}

void PreviewListBox::layout(QSize size) {
    visible_rows_ = size.height() / row_height();
    border_.place(QRect(QPoint(), size));
    // The bar is 17 pixels wide and sits one pixel inside the right, top and bottom border lines:
    // x from W - 18 to W - 2, height H - 2.
    bar_->setGeometry(size.width() - 18, 1, 17, size.height() - 2);
    sync_scroll_bar();
}

void PreviewListBox::fonts_changed() {
    // The size rule ran with the new row height; the rows follow even when the size stayed.
    layout(size());
}

void PreviewListBox::repaint_surface() {
    QImage& surface = body();
    // Fill, then blend the remembered capture inside the one-pixel border, then draw the rows; the
    // border pixels are never blended.
    surface.fill(to_qcolor(back_color()));
    capture_.blend_into(surface, surface.rect().adjusted(1, 1, -1, -1));
    // The QStaticText layouts are rebuilt only when the items change or the widget font differs
    // from the one they were prepared with.
    if (item_texts_stale_ || item_texts_font_ != font()) {
        item_texts_font_ = font();
        item_texts_.clear();
        for (const QString& item : items_) {
            QStaticText text(item);
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), item_texts_font_);
            item_texts_.push_back(text);
        }
        item_texts_stale_ = false;
    }
    QPainter painter(&surface);
    painter.setFont(item_texts_font_);
    const int row = row_height();
    // Each text's cell starts one pixel into its row; its baseline lies one ascent below.
    const int baseline_shift = metrics().ascent - QFontMetrics(item_texts_font_).ascent();
    for (int i = std::max(0, top_index_); i < items_.size(); ++i) {
        const int r = i - top_index_;
        // The loop stops at the first row whose top lies below the surface; a row that starts
        // inside may still be cut at its bottom.
        if (r * row >= surface.height())
            break;
        if (i == selected_) {
            painter.fillRect(QRect(0, r * row, surface.width() - 1, row), to_qcolor(selection_back_));
            painter.setPen(to_qcolor(selection_fore_));
        } else {
            painter.setPen(to_qcolor(fore_));
        }
        // A QStaticText is placed by its top, which lies Qt's ascent above its baseline; adding
        // the difference puts the baseline at 1 + r * row + metrics().ascent, with x 2 clearing
        // the left border.
        painter.drawStaticText(QPoint(2, 1 + r * row + baseline_shift), item_texts_[size_t(i)]);
    }
}

void PreviewListBox::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    if (element != kBody)
        return;
    if (action == MouseAction::Down) {
        if (!items_.isEmpty()) {
            // This finds the row under the pointer; for example, y 40 with 16-pixel rows is row 2,
            // the third visible item.
            const int r = int(args.pos.y()) / row_height();
            // The clamp makes a click below the last item select the last item, not an empty row.
            selected_ = std::clamp(top_index_ + r, 0, int(items_.size()) - 1);
            paint_rows();
        }
    } else if (action == MouseAction::Move) {
        // Moving over the list clears any hover highlight left on the scroll bar.
        bar_->clear_hover();
    }
    raise(action, args);
}
