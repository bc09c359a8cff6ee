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
    // Reads config.dat: sets the language from line 2 ("1" is Spanish, anything else English) and
    // returns line 1; "" (language unchanged) when there is no config.dat. An unreadable or
    // damaged file reads as naming no game.
    QString load(Platform& platform);
    // Writes `path` and the language; false when the file could not be written.
    bool save(Platform& platform, const QString& path) const;
};
