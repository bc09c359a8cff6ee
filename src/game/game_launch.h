// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Platform;

// How the game is started.
struct GameLaunch {
    QString program; // empty when the game cannot be started on this system
    QStringList arguments;
};

// The program and arguments that start the game at `hl_path` (a game path text) with the
// parameters the player typed. The parameters are split into words as a shell would split them,
// but no shell runs: they can only ever be game arguments. On Windows hl.exe itself is started;
// elsewhere Steam (the game's app id), else the launcher script of a native install.
GameLaunch game_launch(Platform& platform, const QString& hl_path, const QString& parameters);

// Starts the game as game_launch says, in the game's own folder, where it finds its files. The
// program that could not be started when it fails (the game's path when there is none); empty
// when it started.
QString start_game(Platform& platform, const QString& hl_path, const QString& parameters);
