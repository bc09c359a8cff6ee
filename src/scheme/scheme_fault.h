// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/line_list.h"

#include <QtGlobal>

// What was wrong with one scheme file of a pair. The scheme core only reports it; the editor and
// the command line put it into words (one text per fault).
struct SchemeFault {
    enum class Kind {
        Unreadable,      // the file could not be read, or has no line at all
        TooManyLines,    // more lines kept than any scheme file has
        Empty,           // nothing but blank and comment lines
        NotAScheme,      // the first two lines are not "Scheme" and "{"
        LineError,       // a line that is not in the expected form, at `line`
        ProcessingError, // a value without its closing quote, a number out of range, a 32nd item...
    };
    SchemeFile file = SchemeFile::Tracker;
    Kind kind = Kind::Unreadable;
    // LineError: the position of the line in the kept lines. TooManyLines: the count its message
    // names. 0 otherwise.
    qsizetype line = 0;

    friend bool operator==(const SchemeFault&, const SchemeFault&) = default;
};
