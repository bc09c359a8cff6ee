// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/packed_rgb.h"

#include <QList>

// The colours last chosen with Ok in the palette, newest first, kept across runs in the player's
// settings (QSettings, not config.dat).
inline constexpr int kRecentColorCount = 8;

// The remembered colours, newest first; at most kRecentColorCount.
QList<PackedRgb> recent_colors();
// Puts `color` first; a colour already in the row moves to the front instead of repeating, and
// the oldest beyond kRecentColorCount is forgotten.
void remember_recent_color(PackedRgb color);
