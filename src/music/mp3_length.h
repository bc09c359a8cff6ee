// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The playing time of an mp3 file in milliseconds, measured by decoding its frame headers with
// libmpg123: exact and synchronous, also for files without a length tag. Encoder delay and
// padding recorded in a LAME/Xing tag are left out (gapless), so the result is the length of the
// sound that was encoded. Nothing when the file cannot be read or holds no MPEG audio.
std::optional<qint64> mp3_length_ms(const QString& path);
