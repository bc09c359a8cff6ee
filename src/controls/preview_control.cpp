// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_control.h"

#include "controls/blend.h"
#include "controls/glyphs.h"
#include "controls/text_metrics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include <cmath>

// ---- surface references -------------------------------------------------------------------------

const QImage* SurfaceRef::image() const {
    // QPointer turns null once the owner is destroyed, so a stale control pointer or picture
    // pointer is never read.
    if (owner_.isNull())
        return nullptr;
    // A control's surface is fetched through surface(), so its pending layout, clearing and
    // repaints are done before a capture reads it.
    if (control_)
        return &control_->surface();
    return image_;
}

// ---- elements ----------------------------------------------------------------------------------

void Border3D::place(const QRect& e) {
    // For a 95x20 element at the origin: top (0,0,95,1), left (0,0,1,19), bottom (0,19,95,1),
    // right (94,right_from_y,1,19-right_from_y). std::max keeps heights at zero for an element of
    // height 0.
    const int w = e.width(), h = e.height();
    top.rect = QRect(e.left(), e.top(), w, 1);
    left.rect = QRect(e.left(), e.top(), 1, std::max(0, h - 1));
    bottom.rect = QRect(e.left(), e.top() + h - 1, w, 1);
    right.rect = QRect(e.left() + w - 1, e.top() + right_from_y, 1, std::max(0, h - 1 - right_from_y));
}

void Border3D::set_colors(PackedRgb top_left, PackedRgb bottom_right) {
    top.color = left.color = top_left;
    bottom.color = right.color = bottom_right;
}

void Border3D::set_visible(bool visible) {
    top.visible = left.visible = bottom.visible = right.visible = visible;
}

