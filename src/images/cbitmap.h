#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

#include <array>
#include <span>

class PictureBox;

// The program-wide current bitmap: the last image any TGA reader decoded, drawn by every
// draw. Also the 256-entry palette of colour-mapped images and pixel/twips conversion.
namespace CBitmap {

// The current bitmap (Format_RGB32, rows top to bottom); a null image before the first decode.
const QImage& current();
// Replaces the current bitmap; the one replaced is released.
void set_current(QImage image);
// Drops the current bitmap (as at program start).
void release_current();

// The palette of the last colour-mapped image; entries not loaded are black.
const std::array<QRgb, 256>& palette();
// Loads the palette from red-green-blue values in order; entries past the list are black.
void load_palette(std::span<const QRgb> colours);

// Twips per pixel of the primary screen (15 on a 96-dpi screen).
int twips_per_pixel_x();
int twips_per_pixel_y();
QSize pixels_to_twips(QSize pixels);
// Divides by twips per pixel, rounded to the nearest pixel.
QSize twips_to_pixels(QSize twips);

// Draws the current bitmap onto `target`: clears it to its back colour; with `autoscale` gives
// it an outer size of `image_size`; grows a bordered target by its border so the inner area
// is the outer size it had; then copies `image_size` pixels of the current bitmap from its
// top-left corner onto the whole inner area, stretched when the sizes differ.
void draw(PictureBox& target, QSize image_size, bool autoscale);

} // namespace CBitmap
