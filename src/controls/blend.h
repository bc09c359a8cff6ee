// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// Constant-alpha blending as the game's menus do it: every pixel of the target rectangle ends as
// source * amount / 255 + target * (255 - amount) / 255 (no per-pixel alpha), exact to +-1 per
// channel. Sources and targets are Format_RGB32 or Format_ARGB32_Premultiplied images.

// Blends the rectangle of `source` that starts at `from` and has the size of `to` into `to` of
// `target`. Parts of either rectangle outside its image are left out; `amount` 0 changes
// nothing, 255 copies, values outside 0..255 are taken as the nearest end.
void blend_constant_alpha(const QImage& source, QPoint from, QImage& target, const QRect& to, int amount);

// The mock-up menus' background: clears `target` to `back`, then blends the source rectangle at
// (left, top) of size (width - 2 * inset) x (height - 2 * inset) into `target` at (inset, inset).
void blend_backdrop(const QImage& source, QImage& target, const QColor& back, int left, int top, int amount,
                    int inset);
