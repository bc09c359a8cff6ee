/*
 * Holds program-wide image state in function-local statics, the current bitmap and a 256-entry
 * palette, each built on first use and reached only through the accessors. The twips conversions
 * ask the primary screen for its logical DPI on every call, falling back to 96 when there is no
 * GUI application, no screen, or a non-positive value. `draw` ties both together: it sizes a
 * `PictureBox` from the image size, grows it by its border, then paints the part of the current
 * bitmap the image size covers onto the box's whole surface.
 */
#include "images/cbitmap.h"

#include "images/picture_box.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace CBitmap {

namespace {

// A function-local static is constructed on its first call, so its use does not depend on the
// order in which other files' statics start.
QImage& current_bitmap() {
    static QImage image;
    return image;
}

std::array<QRgb, 256>& palette_store() {
    // The initialising lambda runs once; every entry is black until `load_palette` fills it.
    static std::array<QRgb, 256> entries = [] {
        std::array<QRgb, 256> black;
        black.fill(qRgb(0, 0, 0));
        return black;
    }();
    return entries;
}

int twips_per_pixel(bool horizontal) {
    qreal dpi = 96;
    // Without a `QGuiApplication` (a core-only program) there is no screen to ask, so the 96 dpi
    // default stays.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    }
    if (dpi <= 0)
        dpi = 96;
    // 1440 twips per inch: 96 dpi gives 15, 120 dpi gives 12 and 144 dpi gives 10; the floor of 1
    // keeps the divisor nonzero above 2880 dpi.
    return std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
}

int divide_rounded(int twips, int per_pixel) {
    // `lround` rounds halves away from zero: 22 twips at 15 per pixel is 1.47 and gives 1, while
    // 23 gives 1.53 and so 2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / per_pixel));
}

} // namespace

const QImage& current() {
    return current_bitmap();
}

void set_current(QImage image) {
    current_bitmap() = std::move(image);
}

void release_current() {
    current_bitmap() = QImage();
}

const std::array<QRgb, 256>& palette() {
    return palette_store();
}

void load_palette(std::span<const QRgb> colours) {
    auto& entries = palette_store();
    // Reset first, so entries past a shorter list are black rather than left over from the
    // previous palette.
    entries.fill(qRgb(0, 0, 0));
    const std::size_t n = std::min(colours.size(), entries.size());
    for (std::size_t i = 0; i < n; ++i)
        entries[i] = colours[i] | 0xFF000000u;
}

int twips_per_pixel_x() {
    return twips_per_pixel(true);
}

int twips_per_pixel_y() {
    return twips_per_pixel(false);
}

QSize pixels_to_twips(QSize pixels) {
    return QSize(pixels.width() * twips_per_pixel_x(), pixels.height() * twips_per_pixel_y());
}

QSize twips_to_pixels(QSize twips) {
    return QSize(divide_rounded(twips.width(), twips_per_pixel_x()),
                 divide_rounded(twips.height(), twips_per_pixel_y()));
}

void draw(PictureBox& target, QSize image_size, bool autoscale) {
    // Cleared before any resizing, so a target that ends up with nothing drawn shows only its back
    // colour.
    target.clear();
    if (autoscale)
        target.set_outer_size(twips_to_pixels(pixels_to_twips(image_size)));
    // A border of 2 adds 4 to each dimension, so the area inside the border is the outer size set
    // just before.
    if (target.border_width() > 0) {
        const int extra = 2 * target.border_width();
        target.set_outer_size(target.size() + QSize(extra, extra));
    }

    const QImage& bitmap = current();
    QImage& surface = target.surface();
    // Without a bitmap, an image size or a surface nothing is painted, and the target stays
    // cleared.
    if (!bitmap.isNull() && !image_size.isEmpty() && !surface.isNull()) {
        // The source is the reader's image size; a later, smaller decode by another reader
        // leaves part of that rectangle outside the bitmap, and only the part inside is drawn.
        const QRect source = QRect(QPoint(0, 0), image_size) & bitmap.rect();
        // The factors map `image_size` onto the whole surface: a 400x300 surface with an 800x600
        // image size gives 0.5, and a source cut to 640x480 then lands in a 320x240 destination.
        const double sx = static_cast<double>(surface.width()) / image_size.width();
        const double sy = static_cast<double>(surface.height()) / image_size.height();
        const QRect dest(0, 0, static_cast<int>(std::lround(source.width() * sx)),
                         static_cast<int>(std::lround(source.height() * sy)));
        QPainter painter(&surface);
        // Source mode replaces the surface pixels outright instead of blending with the cleared
        // colour.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // When no scaling is needed, the region is copied pixel for pixel without resampling.
        if (dest.size() == source.size())
            painter.drawImage(QPoint(0, 0), bitmap, source);
        else
            painter.drawImage(dest, bitmap, source);
    }
    // Schedules a repaint so the target shows the new surface.
    target.update();
}

} // namespace CBitmap
