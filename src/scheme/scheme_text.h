// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The text rules of scheme files that need no state.

// The normalised form of one raw scheme line: no indentation, no comment, no spaces outside
// quotes, and key and value separated by one space.
QString normalize_scheme_line(const QString& line);

// The built-in factory lines of TrackerScheme.res (700 lines) and ClientScheme.res (1060).
const QStringList& factory_tracker_lines();
const QStringList& factory_client_lines();

// The lines of a scheme file as the program writes them: two header comment lines carrying
// `date`, an empty line, then `lines` indented by one tab per open brace, with the space of
// border alias lines (BaseBorder "InsetBorder") restored.
QStringList scheme_file_lines(const QStringList& lines, const QString& date);
