// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/song_backup.h"

#include "game/game_paths.h"
#include "game/scheme_versions.h"
#include "platform/platform.h"

namespace {

const QString kBackupName = QStringLiteral("music_backup.mp3");

// Goes through the same game_data_folder as SchemeVersions, so a game's song backup lies beside
// its versions.
QString game_place(Platform& platform, const QString& hl_path) {
    return game_data_folder(platform, native_path(game_folder(hl_path)));
}

} // namespace

QString song_backup_path(Platform& platform, const QString& hl_path) {
    return game_place(platform, hl_path) + u'/' + kBackupName;
}

// True when there is nothing to do: a backup exists and is never overwritten, or the game has no
// song. The place's folder is made first, since no version may have made it yet.
bool keep_song_backup(Platform& platform, const QString& hl_path, const QString& game_song) {
    const QString backup = song_backup_path(platform, hl_path);
    if (platform.file_exists(backup) || !platform.file_exists(game_song))
        return true;
    return platform.create_folder(game_place(platform, hl_path)) && platform.copy_file(game_song, backup);
}

// With no game named, the shared file stays where it is for a later start. It is moved, not
// copied, so it is adopted only once. A game with its own backup leaves it untouched.
bool adopt_shared_song_backup(Platform& platform, const QString& hl_path) {
    const QString shared = platform.program_folder() + u'/' + kBackupName;
    if (hl_path.isEmpty() || !platform.file_exists(shared))
        return true;
    const QString backup = song_backup_path(platform, hl_path);
    if (platform.file_exists(backup))
        return true;
    return platform.create_folder(game_place(platform, hl_path)) && platform.move_file(shared, backup);
}
