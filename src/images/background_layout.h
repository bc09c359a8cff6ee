// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's menu background layout (cstrike\resource\backgroundlayout.txt): which TGA tiles
// make the background and where each one lies. Text rules only, QtCore alone, so the reader can
// be tested and fuzzed without any window.

#include <QString>
#include <QStringList>

namespace background_layout {

// Positions outside 0..kMaxPosition make a tile line invalid.
inline constexpr int kMaxPosition = 2000;
// A layout file larger than this is not read (a real one is well under a kilobyte).
inline constexpr qint64 kMaxFileBytes = 4LL * 1024 * 1024;

// The layout the game uses when it has no layout file: the resolution line and twelve 256x256
// tiles covering 1024x768.
QStringList factory_layout();

// The lines of a layout file that count: a line is dropped when it is blank once spaces are
// trimmed or when it starts with "//" (before trimming); every other line is kept with its
// leading and trailing spaces removed (tabs stay).
QStringList kept_lines(const QStringList& file_lines);

// The first kept line is the resolution line. A layout of 7 or more lines is only accepted
// when that line holds "resolution" (any letter case); shorter layouts always are.
bool header_accepted(const QStringList& layout);

// One tile line: "<file> <mode> <x> <y>", fields separated by runs of spaces and tabs.
struct TileLine {
    enum class Status {
        BadLine,   // malformed before the file name is known (no ".tga", nothing after the name)
        BadFields, // the file name is known, the fields after it are malformed
        Ok,
    };
    Status status = Status::BadLine;
    QString file; // the first field, as written (relative to the cstrike folder)
    int x = 0;
    int y = 0;
};

// Reads a kept tile line field by field. After the file name, the mode word and the X field,
// at least three characters must remain on the line; X and Y are the leading decimal numbers
// of their fields rounded half to even and must lie within 0..kMaxPosition.
TileLine parse_tile_line(const QString& line);

// The game path text of a tile: the game folder, "cstrike\", then the file name with every "/"
// turned into "\" and every "\\" into "\".
QString tile_path_text(const QString& game_folder, const QString& file);

} // namespace background_layout
