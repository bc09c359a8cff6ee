// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/line_list.h"
#include "scheme/scheme_items.h"

#include <QString>
#include <QStringList>

#include <optional>

// The catalogue: the 26 colours and 4 fonts the editor offers, with their factory values and
// their labels. Labels are English source texts (context "ColorItem" / "FontItem"), which the
// editor translates; the catalogue itself translates nothing.

bool is_catalogued_color(const QString& name, bool in_tracker);
bool is_catalogued_font(const QString& name, bool in_tracker);
// The English label of a catalogued item; nullptr when the item is not catalogued.
const char* color_label_source(const QString& name, bool in_tracker);
const char* font_label_source(const QString& name, bool in_tracker);
// Sets whether the item's transparency can be edited, from the catalogue; false when the item is
// not catalogued.
bool take_catalogue_settings(ColorItem& item);

// Adds every catalogued item the table lacks, with its factory values, in catalogue order after
// the used slots; false when the table would need a 32nd item.
bool add_missing_colors(ColorTable& table);
bool add_missing_fonts(FontTable& table);
// Gives a catalogued font the catalogue's typeface and size when its definition has no "name"
// or no "tall" key (typeface empty, tall 0).
void complete_font_item(FontItem& item, const QStringList& installed_fonts);
// The typeface a scheme naming `wanted` is shown and written with: `wanted` when this system has
// it (or nothing is known of the system's fonts), else Tahoma, else the first installed font.
QString installed_typeface(const QString& wanted, const QStringList& installed_fonts);

// The factory colour of `item`: its line in the factory text of the item's file, read as a
// colour line. Nothing when there is no such line or it does not parse.
std::optional<ColorItem> factory_color(const ColorItem& item);

// The position of the first line of `list` that starts with `prefix`; -1 when there is none.
int find_line_with_prefix(const LineList& list, const QString& prefix);
// Inserts `text` after every entry that sorts before or equal to it without regard to case.
void insert_sorted(QStringList& list, const QString& text);
