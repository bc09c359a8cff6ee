// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/line_list.h"
#include "scheme/scheme_fault.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <variant>

// Scheme files are a few dozen kilobytes; every reader of one (the game's files, a theme's files)
// stops at this size.
inline constexpr qint64 kMaxSchemeFileBytes = 4LL * 1024 * 1024;
// A working list stops growing past this many kept lines; the game's own files have about 850.
inline constexpr qsizetype kMaxKeptLines = 2000;

// The working lines of a file's text: each line normalised (scheme_text.h), blank and comment
// lines left out. A fault instead when the text cannot be a scheme file. `bytes` is nothing when
// the file could not be read; bytes are Latin-1, one character each.
std::variant<QStringList, SchemeFault> read_scheme_lines(SchemeFile file,
                                                         const std::optional<QByteArray>& bytes);
