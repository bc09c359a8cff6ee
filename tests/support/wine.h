// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether this test program is a Windows program running under Wine, where a few things of
// Windows cannot be checked.
bool running_under_wine();

// Wine 8's Media Foundation misreads file:/// URLs and has no audio device: a song cannot be
// opened there, although it opens and plays on Windows.
#define SKIP_WITHOUT_SONG_PLAYBACK()                                                                   \
    if (running_under_wine())                                                                          \
    GTEST_SKIP() << "Media Foundation under Wine cannot open or play a song (file URLs misread, no "   \
                    "audio device); the song's length comes from libmpg123 and is tested"
