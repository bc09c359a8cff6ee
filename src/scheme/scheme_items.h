#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One editable scheme colour.
struct ColorItem {
    QString name;  // key in its scheme file; empty marks a free slot
    QString label; // shown in the colour list, in the current language
    int16_t red = 0, green = 0, blue = 0;
    int16_t alpha = 0; // 255 opaque, 0 fully transparent
    bool alpha_editable = false;
    bool in_tracker = true; // true: TrackerScheme.res, false: ClientScheme.res
};

// One editable scheme font (size block "1" of a font definition).
struct FontItem {
    QString name;
    QString label;
    QString typeface;
    float tall = 0; // kept between 12 and 24
    int16_t weight = 0;
    bool italic = false, underline = false, antialias = false, symbol = false, drop_shadow = false;
    QString yres; // e.g. "480 599"; empty when absent
    bool in_tracker = true;
};

// Both tables have 31 slots; the used slots run unbroken from slot 0.
inline constexpr int kItemSlots = 31;
using ColorTable = std::array<ColorItem, kItemSlots>;
using FontTable = std::array<FontItem, kItemSlots>;

// A colour as one 32-bit value: red + green * 256 + blue * 65536.
using OleColor = uint32_t;
