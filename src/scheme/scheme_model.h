// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/line_list.h"
#include "scheme/scheme_items.h"

// A scheme: the working lines of both scheme files and the colour and font items read from them.
// It knows no files, no player and no window.
struct SchemeModel {
    LineList tracker_lines{SchemeFile::Tracker, {}};
    LineList client_lines{SchemeFile::Client, {}};
    ColorTable color_items;
    FontTable font_items;

    LineList& lines_of(SchemeFile file) { return file == SchemeFile::Tracker ? tracker_lines : client_lines; }
    const LineList& lines_of(SchemeFile file) const {
        return file == SchemeFile::Tracker ? tracker_lines : client_lines;
    }
    // Puts the factory lines of `file` (scheme_text.h) into its working list.
    void restore_factory_lines(SchemeFile file);
    // The same lines in both files.
    bool same_lines(const SchemeModel& other) const {
        return tracker_lines.lines == other.tracker_lines.lines &&
               client_lines.lines == other.client_lines.lines;
    }
};
