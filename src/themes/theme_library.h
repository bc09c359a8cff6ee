// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "themes/theme_reader.h"

#include <QList>
#include <QString>

#include <optional>

class Platform;

// The themes the player can start from: the built-in ones, and the player's own, which are a copy
// of every theme the player imported or exported, kept in the data folder:
//
//   <data folder>/themes/<name>/TrackerScheme.res, ClientScheme.res [, icon_steam.tga]
//
// each file exactly as the theme held it. The player's own themes can be removed; the built-in
// ones cannot.
struct ThemeEntry {
    bool built_in = false;
    QString id;     // a built-in theme's id, or the own theme's folder name
    QString name;   // a built-in theme's English name, or the own theme's folder name
    QString folder; // where its files lie: ":/themes/<id>", or the own theme's native path

    friend bool operator==(const ThemeEntry&, const ThemeEntry&) = default;
};

class ThemeLibrary {
public:
    static constexpr const char* kFolderName = "themes";
    // The longest name an own theme's folder takes from the file it came from.
    static constexpr int kMaxNameLength = 60;

    explicit ThemeLibrary(Platform& platform);

    // Where the player's own themes lie (it need not exist yet).
    const QString& folder() const { return folder_; }

    // The built-in themes in their order, then the player's own by name (letter case aside).
    QList<ThemeEntry> list() const;

    // Keeps the scheme files and panel icon of `contents` as an own theme named after
    // `source_path` (the file or folder it came from: "Night Blue.zip" gives "Night Blue"; a
    // second theme of one name takes " (2)"). An own theme holding the same files already is
    // returned as it is. Nothing when the theme holds no scheme file or could not be written
    // whole (then nothing of it is left).
    std::optional<ThemeEntry> keep(const ThemeContents& contents, const QString& source_path);

    // Removes an own theme's folder; false for a built-in theme or when it could not be removed.
    bool remove(const ThemeEntry& entry);

private:
    QList<ThemeEntry> own_themes() const;

    Platform& platform_;
    QString folder_;
};

// The name an own theme takes from the path of the file or folder it came from: its name without
// the suffix, characters no file name may hold dropped, at most kMaxNameLength characters;
// "Theme" when nothing is left. A lone scheme file is named after its folder (or the folder
// above "resource").
QString own_theme_name(const QString& source_path);
