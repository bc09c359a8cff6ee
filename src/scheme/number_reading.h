// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// How numbers are read from scheme values: every space is ignored, the longest leading decimal
// number (optional sign, digits, optional fraction) is taken, and text that does not start with
// such a number reads as 0. "216" is 216, " 1 2" is 12, "12.5px" is 12.5, "abc" is 0.
double read_scheme_number(const QString& text);

// The same for a 16-bit field: rounded to the nearest integer, halves to the even neighbour.
// Nothing when the result lies outside -32768 to 32767 (the caller treats it as a processing
// error).
std::optional<int16_t> read_scheme_int16(const QString& text);
