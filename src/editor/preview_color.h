// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/packed_rgb.h"
#include "scheme/scheme_model.h"

#include <QColor>

#include <algorithm>

// A scheme colour as the preview uses it: the colour itself, and the share (0..255) of the
// picture behind that shows through a background in that colour.
struct PreviewColor {
    PackedRgb color = 0;
    int amount = 0; // 255 - alpha
    QColor qcolor() const { return to_qcolor(color); }
};

inline PreviewColor preview_color(const SchemeModel& model, const QString& name, bool in_tracker) {
    const int slot = model.color_items.find(name, in_tracker);
    // Every item asked for here is created by the parser when a file lacks it; an empty slot
    // could only come from a broken table, and then shows as opaque black.
    if (slot < 0)
        return {0, 0};
    const ColorItem& item = model.color_items[slot];
    return {pack_rgb(item.red, item.green, item.blue), 255 - std::clamp<int>(item.alpha, 0, 255)};
}