void SubSurface::clear() {
    // The image is reallocated only when the rectangle's size changed. A negative size is clamped
    // to zero, which gives a null image.
    if (image.size() != rect.size())
        image = QImage(rect.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    image.fill(to_qcolor(back));
}

void SubSurface::set_geometry(const QRect& new_rect) {
    if (new_rect.size() != image.size()) {
        // Drawing with CompositionMode_Source copies the old pixels unblended. When shrinking, the
        // part that no longer fits is cut off.
        QImage resized(new_rect.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        resized.fill(to_qcolor(back));
        if (!image.isNull() && !resized.isNull()) {
            QPainter painter(&resized);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, image);
        }
        image = resized;
    }
    rect = new_rect;
}

void SubSurface::capture(const SurfaceRef& source, QPoint from, int amount, int inset) {
    // Clearing first leaves an inset-wide frame in the back colour. For a 20x20 sub-surface with
    // inset 1, the blend fills (1,1,18,18).
    clear();
    if (const QImage* src = source.image())
        blend_constant_alpha(*src, from, image,
                             QRect(inset, inset, rect.width() - 2 * inset, rect.height() - 2 * inset),
                             amount);
}

// ---- PreviewControl ------------------------------------------------------------------------------

PreviewControl::PreviewControl(QWidget* parent) : QWidget(parent) {
    // Mouse tracking delivers moves without a button held, which hover effects need. The paint
    // event covers every pixel with the surface or the back colour, so Qt need not erase first.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RememberedCapture::blend_into(QImage& target, const QRect& target_rect, QPoint offset) const {
    if (const QImage* image = source.image())
        blend_constant_alpha(*image, at + offset, target, target_rect, amount);
}

void PreviewControl::set_border_colors(PackedRgb bright, PackedRgb dark) {
    border_bright_ = bright;
    border_dark_ = dark;
    border_colors_changed();
}

void PreviewControl::set_back_color(PackedRgb color) {
    back_ = color;
    clear_body();
}

SurfaceRef PreviewControl::surface_ref() const {
    // Setting control_ makes image() go through surface(), not the raw pointer, so the source is
    // always up to date when it is read.
    SurfaceRef handle(this, &surface_);
    handle.control_ = this;
    return handle;
}

void PreviewControl::capture_background(const SurfaceRef& source, int x, int y, int amount) {
    capture_body(source, x, y, amount, inset_);
}

const QImage& PreviewControl::surface() const {
    // These methods are const for callers, but laying out and flushing pending work change the
    // control's state.
    auto* self = const_cast<PreviewControl*>(this);
    self->ensure_layout();
    flush();
    return self->body();
}

void PreviewControl::flush() const {
    auto* self = const_cast<PreviewControl*>(this);
    if (repaint_pending_) {
        // The flag is cleared before repaint_surface runs, so each request is served at most once.
        // repaint_elements, by contrast, runs on every flush.
        self->repaint_pending_ = false;
        self->repaint_surface();
    }
    self->repaint_elements();
}

QImage& PreviewControl::body() {
    if (clear_pending_) {
        clear_pending_ = false;
        make_surface();
        surface_.fill(to_qcolor(back_));
    }
    return surface_;
}

void PreviewControl::make_surface() {
    // laid_out_size_ is (-1,-1) until the first layout, so it is clamped to an empty size here.
    const QSize size = laid_out_size_.expandedTo(QSize(0, 0));
    if (surface_.size() != size)
        surface_ = QImage(size, QImage::Format_RGB32);
}

void PreviewControl::clear_body() {
    clear_pending_ = true;
    update();
}

void PreviewControl::capture_body(const SurfaceRef& source, int x, int y, int amount, int inset) {
    ensure_layout();
    // The capture rewrites the whole surface, so a pending clear or repaint would only be
    // overwritten and both are dropped. For 95x20 with inset 1, the blend covers (1,1,93,18).
    clear_pending_ = false;
    repaint_pending_ = false;
    make_surface();
    surface_.fill(to_qcolor(back_));
    if (const QImage* picture = source.image()) {
        blend_constant_alpha(*picture, QPoint(x, y), surface_,
                             QRect(inset, inset, surface_.width() - 2 * inset, surface_.height() - 2 * inset),
                             amount);
    }
    update();
}

void PreviewControl::request_repaint() {
    repaint_pending_ = true;
    update();
}

void PreviewControl::add_border(Border3D& border) {
    add_line(border.top);
    add_line(border.left);
    add_line(border.bottom);
    add_line(border.right);
}

void PreviewControl::add_caption(CaptionElement& caption) {
    // Only text captions take the control's font here. Marlett glyphs keep the font they were
    // given.
    if (caption.kind == CaptionElement::Kind::Text && caption.follows_font)
        caption.font = font();
    captions_.push_back(&caption);
}

void PreviewControl::ensure_layout() {
    // QWidget::resize below can deliver a resizeEvent, which calls back into this method; the flag
    // stops that nested call.
    if (in_layout_)
        return;
    in_layout_ = true;
    const QSize wanted = snapped_size(size());
    if (wanted != size())
        QWidget::resize(wanted); // Qt's minimum and maximum sizes apply here too
    // Comparing with the last laid-out size, not the surface, runs layout() once per size change,
    // even while the surface is not yet made.
    if (size() != laid_out_size_) {
        laid_out_size_ = size();
        if (clear_pending_) {
            // A surface all in the back colour is made at its first use (body()); one of the old
            // size is dropped now.
            if (surface_.size() != size())
                surface_ = QImage();
        } else if (surface_.size() != size()) {
            // The old pixels keep their top-left place, and any newly added area is filled with
            // the back colour.
            QImage resized(size(), QImage::Format_RGB32);
            resized.fill(to_qcolor(back_));
            if (!surface_.isNull()) {
                QPainter painter(&resized);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(0, 0, surface_);
            }
            surface_ = resized;
        }
        // layout() receives the size already snapped and bounded by Qt's minimum and maximum.
        layout(size());
        update();
    }
    in_layout_ = false;
}

void PreviewControl::resize(const QSize& size) {
    QWidget::resize(size);
    ensure_layout();
}

void PreviewControl::setGeometry(const QRect& rect) {
    QWidget::setGeometry(rect);
    ensure_layout();
}

void PreviewControl::layout_caption(CaptionElement& caption, CaptionElement* shadow, int height) {
    const int text_height = text_metrics(caption.font).height();
    if (height > caption.rect.height()) {
        // Worked example: height 20 and T = 15 give floor(10 - 7.5) = 2 for the caption and 3 for
        // the shadow. With a surface no higher than the element, the caption keeps its top.
        const int top = int(std::floor(height / 2.0 - text_height / 2.0));
        caption.rect.moveTop(top);
        if (shadow)
            shadow->rect.moveTop(top + 1);
    }
}

void PreviewControl::draw_caption(QPainter& painter, const CaptionElement& caption, QPoint offset) {
    const QRect rect = caption.rect.translated(offset);
    // The offset is the sub-surface's top-left corner, or (0,0) for the control's own captions.
    if (!caption.visible || rect.isEmpty())
        return;
    const QColor color = to_qcolor(caption.color);
    if (caption.kind == CaptionElement::Kind::MarlettGlyph) {
        // Only the first character is drawn as a glyph.
        if (!caption.text.isEmpty())
            draw_marlett_glyph(painter, rect, caption.text.at(0), color);
        return;
    }
    if (caption.text.isEmpty())
        return;
    painter.save();
    // IntersectClip keeps the clip the caller already set, such as a sub-surface's rectangle.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(caption.font);
    painter.setPen(color);
    // The text's cell starts at the element's top: the baseline lies one ascent below it.
    const int baseline = rect.top() + text_metrics(caption.font).ascent;
    int x = rect.left();
    if (caption.alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
        const int width = QFontMetrics(caption.font).horizontalAdvance(caption.text);
        // For a rectangle at x = 2 that is 73 wide, with text 40 wide: right alignment gives 2 +
        // 73 - 40 = 35, and centring gives 2 + 33 / 2 = 18.
        x = (caption.alignment & Qt::AlignRight) ? rect.right() + 1 - width
                                                 : rect.left() + (rect.width() - width) / 2;
    }
    painter.drawText(QPoint(x, baseline), caption.text);
    painter.restore();
}

void PreviewControl::paintEvent(QPaintEvent*) {
    ensure_layout();
    // Flushing before reading clear_pending_ lets a repaint_surface that draws through body() make
    // the surface first.
    flush();
    QPainter painter(this);
    // A surface all in the back colour is painted as such, without making it.
    if (clear_pending_)
        painter.fillRect(QRect(QPoint(0, 0), laid_out_size_), QColor(to_qcolor(back_).rgb()));
    else
        painter.drawImage(0, 0, surface_);
    // Paint order: border lines, then sub-surfaces, then captions, so each later kind covers the
    // earlier ones.
    for (const BorderLine* line : lines_)
        if (line->visible)
            painter.fillRect(line->rect, to_qcolor(line->color));
    for (const SubSurface* sub : subs_) {
        if (!sub->visible || sub->rect.isEmpty())
            continue;
        painter.save();
        // Clipping keeps a sub-surface's image, lines and captions inside its rectangle. Its lines
        // use its own coordinates and are shifted by its top-left corner.
        painter.setClipRect(sub->rect);
        painter.drawImage(sub->rect.topLeft(), sub->image);
        for (const BorderLine* line : sub->lines)
            if (line->visible)
                painter.fillRect(line->rect.translated(sub->rect.topLeft()), to_qcolor(line->color));
        for (const CaptionElement* caption : sub->captions)
            draw_caption(painter, *caption, sub->rect.topLeft());
        painter.restore();
    }
    for (const CaptionElement* caption : captions_)
        draw_caption(painter, *caption, QPoint());
}

void PreviewControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Sizes set from outside, for example by a Qt layout, go through the same snapping and layout
    // as resize().
    ensure_layout();
}

