// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Game paths are kept as text the way the player's Windows install spells them:
// the game folder followed by a relative path with backslashes ("cstrike\resource\").
// native_path() is the one place that turns such a text into a path for this system.

// The game's folder, with its closing separator, from the path of the game executable.
// For hl.exe (and any other name) the last 6 characters are cut, the length of "hl.exe";
// a native Linux install is started through hl_linux or hl.sh, whose folder is taken.
QString game_folder(const QString& hl_path);

// game_folder() + "cstrike\resource\".
QString resource_dir_of(const QString& hl_path);

// The names the locate dialog offers for the game executable on this system.
QString game_executable_filter();

// Converts a game path text into a native path: backslashes become separators, and on a
// case-sensitive file system every component that does not exist under its exact name is
// matched against the existing entries without regard to case (game installs differ in case,
// e.g. "trackerscheme.res"). Components that match nothing are kept as given, so a file that
// is about to be created gets the name it was asked for.
QString native_path(const QString& path_text);
