#pragma once

#include <QString>

class Platform;

// The backup of the game's own menu song, made before the player first replaces it: "Default" in
// the song dialog puts it back.

// Where the backup is kept: music_backup.mp3 in the data folder.
QString song_backup_path(Platform& platform);
// Copies `game_song` (a native path) to the backup unless a backup exists or there is no song;
// once made, a backup is never overwritten. False when the copy failed.
bool keep_song_backup(Platform& platform, const QString& game_song);
