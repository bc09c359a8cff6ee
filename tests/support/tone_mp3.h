// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Mp3 files for tests, made from a generated tone by the `lame` encoder (Debian's; lame.exe beside
// the Windows tests).
//
// `samples` mono 16-bit samples at `rate` Hz are encoded at a constant bit rate; lame adds its
// encoder delay and padding and records both in the file's LAME tag, so a gapless decoder finds
// exactly `samples` samples again. Returns false (with the reason in `error`) when lame is
// missing or fails.
bool make_tone_mp3(const QString& path, qint64 samples, int rate = 44100, QString* error = nullptr);

// A tone mp3 of `samples` samples at `rate` Hz, made once per test program and shared by its tests
// (read-only for them: copy it to change it). Empty when it could not be made; `error` says why.
QString shared_tone_mp3(qint64 samples, int rate = 44100, QString* error = nullptr);

// The length in milliseconds of `samples` samples at `rate` Hz, rounded to the nearest.
constexpr qint64 samples_to_ms(qint64 samples, int rate) {
    return (samples * 1000 + rate / 2) / rate;
}
