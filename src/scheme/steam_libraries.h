// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// Finding Counter-Strike installs of Steam without asking the player.
//
// Steam keeps the list of its library folders in <steam>/steamapps/libraryfolders.vdf, a
// KeyValues text:
//
//   "libraryfolders"                          "LibraryFolders"       (older Steam)
//   {                                         {
//       "0"                                       "TimeNextStatsReport"  "..."
//       {                                         "1"  "D:\\SteamLibrary"
//           "path"   "C:\\Program Files (x86)\\Steam"
//           "apps"   { "10" "123456" }        }
//       }
//   }
//
// Every library holds its games under steamapps/common/; the game is steamapps/common/Half-Life
// with its executable and a cstrike/resource/ folder. Only fixed relative paths are looked at:
// nothing is searched recursively, so a symlink loop costs one failed existence test.

// Limits on what a libraryfolders.vdf may make the scan do.
inline constexpr qint64 kMaxLibraryFileBytes = 1024 * 1024; // only this much of a file is read
inline constexpr int kMaxLibraries = 64;                    // library paths taken from one file
inline constexpr qsizetype kMaxLibraryPathLength = 4096;    // longer paths are not taken

// The library paths listed in a libraryfolders.vdf text (UTF-8), in file order, as written in
// the file after its escapes ("\\" -> "\"). Reads both forms above. Truncated, binary or nonsense
// input gives the paths found before it went wrong, never more than kMaxLibraries; the text is
// read once, front to back, and nesting deeper than the file format uses is skipped.
QStringList library_paths_from_vdf(QByteArrayView text);

// One game install found.
struct GameInstall {
    QString hl_path;     // the game executable, as the player would pick it in the file dialog
    QString game_folder; // the folder holding it (Half-Life), with this system's separators
};

// The executable names that make a Half-Life folder an install, most wanted first: hl.exe on
// Windows; the native launchers on other systems, then hl.exe (an install run through Proton
// or copied from Windows).
QStringList game_executable_names();

// The game installs in the Steam installations `steam_folders` and in every library their
// libraryfolders.vdf lists. Folders that do not exist, paths that are not absolute and paths
// that lead nowhere are skipped; an install reached twice (a symlinked Steam folder, the Steam
// folder listed as its own library) is reported once, where it was first found. `steam_folders`
// is looked at in order, each Steam folder before its other libraries.
QList<GameInstall> find_game_installs(const QStringList& steam_folders,
                                      const QStringList& executable_names = game_executable_names());

// True when both paths lead to the same existing folder (symlinks and case followed), e.g. to
// tell which of the installs found is the one in use.
bool same_folder(const QString& first, const QString& second);
