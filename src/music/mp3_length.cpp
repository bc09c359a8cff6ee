// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/mp3_length.h"

#include "music/song_module.h"
#include "platform/file_replace.h"

std::optional<qint64> mp3_length_ms(const QString& path) {
    // Regular files only: a FIFO would block the decoder's first read for good.
    if (!is_regular_file(path))
        return std::nullopt;
    SongModule* module = song_module();
    if (!module)
        return std::nullopt;
    return module->mp3_length_ms(path);
}
