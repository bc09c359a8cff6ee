// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/line_list.h"
#include "scheme/scheme_items.h"

// The scheme being edited: the working lines of both scheme files, the colour and font items
// read from them, and whether they changed since the last load or save. It knows no files, no
// player and no window; the session reads, parses and writes it.
struct SchemeModel {
    LineList tracker_lines{SchemeFile::Tracker, {}};
    LineList client_lines{SchemeFile::Client, {}};
    ColorTable color_items;
    FontTable font_items;
    bool modified = false; // the scheme has changes not yet saved

    LineList& lines_of(SchemeFile file) { return file == SchemeFile::Tracker ? tracker_lines : client_lines; }
    // Puts the factory lines of `file` (scheme_text.h) into its working list.
    void restore_factory_lines(SchemeFile file);
};