void PreviewControl::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    // Captions that follow the font, including those inside sub-surfaces, take the new font before
    // the layout and fonts_changed run, so both see the current metrics.
    for (CaptionElement* caption : captions_)
        if (caption->kind == CaptionElement::Kind::Text && caption->follows_font)
            caption->font = font();
    for (SubSurface* sub : subs_)
        for (CaptionElement* caption : sub->captions)
            if (caption->kind == CaptionElement::Kind::Text && caption->follows_font)
                caption->font = font();
    ensure_layout();
    fonts_changed();
    update();
}

// ---- mouse routing -------------------------------------------------------------------------------

PreviewControl::Hit PreviewControl::hit_test(QPoint pos) const {
    // The search goes backwards because later elements paint on top. Captions are tested before
    // sub-surfaces because they paint after them. A caption with takes_mouse false, like the
    // shadow, lets the pointer through.
    for (auto it = captions_.rbegin(); it != captions_.rend(); ++it) {
        const CaptionElement* caption = *it;
        if (caption->visible && caption->takes_mouse && caption->rect.contains(pos))
            return {caption->id, caption->rect.topLeft()};
    }
    for (auto it = subs_.rbegin(); it != subs_.rend(); ++it) {
        const SubSurface* sub = *it;
        // Mouse::None makes the sub-surface transparent to the pointer, so elements beneath it can
        // still be hit.
        if (!sub->visible || sub->mouse == SubSurface::Mouse::None || !sub->rect.contains(pos))
            continue;
        // ToBody hands the whole area to the body, including the sub-surface's captions.
        if (sub->mouse == SubSurface::Mouse::ToBody)
            return {kBody, QPoint()};
        const QPoint inner = pos - sub->rect.topLeft();
        for (auto c = sub->captions.rbegin(); c != sub->captions.rend(); ++c)
            if ((*c)->visible && (*c)->takes_mouse && (*c)->rect.contains(inner))
                return {(*c)->id, sub->rect.topLeft() + (*c)->rect.topLeft()};
        // Inside the sub-surface but on none of its captions, the hit goes to the sub-surface's
        // own id.
        return {sub->id, sub->rect.topLeft()};
    }
    return {kBody, QPoint()};
}

