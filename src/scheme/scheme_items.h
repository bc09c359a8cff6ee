// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/packed_rgb.h"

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

// Both tables have 31 slots; the used slots run unbroken from slot 0, and an item with an empty
// name marks the first free one.
inline constexpr int kItemSlots = 31;

template <typename Item> struct ItemTable : std::array<Item, kItemSlots> {
    // Empties every slot: no texts, zeros, flags off, in_tracker on.
    void clear() { this->fill(Item{}); }
    // kItemSlots when the table is full.
    int first_free_slot() const {
        for (int slot = 0; slot < kItemSlots; ++slot)
            if ((*this)[slot].name.isEmpty())
                return slot;
        return kItemSlots;
    }
    // The slot of the item shown as `label`; -1 when there is none.
    int find_by_label(const QString& label) const {
        for (int slot = 0; slot < kItemSlots && !(*this)[slot].name.isEmpty(); ++slot)
            if ((*this)[slot].label == label)
                return slot;
        return -1;
    }
    // The slot of the item `name` of TrackerScheme.res (`in_tracker`) or ClientScheme.res; -1 when
    // there is none.
    int find(const QString& name, bool in_tracker) const {
        for (int slot = 0; slot < kItemSlots && !(*this)[slot].name.isEmpty(); ++slot)
            if ((*this)[slot].name == name && (*this)[slot].in_tracker == in_tracker)
                return slot;
        return -1;
    }
};
using ColorTable = ItemTable<ColorItem>;
using FontTable = ItemTable<FontItem>;

