// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/song_module.h"

#include "platform/program_modules.h"

// Loads paletrix_song_module through program_modules as a SongModule, or returns null when it
// cannot be loaded.
SongModule* song_module() {
    return program_modules::load_as<SongModule>(QStringLiteral("paletrix_song_module"));
}
