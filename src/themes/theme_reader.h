// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class Platform;

// Reading a menu scheme shared by another player: a zip archive, a folder, or one scheme file.
// Archives are read into memory, never extracted, and only the entries the program wants are read
// at all: the two scheme files and the panel icon, found by name in any letter case at any depth.

// The limits a theme is read within. Sizes count the bytes actually read (for an archive, the
// bytes inflated), never what the archive declares.
struct ThemeLimits {
    int max_entries = 4096;                              // entries of an archive, files of a folder
    qint64 max_scheme_file_bytes = 4LL * 1024 * 1024;    // each .res file
    qint64 max_icon_bytes = 1024 * 1024;                 // icon_steam.tga
    qint64 max_total_bytes = 64LL * 1024 * 1024;         // everything read from one theme
    qint64 max_archive_file_bytes = 256LL * 1024 * 1024; // the .zip file itself
};

// One file taken from a theme.
struct ThemeFile {
    QString name; // where it was found: its path inside the archive or folder, or its file name
    QByteArray bytes;
};

enum class ThemeProblem {
    None,
    Missing,         // nothing at the path, or it cannot be read
    NotAnArchive,    // a file that is neither a scheme file nor a zip archive
    Damaged,         // a zip archive that cannot be read
    TooManyEntries,  // more entries (files) than max_entries
    FileTooLarge,    // one wanted file larger than its limit
    TooMuchData,     // more than max_total_bytes read in all
    Ambiguous,       // two files of the same name at the shallowest depth
    NoSchemeFile,    // neither scheme file is in it
    UnknownFileName, // a single file that is not TrackerScheme.res or ClientScheme.res
    NoZipSupport     // the program's zip module cannot be loaded
};

struct ThemeContents {
    std::optional<ThemeFile> tracker;    // TrackerScheme.res
    std::optional<ThemeFile> client;     // ClientScheme.res
    std::optional<ThemeFile> panel_icon; // icon_steam.tga
    ThemeProblem problem = ThemeProblem::None;
    // The names the problem concerns: the entry that is too large, the two files of the same
    // name, the path that is missing.
    QStringList problem_names;

    bool ok() const { return problem == ThemeProblem::None; }
};

// Reads the theme at `path`: a folder, a .res file (by its name, either one), or a zip archive
// (any other file). Every file is read through the platform, so only regular files are read.
ThemeContents read_theme(Platform& platform, const QString& path, const ThemeLimits& limits = {});

// Reads a zip archive held in memory.
ThemeContents read_theme_archive(QByteArrayView archive, const ThemeLimits& limits = {});

// The player's message, in `language`, for a theme that cannot be used; empty when there is no
// problem.
QString theme_problem_text(const ThemeContents& contents, Language language);
