// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/color_picker_field.h"

#include "scheme/number_reading.h"

#include <algorithm>
#include <cmath>

namespace {

// The hue strip walks the colour circle in six legs of 255 steps each; every leg moves one
// channel all the way up or down.
constexpr int kHueStep = 6;  // channel change per strip row
constexpr int kHueLeg = 255; // steps in one leg

// Some code that runs before the field is drawn (in the libraries painting the dialog) can leave
// the upper halves of the AVX registers dirty; every SSE instruction of the field's 196,608
// channel roundings then waits on them, which makes the field about three times slower.
// Clearing that state once per field costs one instruction.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("avx"))) void clear_upper_vector_state_with_avx() {
    __builtin_ia32_vzeroupper();
}
void clear_upper_vector_state() {
    static const bool has_avx = __builtin_cpu_supports("avx");
    if (has_avx)
        clear_upper_vector_state_with_avx();
}
#else
void clear_upper_vector_state() {}
#endif

} // namespace

int fade_channel(double value) {
    if (!(value > 0)) // also catches NaN
        return 0;
    if (value >= 255)
        return 255;
    const double whole = std::floor(value);
    const double fraction = value - whole;
    const int result = static_cast<int>(whole);
    // Bitwise rather than short-circuit: the field's 196,608 channels then round without a
    // branch that the processor mispredicts about half the time.
    return result + ((fraction > 0.5) | ((fraction == 0.5) & (result & 1)));
}

void draw_fade_row(QImage& canvas, int y, Rgb from, Rgb to) {
    if (y < 0 || y >= canvas.height() || canvas.width() < kFieldSize ||
        canvas.format() != QImage::Format_RGB32)
        return;
    auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    const double step_r = (to.red - from.red) / 255.0;
    const double step_g = (to.green - from.green) / 255.0;
    const double step_b = (to.blue - from.blue) / 255.0;
    double r = from.red, g = from.green, b = from.blue;
    for (int x = 0; x < kFieldSize; ++x) {
        row[x] = qRgb(fade_channel(r), fade_channel(g), fade_channel(b));
        r += step_r;
        g += step_g;
        b += step_b;
    }
}

void draw_field(QImage& canvas, Rgb hue) {
    clear_upper_vector_state();
    if (canvas.size() != QSize(kFieldSize, kFieldSize) || canvas.format() != QImage::Format_RGB32)
        canvas = QImage(kFieldSize, kFieldSize, QImage::Format_RGB32);
    for (int y = 0; y < kFieldSize; ++y) {
        const int grey = 255 - y;
        draw_fade_row(canvas, y, {grey, grey, grey}, hue);
    }
}

Rgb hue_strip_color(int y) {
    const int position = std::clamp(y, 0, kHueStripHeight - 1) * kHueStep; // 0 .. 1530
    const int leg = std::min(position / kHueLeg, 5);
    const int into = position - leg * kHueLeg; // 0 .. 255 within the leg
    switch (leg) {
    case 0: // red -> magenta: blue rises
        return {255, 0, into};
    case 1: // magenta -> blue: red falls
        return {255 - into, 0, 255};
    case 2: // blue -> cyan: green rises
        return {0, into, 255};
    case 3: // cyan -> green: blue falls
        return {0, 255, 255 - into};
    case 4: // green -> yellow: red rises
        return {into, 255, 0};
    default: // yellow -> red: green falls
        return {255, 255 - into, 0};
    }
}

QImage hue_strip_picture() {
    QImage strip(kHueStripWidth, kHueStripHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHueStripHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
        std::fill(row, row + kHueStripWidth, to_qrgb(hue_strip_color(y)));
    }
    return strip;
}

int palette_channel(const QString& text) {
    return fade_channel(read_scheme_number(text));
}

std::optional<Rgb> parse_hex_color(const QString& text) {
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    for (const QChar c : digits)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return std::nullopt;
    if (digits.size() == 3) // each digit doubled: "F80" is "FF8800"
        digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
    const auto channel = [&digits](int i) { return digits.mid(i * 2, 2).toInt(nullptr, 16); };
    return Rgb{channel(0), channel(1), channel(2)};
}

QString hex_color_text(PackedRgb color) {
    const Rgb rgb = unpack_rgb(color);
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red, 2, 16, QLatin1Char('0'))
        .arg(rgb.green, 2, 16, QLatin1Char('0'))
        .arg(rgb.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}
