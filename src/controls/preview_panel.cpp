// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_panel.h"

#include "controls/blend.h"

#include <QPainter>

namespace {

// The built-in icon until the window gives the game's own: a light ring on a dark disc.
QImage default_icon() {
    QImage icon(16, 16, QImage::Format_RGB32);
    // Fixed at 16 x 16 to match icon_.rect; RGB32 has no alpha, so every pixel is opaque.
    icon.fill(QColor(76, 88, 68));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(216, 222, 211), 2));
    painter.setBrush(QColor(62, 70, 55));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    painter.setBrush(QColor(196, 181, 80));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(6, 6, 4, 4));
    return icon;
}

} // namespace

PreviewPanel::PreviewPanel(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 1;
    caption_.id = TitleElement;
    caption_.color = 0xFFFFFF;
    set_caption_text(QStringLiteral("Title"));
    add_border(border_);

    icon_.id = IconElement;
    icon_.rect = QRect(9, 10, 16, 16);
    icon_.image = default_icon();
    add_sub_surface(icon_);

    close_box_.id = CloseBoxElement;
    close_box_.rect = QRect(0, 8, 18, 18);
    // The close border is placed in the close box's own coordinates, 0 to 18, not the panel's.
    close_border_.place(QRect(0, 0, 18, 18));
    // The box draws these border lines and the glyph caption through pointers to this panel's own
    // members.
    close_box_.lines = {&close_border_.top, &close_border_.left, &close_border_.bottom, &close_border_.right};
    close_glyph_.id = CloseGlyphElement;
    close_glyph_.kind = CaptionElement::Kind::MarlettGlyph;
    close_glyph_.text = QStringLiteral("r");
    close_glyph_.rect = QRect(2, 2, 14, 14);
    close_glyph_.color = 0x809188;
    close_glyph_.follows_font = false;
    close_box_.captions = {&close_glyph_};
    add_sub_surface(close_box_);

    set_back_color(0x44584C);
    paint_borders();
    resize(516, 490);
    ensure_layout();
}

void PreviewPanel::set_back_color(PackedRgb color) {
    PreviewControl::set_back_color(color);
    close_box_.back = color;
    // The close box keeps its own back colour and is cleared to it here; capture_background later
    // blends over this cleared box.
    close_box_.clear();
    update();
}

void PreviewPanel::set_fore_color(PackedRgb color) {
    caption_.color = color;
    update();
}

void PreviewPanel::border_colors_changed() {
    paint_borders();
}

void PreviewPanel::paint_borders() {
    border_.set_colors(border_bright(), border_dark());
    // While pressed, the close box swaps its colours and shows sunken; on release it is raised
    // again.
    if (close_pressed_)
        close_border_.set_colors(border_dark(), border_bright());
    else
        close_border_.set_colors(border_bright(), border_dark());
    update();
}

void PreviewPanel::show_icon(bool shown) {
    icon_.visible = shown;
    update();
}

void PreviewPanel::show_close_box(bool shown) {
    close_box_.visible = shown;
    update();
}

void PreviewPanel::layout(QSize size) {
    border_.place(QRect(QPoint(), size));
    // The close box keeps its y of 8 and moves to 26 pixels from the right: a 516-wide panel puts
    // it at x 490, and its 18 pixels end 8 short of the edge.
    close_box_.rect.moveLeft(size.width() - 26);
    // The title box runs from x 30 to 25 pixels short of the right edge; the shadow is the same
    // box one pixel down and right.
    caption_.rect = QRect(30, 9, size.width() - 55, 18);
    shadow_.rect = QRect(31, 10, size.width() - 55, 18);
}

void PreviewPanel::capture_background(const SurfaceRef& source, int x, int y, int amount) {
    capture_body(source, x, y, amount, 1);
    // The close box is cleared by set_back_color only; the capture blends over what it shows.
    if (const QImage* picture = source.image())
        blend_constant_alpha(*picture, QPoint(x, y) + close_box_.rect.topLeft(), close_box_.image,
                             QRect(1, 1, 16, 16), amount);
    update();
}

void PreviewPanel::set_icon(const SurfaceRef& source) {
    if (const QImage* picture = source.image())
        blend_constant_alpha(*picture, QPoint(0, 0), icon_.image, QRect(0, 0, 16, 16), 255);
    update();
}

void PreviewPanel::copy_to_body(const SurfaceRef& source) {
    ensure_layout();
    if (const QImage* picture = source.image()) {
        QImage& surface = body();
        blend_constant_alpha(*picture, QPoint(0, 0), surface, surface.rect(), 255);
    }
    update();
}

void PreviewPanel::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    switch (element) {
    case kBody:
        raise(action, args);
        break;
    case TitleElement:
        if (action == MouseAction::Down)
            emit title_pressed(args);
        else if (action == MouseAction::Click || action == MouseAction::DoubleClick)
            raise(action, args); // clicks on the title are the panel's
        break;
    case IconElement:
        if (action == MouseAction::Down)
            emit icon_pressed(args);
        break;
    case CloseBoxElement:
    case CloseGlyphElement:
        // Only a press or release whose buttons equal exactly the left button changes the pressed
        // look; the click branch does not check buttons.
        if (action == MouseAction::Down && args.buttons == Qt::LeftButton) {
            close_pressed_ = true;
            paint_borders();
        } else if (action == MouseAction::Up && args.buttons == Qt::LeftButton) {
            close_pressed_ = false;
            paint_borders();
        } else if (action == MouseAction::Click) {
            emit close_clicked();
        }
        break;
    default:
        break;
    }
}