QRect PreviewControl::element_rect(int element) const {
    const_cast<PreviewControl*>(this)->ensure_layout();
    // The body is checked first, so a caption still carrying id 0, like the shadow, never answers
    // for it. Otherwise the first element registered with a given id wins, and an unknown id gives
    // an empty rectangle.
    if (element == kBody)
        return rect();
    for (const CaptionElement* caption : captions_)
        if (caption->id == element)
            return caption->rect;
    for (const SubSurface* sub : subs_) {
        if (sub->id == element)
            return sub->rect;
        for (const CaptionElement* caption : sub->captions)
            if (caption->id == element)
                return caption->rect.translated(sub->rect.topLeft());
    }
    return QRect();
}

QPoint PreviewControl::element_origin(int element) const {
    return element == kBody ? QPoint() : element_rect(element).topLeft();
}

PreviewMouseEvent PreviewControl::args_for(const QMouseEvent* event, int element,
                                           Qt::MouseButtons buttons) const {
    PreviewMouseEvent args;
    args.buttons = buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    args.modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const QPointF local = event->position() - QPointF(element_origin(element));
    // floor rather than truncation keeps positions left of or above the element negative: -0.5
    // becomes -1, not 0.
    args.pos = QPoint(int(std::floor(local.x())), int(std::floor(local.y())));
    return args;
}

