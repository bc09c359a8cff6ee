// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_scroll_bar.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Sets up one arrow button as a 17×18 sub-surface with a border and a glyph caption. The up and
// down buttons differ only in their ids and glyph symbol. Both start at the top until layout moves
// the down button to the bottom.
void set_up_button(SubSurface& button, Border3D& border, CaptionElement& glyph, int id, int glyph_id,
                   const char* symbol) {
    button.id = id;
    button.back = 0x44584C;
    button.rect = QRect(0, 0, 17, 18);
    button.clear();
    border.right_from_y = 1;
    border.place(QRect(0, 0, 17, 18));
    // The lines are pointers into the caller's Border3D, so that border must live as long as the
    // button; here both are members of the same scroll bar.
    button.lines = {&border.top, &border.left, &border.bottom, &border.right};
    glyph.id = glyph_id;
    glyph.kind = CaptionElement::Kind::MarlettGlyph;
    glyph.text = QString::fromLatin1(symbol);
    glyph.rect = QRect(0, twips_to_pixels(40), 18, 15);
    glyph.follows_font = false;
    glyph.color = 0x95AAA0;
    button.captions = {&glyph};
}

} // namespace

// The parts are wired before paint_borders and set_back_color colour them. ensure_layout after the
// resize runs layout once, so the down button and the thumb have their places before the first
// show.
PreviewScrollBar::PreviewScrollBar(QWidget* parent) : PreviewControl(parent) {
    inset_ = 0;
    setFixedWidth(twips_to_pixels(255));
    setMinimumHeight(twips_to_pixels(810));
    set_up_button(up_, up_border_, up_glyph_, UpButton, UpGlyph, "5");
    set_up_button(down_, down_border_, down_glyph_, DownButton, DownGlyph, "6");
    add_sub_surface(up_);
    add_sub_surface(down_);
    thumb_.id = ThumbElement;
    thumb_.back = 0x44584C;
    thumb_border_.right_from_y = 1;
    thumb_.lines = {&thumb_border_.top, &thumb_border_.left, &thumb_border_.bottom, &thumb_border_.right};
    add_sub_surface(thumb_);
    paint_borders();
    set_back_color(0x506A5A);
    resize(17, 153);
    ensure_layout();
}

// The buttons and the thumb share one colour, and clear() refills each with it. The thumb gets its
// remembered background back on the next place_thumb, the buttons on the next
// capture_parts_background.
void PreviewScrollBar::set_parts_color(PackedRgb color) {
    up_.back = down_.back = thumb_.back = color;
    up_.clear();
    down_.clear();
    thumb_.clear();
    update();
}

// A pressed button gets the two colours in reverse order, which gives it a sunken look. The thumb
// never presses, so it always keeps bright before dark.
void PreviewScrollBar::paint_borders() {
    up_border_.set_colors(up_pressed_ ? border_dark() : border_bright(),
                          up_pressed_ ? border_bright() : border_dark());
    down_border_.set_colors(down_pressed_ ? border_dark() : border_bright(),
                            down_pressed_ ? border_bright() : border_dark());
    thumb_border_.set_colors(border_bright(), border_dark());
    update();
}

void PreviewScrollBar::border_colors_changed() {
    paint_borders();
}

// arrow_color_ is the resting colour that clear_hover and pointer moves off a button go back to.
void PreviewScrollBar::set_arrow_color(PackedRgb color) {
    arrow_color_ = color;
    set_glyph_colors(color, color);
}

void PreviewScrollBar::set_glyph_colors(PackedRgb up, PackedRgb down) {
    up_glyph_.color = up;
    down_glyph_.color = down;
    update();
}

// Lights both glyphs at once; button_mouse lights only the glyph of the button under the pointer.
void PreviewScrollBar::show_hover() {
    set_glyph_colors(arrow_hover_color_, arrow_hover_color_);
}

void PreviewScrollBar::clear_hover() {
    set_glyph_colors(arrow_color_, arrow_color_);
}

// A change to either bound re-places the thumb; of the range setters, only set_value raises
// value_changed.
void PreviewScrollBar::set_minimum(int value) {
    range_.set_minimum(value);
    place_thumb();
}

void PreviewScrollBar::set_maximum(int value) {
    range_.set_maximum(value);
    place_thumb();
}

void PreviewScrollBar::set_value(int value) {
    range_.set_value(value);
    place_thumb();
    emit value_changed();
}

// ensure_layout comes first so the down button and thumb rects are current when they are sampled.
// Each part reads the source at its own top plus (1, 1), so its inner area matches what lies
// beneath it: a down button at top 135 reads from (x+1, y+136).
void PreviewScrollBar::capture_parts_background(const SurfaceRef& source, int x, int y, int amount) {
    ensure_layout();
    capture_ = {source, QPoint(x, y), amount};
    for (SubSurface* part : {&up_, &down_, &thumb_})
        part->capture(source, QPoint(x, y + part->rect.top()) + QPoint(1, 1), amount, 1);
    update();
}

