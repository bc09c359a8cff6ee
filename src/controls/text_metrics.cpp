// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/text_metrics.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>

#include <cmath>

namespace {

int big_endian_u16(const QByteArray& table, int offset) {
    if (offset < 0 || offset + 2 > table.size())
        return -1;
    return (quint8(table[offset]) << 8) | quint8(table[offset + 1]);
}

TextMetrics measure(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid()) {
        const QByteArray os2 = raw.fontTable("OS/2");
        const QByteArray head = raw.fontTable("head");
        const int win_ascent = big_endian_u16(os2, 74);
        const int win_descent = big_endian_u16(os2, 76);
        const int units_per_em = big_endian_u16(head, 18);
        if (win_ascent >= 0 && win_descent >= 0 && units_per_em > 0) {
            const double scale = raw.pixelSize() / units_per_em;
            return {int(std::lround(win_ascent * scale)), int(std::lround(win_descent * scale))};
        }
    }
    const QFontMetrics metrics(font);
    return {metrics.ascent(), metrics.descent()};
}

} // namespace

TextMetrics text_metrics(const QFont& font) {
    // Measured once per font: captions and rows ask on every layout and repaint.
    static QHash<QString, TextMetrics> cache;
    // The family actually used is part of the key: a font installed later measures anew.
    const QString key = font.key() + QLatin1Char('|') + QFontInfo(font).family();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const TextMetrics metrics = measure(font);
    cache.insert(key, metrics);
    return metrics;
}
