#pragma once

#include <QString>

#include <array>
#include <cstdint>

// One editable scheme colour.
struct ColorItem {
    QString Name;  // key in its scheme file; empty marks a free slot
    QString Label; // shown in the colour list, in the current language
    int16_t Red = 0, Green = 0, Blue = 0;
    int16_t Alpha = 0; // 255 opaque, 0 fully transparent
    bool AlphaEditable = false;
    bool InTracker = true; // true: TrackerScheme.res, false: ClientScheme.res
};

// One editable scheme font (size block "1" of a font definition).
struct FontItem {
    QString Name;
    QString Label;
    QString FontName;
    float Tall = 0; // kept between 12 and 24
    int16_t Weight = 0;
    bool Italic = false, Underline = false, Antialias = false, Symbol = false, DropShadow = false;
    QString Yres; // e.g. "480 599"; empty when absent
    bool InTracker = true;
};

// Both tables have 31 slots; the used slots run unbroken from slot 0.
inline constexpr int kItemSlots = 31;
using ColorTable = std::array<ColorItem, kItemSlots>;
using FontTable = std::array<FontItem, kItemSlots>;

// A colour as one 32-bit value: red + green * 256 + blue * 65536.
using OleColor = uint32_t;
