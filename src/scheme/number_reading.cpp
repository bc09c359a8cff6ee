// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/number_reading.h"

#include <cmath>
#include <limits>

double read_scheme_number(const QString& text) {
    QString compact = text;
    compact.remove(QLatin1Char(' '));

    const auto is_digit = [&](qsizetype i) {
        return i < compact.size() && compact.at(i) >= QLatin1Char('0') && compact.at(i) <= QLatin1Char('9');
    };

    qsizetype end = 0;
    if (end < compact.size() && (compact.at(end) == QLatin1Char('+') || compact.at(end) == QLatin1Char('-')))
        ++end;
    bool any_digit = false;
    while (is_digit(end)) {
        ++end;
        any_digit = true;
    }
    if (end < compact.size() && compact.at(end) == QLatin1Char('.') && is_digit(end + 1)) {
        end += 2;
        any_digit = true;
        while (is_digit(end))
            ++end;
    }
    if (!any_digit)
        return 0;

    // QString::toDouble always reads with "." as the decimal point, whatever the user's locale.
    bool ok = false;
    const double value = compact.left(end).toDouble(&ok);
    if (ok)
        return value;
    // Only a number too large for a double is refused here: keep its sign and size.
    return compact.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity();
}

std::optional<int16_t> read_scheme_int16(const QString& text) {
    // nearbyint rounds in the default floating-point mode: to nearest, halves to even.
    const double rounded = std::nearbyint(read_scheme_number(text));
    if (!(rounded >= std::numeric_limits<int16_t>::min() && rounded <= std::numeric_limits<int16_t>::max()))
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}
