// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_slider.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A value with exactly two decimals and a point, whatever the system's number format.
QString two_decimals(double value) {
    // 2.5 gives "2.50" and 10 gives "10.00".
    return QString::number(value, 'f', 2).replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

// The 8×16 thumb starts at left 0, and paint_slider moves it along x. The small font set here is
// the one the two labels use.
PreviewSlider::PreviewSlider(QWidget* parent) : PreviewControl(parent) {
    inset_ = 0;
    QFont label_font(QStringLiteral("Tahoma"));
    label_font.setPointSizeF(6.75);
    setFont(label_font);

    track_.id = TrackElement;
    track_.back = 0x000000;
    track_bottom_.color = track_right_.color = border_bright();
    track_.lines = {&track_bottom_, &track_right_};
    add_sub_surface(track_);

    thumb_.id = ThumbElement;
    thumb_.back = 0x44584C;
    thumb_.mouse = SubSurface::Mouse::ToBody; // presses on the thumb reach the body
    thumb_.rect = QRect(0, 0, 8, 16);
    thumb_.clear();
    thumb_border_.place(QRect(0, 0, 8, 16));
    thumb_.lines = {&thumb_border_.top, &thumb_border_.left, &thumb_border_.bottom, &thumb_border_.right};
    color_thumb();
    add_sub_surface(thumb_);

    // The end ticks and labels take tick_color_ here; set_tick_color keeps all of them in step
    // afterwards.
    left_tick_.color = right_tick_.color = tick_color_;
    add_line(left_tick_);
    add_line(right_tick_);

    min_label_.id = MinLabelElement;
    max_label_.id = MaxLabelElement;
    max_label_.alignment = Qt::AlignRight;
    min_label_.color = max_label_.color = tick_color_;
    add_caption(min_label_);
    add_caption(max_label_);

    // 450 twips is the height with ticks shown; show_ticks switches between this and 240.
    setFixedHeight(twips_to_pixels(450));
    set_back_color(0x44584C);
    resize(270, 30);
    ensure_layout();
}

// Bright before dark, the reverse of the order a sunken border gets.
void PreviewSlider::color_thumb() {
    thumb_border_.set_colors(border_bright(), border_dark());
    update();
}

void PreviewSlider::set_back_color(PackedRgb color) {
    PreviewControl::set_back_color(color);
    paint_slider();
}

void PreviewSlider::set_thumb_color(PackedRgb color) {
    thumb_.back = color;
    thumb_.clear();
    update();
}

void PreviewSlider::set_track_color(PackedRgb color) {
    track_.back = color;
    track_.clear();
    paint_slider();
}

void PreviewSlider::set_tick_color(PackedRgb color) {
    tick_color_ = color;
    min_label_.color = max_label_.color = color;
    left_tick_.color = right_tick_.color = color;
    paint_slider();
}

// The track's bottom and right lines follow the bright border colour, and the thumb is recoloured
// with the new pair.
void PreviewSlider::border_colors_changed() {
    track_bottom_.color = track_right_.color = border_bright();
    color_thumb();
}

// The height changes with the ticks, so layout runs again before paint_slider. With the ticks
// hidden, paint_slider only places the thumb.
void PreviewSlider::show_ticks(bool shown) {
    ticks_shown_ = shown;
    min_label_.visible = max_label_.visible = shown;
    left_tick_.visible = right_tick_.visible = shown;
    setFixedHeight(twips_to_pixels(shown ? 450 : 240));
    ensure_layout();
    paint_slider();
}

// ensure_layout first so width() is settled. The count stays within [1, width/4]: at width 270 the
// most is 67, so 0 becomes 1 and 100 becomes 67.
void PreviewSlider::set_tick_count(int count) {
    ensure_layout();
    tick_count_ = std::clamp(count, 1, std::max(1, width() / 4));
    paint_slider();
}

void PreviewSlider::set_minimum(double value) {
    range_.set_minimum(value);
    paint_slider();
}

void PreviewSlider::set_maximum(double value) {
    range_.set_maximum(value);
    paint_slider();
}

void PreviewSlider::set_value(double value) {
    range_.set_value(value);
    paint_slider();
}

// Stored so that repaint_surface can blend the same background in again on each repaint.
void PreviewSlider::capture_background(const SurfaceRef& source, int x, int y, int amount) {
    capture_ = {source, QPoint(x, y), amount};
    capture_body(source, x, y, amount, 0);
}

// The track's two lines are in the track's own coordinates: the bottom one is row 3 of its 4 rows,
// the right one is column w-1 from row 1. A narrower control lowers tick_count_ by the same rule
// as set_tick_count.
void PreviewSlider::layout(QSize size) {
    const int w = size.width();
    track_.set_geometry(QRect(0, 6, w, 4));
    track_bottom_.rect = QRect(0, 3, w, 1);
    track_right_.rect = QRect(w - 1, 1, 1, 3);
    left_tick_.rect = QRect(4, 14, 1, 5); // rows 14 to 18 (to 280 twips)
    right_tick_.rect = QRect(w - 4, 14, 1, 5);
    min_label_.rect = QRect(0, 19, 38, 11);
    max_label_.rect = QRect(w - 38, 19, 38, 11);
    if (tick_count_ > w / 4)
        tick_count_ = std::max(1, w / 4);
    paint_slider();
}

// With width 270, max 10 and value 5, left = floor(262*5/10) = 131. At value == max, the 8-wide
// thumb ends exactly at the right edge. A max of 0 or less keeps the thumb at 0.
void PreviewSlider::paint_slider() {
    const int w = width();
    const int left = range_.max > 0 ? int(std::floor((w - 8) * range_.value / range_.max)) : 0;
    thumb_.rect.moveLeft(left);
    update();
    if (!ticks_shown_)
        return;
    min_label_.text = two_decimals(range_.min);
    max_label_.text = two_decimals(range_.max);
    request_repaint();
}

// After the end ticks there are tick_count_-1 inner marks: width 270 and count 4 give step 65 and
// marks at x 69, 134 and 199. A count of 1 draws none.
void PreviewSlider::repaint_surface() {
    QImage& surface = body();
    surface.fill(to_qcolor(back_color()));
    capture_.blend_into(surface, surface.rect());
    if (tick_count_ <= 0)
        return;
    const int step = (surface.width() - 8) / tick_count_;
    QPainter painter(&surface);
    const QColor color = to_qcolor(tick_color_);
    for (int i = 1; i < tick_count_; ++i)
        painter.fillRect(QRect(4 + step * i, 14, 1, 3), color); // from y = 14 to y = 17
}

// The reverse of paint_slider's placement, rounded to hundredths: span 262, max 10 and x 100 give
// 3.816…, which is stored as 3.82. value_changed is raised on every call, even when the value is
// unchanged.
void PreviewSlider::drag_step(int x) {
    const int span = width() - 8;
    const int left = std::clamp(x, 0, std::max(0, span));
    thumb_.rect.moveLeft(left);
    range_.value = span > 0 ? std::round(range_.max * left / span * 100.0) / 100.0 : 0.0;
    update();
    emit value_changed();
}

// A press on the track jumps the thumb to the pointer, and a left drag follows it. track_pressed
// is raised for any button. The thumb sends its mouse input to the body, so it falls to the
// default case.
void PreviewSlider::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    switch (element) {
    case TrackElement:
        if (action == MouseAction::Down || action == MouseAction::DoubleClick) {
            if (args.buttons == Qt::LeftButton)
                drag_step(args.pos.x());
            emit track_pressed(args);
        } else if (action == MouseAction::Move && args.buttons == Qt::LeftButton) {
            drag_step(args.pos.x());
        }
        break;
    case MinLabelElement:
    case MaxLabelElement:
        if (action == MouseAction::Down || action == MouseAction::DoubleClick)
            emit tick_labels_pressed(args);
        break;
    default:
        raise(action, args);
        break;
    }
}
