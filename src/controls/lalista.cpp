/*
 * Implements the list box. Items live in a QStringList with one selected index, and a child
 * labarra holds the first visible row as its Value. Changes to items, colours or size go through
 * sync_scrollbar, which resets the bar's Max and Value. The bar's Changed signal then copies Value
 * into top_index_ and repaints the rows. The repaint draws the remembered captured background,
 * then the visible items from cached QStaticText objects.
 */
#include "controls/lalista.h"

#include "controls/blend.h"
#include "controls/labarra.h"
#include "controls/text_metrics.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

lalista::lalista(QWidget* parent) : PreviewControl(parent) {
    // The bar must exist before setBackColor below, because this class's setBackColor goes on to
    // sync_scrollbar, which uses bar_.
    bar_ = new labarra(this);
    inset_ = 1;
    setMinimumWidth(twips_to_pixels(600));
    border_.set_colors(dark_, light_);
    add_border(border_);
    bar_->setBackColor(0x506A5A);
    bar_->setForeColor(0x44584C);
    bar_->setMax(0);
    // The bar's Value is the index of the first visible row, so any change to it scrolls the rows,
    // whether it comes from a drag, a button or sync_scrollbar.
    connect(bar_, &labarra::Changed, this, [this] {
        top_index_ = bar_->Value();
        paint_rows();
    });
    setBackColor(0x506A5A);
    resize(542, 426);
    ensure_layout();
}

const TextMetrics& lalista::metrics() const {
    // Measured once and measured again only when the widget's font differs from the one last
    // measured. The fields are mutable so const callers such as row_height can refresh them.
    if (!metrics_valid_ || metrics_font_ != font()) {
        metrics_font_ = font();
        metrics_ = text_metrics(metrics_font_);
        metrics_valid_ = true;
    }
    return metrics_;
}

int lalista::row_height() const {
    // For example, a measured height of 13 gives rows 15 pixels high.
    return metrics().height() + 2;
}

void lalista::color_border() {
    border_.set_colors(dark_, light_);
    update();
}

void lalista::setBackColor(OleColor color) {
    PreviewControl::setBackColor(color);
    sync_scrollbar();
}

// Colour setters only store the colour and resync the bar; its Changed signal repaints the rows in
// the new colours.
void lalista::setForeColor(OleColor color) {
    fore_ = color;
    sync_scrollbar();
}

void lalista::setSelectionBackColor(OleColor color) {
    selection_back_ = color;
    sync_scrollbar();
}

void lalista::setSelectionForeColor(OleColor color) {
    selection_fore_ = color;
    sync_scrollbar();
}

OleColor lalista::BackColor2() const {
    // The scroll-bar colour properties pass straight through to bar_ and keep no copy here.
    return bar_->BackColor();
}
void lalista::setBackColor2(OleColor color) {
    bar_->setBackColor(color);
}
OleColor lalista::ForeColor2() const {
    return bar_->ForeColor();
}
void lalista::setForeColor2(OleColor color) {
    bar_->setForeColor(color);
}
OleColor lalista::SymbolColor() const {
    return bar_->SymbolColor();
}
void lalista::setSymbolColor(OleColor color) {
    bar_->setSymbolColor(color);
}
OleColor lalista::SymbolOverColor() const {
    return bar_->SymbolOverColor();
}
void lalista::setSymbolOverColor(OleColor color) {
    bar_->setSymbolOverColor(color);
}

void lalista::setColor3DLight(OleColor color) {
    // Both 3D colours are shared by the list's own border and the scroll bar.
    light_ = color;
    bar_->setColor3DLight(color);
    color_border();
}

void lalista::setColor3DDark(OleColor color) {
    dark_ = color;
    bar_->setColor3DDark(color);
    color_border();
}

void lalista::AddItem(const QString& item) {
    // Marks the cached QStaticText list stale so the next row repaint rebuilds it from items_.
    item_texts_stale_ = true;
    items_.append(item);
    // Only the first item added becomes selected; later additions leave the selection as it is.
    if (items_.size() == 1)
        selected_ = 0;
    sync_scrollbar();
}

void lalista::RemoveItem(int donde) {
    if (donde < 0 || donde >= items_.size())
        return;
    items_.removeAt(donde);
    item_texts_stale_ = true;
    // As a single-selection list box: the removed selection is gone, a removal above it moves
    // it up with its item.
    if (donde == selected_)
        selected_ = -1;
    else if (donde < selected_)
        --selected_;
    if (selected_ > int(items_.size()) - 1)
        selected_ = int(items_.size()) - 1;
    sync_scrollbar();
}

