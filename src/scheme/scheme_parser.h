// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/line_list.h"
#include "scheme/scheme_fault.h"
#include "scheme/scheme_items.h"
#include "scheme/scheme_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reading working lines into the item tables.

// The outcome of reading one colour line or font block. A processing error abandons the pass.
enum class LineParse { Accepted, Rejected, ProcessingError };

// Reads one colour line ("Name" "r g b a") of `file` into `item`.
LineParse parse_color_line(const QString& line, ColorItem& item, SchemeFile file);
// Reads the font definition whose name line is at `position` into `item`: the first size block's
// keys, its typeface shown as one of `installed_fonts`. `position` is left where the scan stopped.
LineParse parse_font_block(const LineList& list, FontItem& item, qsizetype& position,
                           const QStringList& installed_fonts);

// One pass over `list` (a Tracker list first, then its Client list) into `model`'s tables: the
// catalogued colours and fonts are added after the used slots. Once the Client list has passed,
// the tables are completed from the catalogue and both working lists become the factory text
// carrying every item, which is what a save writes. On a fault the items this pass stored are
// removed again and the fault is returned; the lists are left as they were.
std::optional<SchemeFault> parse_scheme_list(SchemeModel& model, const LineList& list,
                                             const QStringList& installed_fonts);
