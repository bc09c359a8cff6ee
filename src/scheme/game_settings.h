// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"

#include <QString>

class Platform;

// Which game is being edited and the interface language: what config.dat keeps between runs.
struct GameSettings {
    QString game_executable; // full path of the game executable, as the player chose it
    QString resource_folder; // game folder + "cstrike\resource\" (text form, see game_paths.h)
    Language language = Language::English;

    // config.dat in the program folder.
    static QString config_path(Platform& platform);
    // Reads config.dat: sets the language from line 2 ("0" English, "1" Spanish, "ru" Russian,
    // "pt_BR" Brazilian Portuguese, anything else English) and returns line 1. Without config.dat,
    // or without a line 2, the language is the desktop's when the program has it, else English;
    // "" is returned when there is no config.dat. An unreadable or damaged file reads as naming
    // no game.
    QString load(Platform& platform);
    // Writes `path` and the language ("0" and "1" as every build writes them, "ru", "pt_BR"); false
    // when the file could not be written.
    bool save(Platform& platform, const QString& path) const;
};