void PreviewControl::press(QMouseEvent* event, bool double_click) {
    ensure_layout();
    // A press with no other button held starts a new capture, also when the release of the last
    // press never arrived (a dialog or message opened by that press held the window meanwhile).
    const bool first_button = (event->buttons() & ~event->button()) == Qt::NoButton;
    // With a capture running and another button already held, the element and the double flag from
    // the first press are kept.
    if (captured_element_ < 0 || first_button) {
        captured_element_ = hit_test(event->position().toPoint()).element;
        press_was_double_ = double_click && takes_double_click(captured_element_);
    }
    // The reported buttons are only the one that changed. The position is relative to the captured
    // element, even when the pointer has left it.
    const PreviewMouseEvent args = args_for(event, captured_element_, event->button());
    on_mouse(press_was_double_ ? MouseAction::DoubleClick : MouseAction::Down, captured_element_, args);
}

void PreviewControl::mousePressEvent(QMouseEvent* event) {
    press(event, false);
}

void PreviewControl::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event, true);
}

void PreviewControl::mouseMoveEvent(QMouseEvent* event) {
    ensure_layout();
    // While a button is held the element that got the press receives every move.
    const int element =
        captured_element_ >= 0 ? captured_element_ : hit_test(event->position().toPoint()).element;
    on_mouse(MouseAction::Move, element, args_for(event, element, event->buttons()));
}

void PreviewControl::mouseReleaseEvent(QMouseEvent* event) {
    ensure_layout();
    // A release goes to the element that got the press, if any; otherwise to the element under the
    // pointer.
    const int element =
        captured_element_ >= 0 ? captured_element_ : hit_test(event->position().toPoint()).element;
    // The capture ends only when no left, right or middle button remains held.
    const bool all_released = (event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) == 0;
    // The double flag is read before it is reset, so the release that ends a double click raises
    // no Click.
    const bool was_double = press_was_double_;
    if (all_released) {
        captured_element_ = -1;
        press_was_double_ = false;
    }
    const PreviewMouseEvent args = args_for(event, element, event->button());
    // Up is raised after the capture has ended, so a handler that opens a dialog leaves no capture
    // stuck behind it.
    on_mouse(MouseAction::Up, element, args);
    // A click: the left button went down and up on the same element.
    if (event->button() == Qt::LeftButton && !was_double) {
        // The pointer must still be inside the element's current rectangle. An element with an
        // empty rectangle therefore never gets a Click.
        const QRect bounds = element == kBody ? rect() : element_rect(element);
        if (bounds.contains(event->position().toPoint()))
            on_mouse(MouseAction::Click, element, args);
    }
}

void PreviewControl::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    // By default only body actions become signals. Actions on an element are dropped unless a
    // subclass routes them.
    if (element == kBody)
        raise(action, args);
}

void PreviewControl::raise(MouseAction action, const PreviewMouseEvent& args) {
    switch (action) {
    case MouseAction::Down:
        emit pressed(args);
        break;
    case MouseAction::Move:
        emit moved(args);
        break;
    case MouseAction::Up:
        emit released(args);
        break;
    // Click and DoubleClick carry no event data, unlike the other three signals.
    case MouseAction::Click:
        emit clicked();
        break;
    case MouseAction::DoubleClick:
        emit double_clicked();
        break;
    }
}

// ---- CaptionedControl ----------------------------------------------------------------------------

CaptionedControl::CaptionedControl(QWidget* parent) : PreviewControl(parent) {
    // The shadow starts hidden and ignores the mouse. Registering it before the caption makes it
    // paint beneath the caption.
    shadow_.color = 0x000000;
    shadow_.visible = false;
    shadow_.takes_mouse = false;
    add_caption(shadow_);
    add_caption(caption_);
}

void CaptionedControl::set_caption(const QString& text) {
    set_caption_text(text);
    // Unlike set_caption_text, this runs layout() at the current size, so a subclass can place the
    // new text at once.
    layout(size());
}

void CaptionedControl::set_drop_shadow(bool on) {
    shadow_.visible = on;
    update();
}

void CaptionedControl::set_caption_text(const QString& text) {
    caption_.text = text;
    shadow_.text = text;
    update();
}
