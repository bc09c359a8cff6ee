// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_radio_button.h"

#include "controls/blend.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

PreviewRadioButton::PreviewRadioButton(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 0;
    setFixedHeight(twips_to_pixels(285));
    setMinimumWidth(twips_to_pixels(500));
    caption_.id = CaptionElementId;
    set_caption_text(QStringLiteral("Caption"));
    dot_.id = DotElement;
    dot_.rect = QRect(0, 0, 18, 18);
    add_sub_surface(dot_);
    set_back_color(0x44584C);
    resize(165, 19);
    ensure_layout();
}

void PreviewRadioButton::set_back_color(PackedRgb color) {
    PreviewControl::set_back_color(color);
    dot_.back = color;
    paint_radio();
}

void PreviewRadioButton::capture_background(const SurfaceRef& source, int x, int y, int amount) {
    repaint_elements();
    PreviewControl::capture_background(source, x, y, amount);
}

void PreviewRadioButton::set_circle_color(PackedRgb color) {
    circle_color_ = color;
    paint_radio();
}

void PreviewRadioButton::set_checked_color(PackedRgb color) {
    checked_color_ = color;
    paint_radio();
}

void PreviewRadioButton::set_unchecked_color(PackedRgb color) {
    unchecked_color_ = color;
    paint_radio();
}

void PreviewRadioButton::set_hover_color(PackedRgb color) {
    hover_color_ = color;
    paint_radio();
}

void PreviewRadioButton::border_colors_changed() {
    paint_radio();
}

void PreviewRadioButton::set_checked(bool on) {
    value_ = on;
    paint_radio();
}

void PreviewRadioButton::show_hover() {
    // Hover recolours only the caption of an unchecked button, and repaints only when the colour
    // actually changes; paint_radio sets the normal colour back.
    if (!value_ && caption_.color != hover_color_) {
        caption_.color = hover_color_;
        update();
    }
}

void PreviewRadioButton::paint_radio() {
    // The caption colour follows the checked state; the dot area is only marked here and redrawn
    // later by repaint_elements.
    caption_.color = value_ ? checked_color_ : unchecked_color_;
    dot_pending_ = true;
    update();
}

const QImage& PreviewRadioButton::dot_area() const {
    surface(); // settles pending drawing
    return dot_.image;
}

namespace {

// The radio's shapes in its 18 x 18 dot area, drawn once: which pixels the circle's fill, the
// dark and the light arc and the dot cover. Every repaint colours the same pixels.
enum RadioPixel : uint8_t { Outside, Fill, DarkArc, LightArc };

struct RadioShapes {
    std::array<uint8_t, 18 * 18> ring{};
    std::array<bool, 18 * 18> dot{};

    RadioShapes() {
        // Each shape is drawn in its own red value, 1 to 4, on black, so reading the red channel
        // back labels each pixel; 1 to 3 match RadioPixel.
        const QColor fill(1, 0, 0), dark(2, 0, 0), light(3, 0, 0), dot_colour(4, 0, 0);
        QImage image(18, 18, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            const QRectF circle(3, 3, 12, 12); // radius 6 around (9, 9)
            painter.setPen(fill);
            painter.setBrush(fill);
            painter.drawEllipse(circle);
            // Arcs in 1/16 degree, counter-clockwise from the positive x axis: the dark one from
            // 0.5 to 4 radians, the light one from 4 radians round to 0.5.
            auto sixteenths = [](double radians) {
                return int(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
            };
            painter.setBrush(Qt::NoBrush);
            painter.setPen(dark);
            // 0.5 rad is about 28.6 degrees, or 458 sixteenths; the dark span of 3.5 rad runs
            // counter-clockwise over the top to the lower left, ending at 4 rad.
            painter.drawArc(circle, sixteenths(0.5), sixteenths(4.0 - 0.5));
            painter.setPen(light);
            // The span 2π - 3.5, about 2.78 rad, ends at 0.5 rad plus a full turn, so the light
            // arc closes the ring where the dark one starts.
            painter.drawArc(circle, sixteenths(4.0), sixteenths(2.0 * std::numbers::pi - 3.5));
        }
        QImage dot_image(18, 18, QImage::Format_RGB32);
        dot_image.fill(Qt::black);
        {
            QPainter painter(&dot_image);
            painter.setPen(dot_colour);
            painter.setBrush(dot_colour);
            painter.drawEllipse(QRectF(6, 6, 6, 6)); // radius 3 around (9, 9)
        }
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                // No antialiasing hint is set, so each pixel holds exactly one code, and the ring
                // values index RadioPixel and the colours table directly.
                ring[y * 18 + x] = uint8_t(qRed(image.pixel(x, y)));
                dot[y * 18 + x] = qRed(dot_image.pixel(x, y)) == 4;
            }
    }
};

const RadioShapes& radio_shapes() {
    // Built once on first call and shared by every radio button.
    static const RadioShapes shapes;
    return shapes;
}

} // namespace

void PreviewRadioButton::repaint_elements() {
    if (!dot_pending_)
        return;
    dot_pending_ = false;
    dot_.clear();
    const QImage& surface = body();
    // The dot area starts as a copy of the body's top-left 18 x 18, so pixels outside the shapes
    // show what lies behind the radio.
    blend_constant_alpha(surface, QPoint(0, 0), dot_.image, QRect(0, 0, 18, 18), 255);

    const RadioShapes& shapes = radio_shapes();
    // Indexed by RadioPixel: the circle colour for Fill and the border dark and bright colours for
    // the arcs; the Outside entry is unused, because those pixels are skipped.
    const QRgb colours[4] = {0, to_qcolor(circle_color_).rgb(), to_qcolor(border_dark()).rgb(),
                             to_qcolor(border_bright()).rgb()};
    const QRgb dot = to_qcolor(checked_color_).rgb();
    for (int y = 0; y < 18; ++y) {
        auto* line = reinterpret_cast<QRgb*>(dot_.image.scanLine(y));
        for (int x = 0; x < 18; ++x) {
            const int i = y * 18 + x;
            // When checked, the dot overrides the ring and takes the checked colour, the same
            // colour the caption gets.
            if (value_ && shapes.dot[i])
                line[x] = dot;
            else if (shapes.ring[i] != Outside)
                line[x] = colours[shapes.ring[i]];
        }
    }
}

void PreviewRadioButton::layout(QSize size) {
    // The caption starts 28 pixels in, past the 18-pixel dot area; its shadow sits one pixel to
    // the right.
    caption_.rect = QRect(28, caption_.rect.top(), size.width(), 16);
    shadow_.rect = QRect(29, shadow_.rect.top(), size.width(), 18);
    layout_caption(caption_, &shadow_, size.height());
    paint_radio();
}

void PreviewRadioButton::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    if (action == MouseAction::Click) {
        // A click on any element toggles the button, so a checked radio unchecks too, and the
        // click is raised whatever the element.
        set_checked(!value_);
        raise(action, args);
        return;
    }
    if (element == CaptionElementId)
        raise(action, args);
}
