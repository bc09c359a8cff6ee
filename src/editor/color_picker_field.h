// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/packed_rgb.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <optional>

// The drawing behind the colour palette, without any widget: the 256x256 colour field drawn
// towards a hue, the hue strip beside it, the channel rounding both use, and how the palette's
// red/green/blue texts become a colour.

inline constexpr int kFieldSize = 256;    // the field is kFieldSize x kFieldSize pixels
inline constexpr int kHueStripWidth = 19; // the hue strip picture is 19 x 256
inline constexpr int kHueStripHeight = 256;

// A computed channel value as a pixel channel: the nearest integer (halves go to the even
// neighbour), then limited to 0..255.
int fade_channel(double value);

// Draws row `y` of `canvas` (Format_RGB32, kFieldSize wide): 256 pixels running from `from` at
// x = 0 to `to` at x = 255. Each channel starts at its start value and adds (end - start) / 255
// once per pixel in double precision. Rows outside the canvas are ignored.
void draw_fade_row(QImage& canvas, int y, Rgb from, Rgb to);

// Draws the whole field towards `hue`: row y fades from the grey (255 - y) to the hue, so the
// top row runs from white to the hue, the bottom row from black to the hue, and the right
// column is the hue itself. `canvas` becomes a kFieldSize x kFieldSize Format_RGB32 picture.
void draw_field(QImage& canvas, Rgb hue);

// The colour of row `y` (0..255) of the hue strip: red at the top, then one channel moves by 6
// per row around the colour circle (magenta between rows 42 and 43, blue at 85, cyan between
// 127 and 128, green at 170, yellow between 212 and 213) back to red at row 255.
Rgb hue_strip_color(int y);
// The 19 x 256 hue strip picture; every column of a row has the row's colour.
QImage hue_strip_picture();

// One channel typed into the palette's red, green or blue box as the colour value it stands for:
// read by its leading number (spaces ignored, text without a number reads as 0), rounded to the
// nearest integer with halves to the even neighbour, and clamped to 0..255 so that no channel
// outside the range can reach a scheme file.
int palette_channel(const QString& text);

// A colour typed as hex: "#RRGGBB", "RRGGBB", "#RGB" or "RGB" in either letter case, blanks
// around it ignored. Nothing for any other text.
std::optional<Rgb> parse_hex_color(const QString& text);
// A colour as "#RRGGBB" in capitals.
QString hex_color_text(PackedRgb color);
