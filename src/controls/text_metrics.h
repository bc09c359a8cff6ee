// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// Line metrics as the game's menus measure text: the height of a line is the font's Windows
// ascent plus descent (the OS/2 table's usWinAscent and usWinDescent at the font's pixel size),
// which is what the captions are centred with and what a list row is made of. Tahoma at 8.25
// points gives 13 (11 + 2), at 9.75 points 16 (13 + 3). Fonts without those figures use Qt's own.
struct TextMetrics {
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};

TextMetrics text_metrics(const QFont& font);
