// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Platform;

// The backup of a game's own menu song, made before the player first replaces it: "Default" in
// the song dialog puts it back. Each game keeps its own, beside its scheme versions.

// Where the backup of the game started by `hl_path` (a game path text, see game_paths.h) is kept:
// music_backup.mp3 in the game's folder of the data folder (game_data_folder).
QString song_backup_path(Platform& platform, const QString& hl_path);
// Copies `game_song` (a native path) to the game's backup unless a backup exists or there is no
// song; once made, a backup is never overwritten. False when the copy failed.
bool keep_song_backup(Platform& platform, const QString& hl_path, const QString& game_song);
// Earlier builds kept one music_backup.mp3 in the data folder for every game: it belongs to the
// game `hl_path` names when this build first starts, and moves to that game's place (unless that
// game has a backup of its own). False when it was there but could not be moved.
bool adopt_shared_song_backup(Platform& platform, const QString& hl_path);
