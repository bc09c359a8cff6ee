#include "game/song_backup.h"

#include "platform/platform.h"

QString song_backup_path(Platform& platform) {
    return platform.program_folder() + QStringLiteral("/music_backup.mp3");
}

bool keep_song_backup(Platform& platform, const QString& game_song) {
    const QString backup = song_backup_path(platform);
    if (platform.file_exists(backup) || !platform.file_exists(game_song))
        return true;
    return platform.copy_file(game_song, backup);
}