// Worked case with height 153, so track 117: if max 50 and min 0, then 50+18 < 117, giving a
// 67-high thumb at top value+18, which is 68 at value 50 and ends at 135, the down button's top.
// If max 200, the thumb is 18 high at 18+round(99*value/200), which is 117 at value 200.
void PreviewScrollBar::place_thumb() {
    ensure_layout();
    // Equal bounds leave nothing to scroll. The old rect is kept but not drawn.
    if (range_.max == range_.min) {
        thumb_.visible = false; // a hidden thumb takes no mouse input either
        update();
        return;
    }
    const int track = height() - 36; // between the two 18-high buttons
    const int range = range_.max - range_.min;
    int thumb_height = 18;
    int top = 0;
    if (range + 18 < track) {
        thumb_height = track - range; // one pixel per unit
        top = range_.value + 18;
    } else {
        top = 18 + qRound(double(track - 18) * range_.value / range_.max);
    }
    // The border is placed in the thumb's own coordinates. The remembered capture is then blended
    // under the thumb's inner area at its new place in the bar, so the see-through thumb shows
    // what is behind where it now stands.
    thumb_.set_geometry(QRect(0, top, 17, thumb_height));
    thumb_border_.place(QRect(0, 0, 17, thumb_height));
    thumb_.visible = true;
    thumb_.clear();
    capture_.blend_into(thumb_.image, QRect(1, 1, 15, thumb_height - 2), QPoint(1, top + 1));
    update();
}

void PreviewScrollBar::layout(QSize size) {
    down_.set_geometry(QRect(0, size.height() - 18, 17, 18));
    place_thumb();
}

// pressed refers to the matching flag, so one path serves both buttons. A press sinks a button
// only when the left button alone is down, and DoubleClick is raised as Down. Up releases
// whichever button was pressed.
void PreviewScrollBar::button_mouse(bool up, MouseAction action, const PreviewMouseEvent& args) {
    bool& pressed = up ? up_pressed_ : down_pressed_;
    switch (action) {
    case MouseAction::Down:
    case MouseAction::DoubleClick:
        if (args.buttons == Qt::LeftButton) {
            pressed = true;
            paint_borders();
        }
        raise(MouseAction::Down, args);
        break;
    case MouseAction::Up:
        pressed = false;
        paint_borders();
        raise(action, args);
        break;
    // Only the hovered button's glyph lights; the other goes back to the resting colour.
    case MouseAction::Move:
        if (up)
            set_glyph_colors(arrow_hover_color_, arrow_color_);
        else
            set_glyph_colors(arrow_color_, arrow_hover_color_);
        raise(action, args);
        break;
    // A click moves the value one step within [min, max] and raises value_changed only when the
    // value moved; at a bound nothing changes.
    case MouseAction::Click:
        if (up && range_.min < range_.value) {
            --range_.value;
            place_thumb();
            emit value_changed();
        } else if (!up && range_.value < range_.max) {
            ++range_.value;
            place_thumb();
            emit value_changed();
        }
        raise(action, args);
        break;
    }
}

// A left press stores the pointer's y. On a left drag the offset from it becomes value units one
// for one: anchor 5 and pointer 8 add 3, clamped to max. thumb_moved is raised on every Move,
// dragging or not. Click is neither handled nor raised.
void PreviewScrollBar::thumb_mouse(MouseAction action, const PreviewMouseEvent& args) {
    switch (action) {
    case MouseAction::Down:
    case MouseAction::DoubleClick:
        if (args.buttons == Qt::LeftButton)
            drag_anchor_y_ = args.pos.y();
        raise(MouseAction::Down, args);
        break;
    case MouseAction::Move: {
        set_glyph_colors(arrow_color_, arrow_color_);
        if (args.buttons == Qt::LeftButton) {
            // The anchor stays where the press was: the thumb moves under the pointer, so the
            // next move measures from the anchor in the thumb's new place.
            const int up_by = drag_anchor_y_ - args.pos.y();
            const int down_by = args.pos.y() - drag_anchor_y_;
            if (up_by >= 1) {
                range_.value = std::max(range_.min, range_.value - up_by);
                place_thumb();
                emit value_changed();
            } else if (down_by >= 1) {
                range_.value = std::min(range_.max, range_.value + down_by);
                place_thumb();
                emit value_changed();
            }
        }
        raise(action, args);
        emit thumb_moved();
        break;
    }
    case MouseAction::Up:
        raise(action, args);
        break;
    case MouseAction::Click:
        break;
    }
}

// A glyph counts as part of its button. Anything else is the track, where a DoubleClick is raised
// as Down.
void PreviewScrollBar::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    switch (element) {
    case UpButton:
    case UpGlyph:
        button_mouse(true, action, args);
        break;
    case DownButton:
    case DownGlyph:
        button_mouse(false, action, args);
        break;
    case ThumbElement:
        thumb_mouse(action, args);
        break;
    default: // the track: no paging
        if (action == MouseAction::Move)
            set_glyph_colors(arrow_color_, arrow_color_);
        raise(action == MouseAction::DoubleClick ? MouseAction::Down : action, args);
        break;
    }
}