void lalista::Clear() {
    item_texts_stale_ = true;
    items_.clear();
    selected_ = -1;
    sync_scrollbar();
}

void lalista::SetListIndex(int donde) {
    if (donde < 0 || donde >= items_.size())
        return;
    // The top row is not changed, so a selection outside the visible rows stays off screen.
    selected_ = donde;
    sync_scrollbar();
}

void lalista::obtener_imagen_fondo(const DrawingHandle& origen, int X, int Y, int cantidad) {
    ensure_layout();
    // The list area is cleared and blended by the row repaint that sync_scrollbar starts.
    capture_source_ = origen;
    capture_x_ = X;
    capture_y_ = Y;
    capture_amount_ = cantidad;
    // The bar samples the background from its own place inside the list. At a width of 542 it sits
    // at x 524, so it reads from X + 524.
    bar_->obtener_imagen_fondo2(origen, X + bar_->x(), Y + bar_->y(), cantidad);
    // This ends in the row repaint that blends the capture just remembered.
    sync_scrollbar();
}

void lalista::obtener_imagen_fondo2(const DrawingHandle& origen, int X, int Y, int cantidad) {
    // The layout is settled first so that bar_->x() and bar_->y() are current.
    ensure_layout();
    // The names cross here: this second capture feeds the bar's plain obtener_imagen_fondo (its
    // track), while the first capture feeds the bar's obtener_imagen_fondo2.
    bar_->obtener_imagen_fondo(origen, X + bar_->x(), Y + bar_->y(), cantidad);
}

void lalista::set_normal_state() {
    bar_->set_normal_state();
}

void lalista::sync_scrollbar() {
    // Max is the largest top index that still fills the view. For example, 20 items and 6 visible
    // rows give 14.
    bar_->setMax(int(items_.size()) - visible_rows_);
    bar_->setValue(top_index_); // raises Changed, which repaints the rows
}

QSize lalista::snapped_size(QSize requested) const {
    // Rows never show in part; at least one row is kept.
    const int rows = std::max(1, requested.height() / row_height());
    return QSize(requested.width(), rows * row_height());
}

void lalista::layout(QSize size) {
    // Only whole rows count; snapped_size keeps the height a multiple of the row height.
    visible_rows_ = size.height() / row_height();
    border_.place(QRect(QPoint(), size));
    // The bar is 17 wide and sits inside the one-pixel border at the right; at 542 x 426 it lies
    // at x 524 and is 424 high.
    bar_->setGeometry(size.width() - 18, 1, 17, size.height() - 2);
    sync_scrollbar();
}

void lalista::fonts_changed() {
    // The size rule ran with the new row height; the rows follow even when the size stayed.
    layout(size());
}

void lalista::repaint_surface() {
    QImage& surface = body();
    surface.fill(ole_to_color(BackColor()));
    // Without a capture source only the plain fill shows. With one, the captured image is blended
    // over the area one pixel inside the border at a constant strength of capture_amount_.
    if (const QImage* source = capture_source_.image())
        blend_constant_alpha(*source, QPoint(capture_x_, capture_y_), surface,
                             surface.rect().adjusted(1, 1, -1, -1), capture_amount_);
    // Each item is laid out once for its font and reused on every repaint until the items or the
    // font change.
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
    // Starting at zero guards against a negative top index. The loop stops at the first row whose
    // top lies below the surface; with 15-pixel rows and a height of 90, those are view rows 0 to
    // 5.
    for (int i = std::max(0, top_index_); i < items_.size(); ++i) {
        const int r = i - top_index_;
        if (r * row >= surface.height())
            break;
        if (i == selected_) {
            painter.fillRect(QRect(0, r * row, surface.width() - 1, row), ole_to_color(selection_back_));
            painter.setPen(ole_to_color(selection_fore_));
        } else {
            painter.setPen(ole_to_color(fore_));
        }
        painter.drawStaticText(QPoint(2, 1 + r * row + baseline_shift), item_texts_[size_t(i)]);
    }
}

void lalista::on_mouse(MouseAction action, int element, const MouseArgs& args) {
    if (element != kBody)
        return;
    if (action == MouseAction::Down) {
        if (!items_.isEmpty()) {
            // For example, Y 37 with 15-pixel rows gives view row 2. A click below the last item
            // selects the last item.
            const int r = int(args.Y) / row_height();
            selected_ = std::clamp(top_index_ + r, 0, int(items_.size()) - 1);
            paint_rows();
        }
    } else if (action == MouseAction::Move) {
        // A move over the list returns the scroll bar to its normal, non-hover look.
        bar_->set_normal_state();
    }
    // Every body action, a Down included, reaches the window after the selection has been updated.
    raise(action, args);
}
