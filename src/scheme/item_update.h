// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_model.h"

#include <QString>

#include <cstdint>

// Writing items back into the working lines of a scheme.

// Stores the colour in item `slot` and writes its line.
void set_color_item(SchemeModel& model, int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha);
// Writes the colour line of item `slot` with these channels (the item keeps its own); a Client
// border or menu background also rewrites the colour that follows it.
void write_color_line(SchemeModel& model, int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha);

// How a font block was written back. A definition that is missing or not in the expected shape
// is left as it is.
enum class FontBlockWrite { Written, DefinitionMissing, DefinitionDamaged };
// Stores the font in item `slot` and rewrites its font block.
FontBlockWrite set_font_item(SchemeModel& model, int slot, const QString& typeface, float tall, bool italic,
                             bool underline, bool antialias, bool drop_shadow);
// Rewrites the first size block of item `slot`'s font definition from the item.
FontBlockWrite rewrite_font_block(SchemeModel& model, int slot);
// Writes every item into the working lists.
void apply_all_items(SchemeModel& model);
