// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/recent_colors.h"

#include "editor/color_picker_field.h"

#include <QSettings>
#include <QStringList>

#include <memory>

namespace {

const QString kKey = QStringLiteral("palette/recent_colors");

// The player's own settings file, under the program's name whatever the application's names.
std::unique_ptr<QSettings> player_settings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Paletrix"),
                                       QStringLiteral("Paletrix"));
}

} // namespace

QList<PackedRgb> recent_colors() {
    QList<PackedRgb> colors;
    // Stored as "#RRGGBB" texts; anything else in the file is skipped.
    for (const QString& text : player_settings()->value(kKey).toStringList()) {
        const std::optional<Rgb> rgb = text.size() == 7 ? parse_hex_color(text) : std::nullopt;
        if (!rgb || colors.contains(pack_rgb(*rgb)))
            continue;
        colors << pack_rgb(*rgb);
        if (colors.size() == kRecentColorCount)
            break;
    }
    return colors;
}

void remember_recent_color(PackedRgb color) {
    QList<PackedRgb> colors = recent_colors();
    colors.removeAll(color);
    colors.prepend(color);
    QStringList texts;
    for (qsizetype i = 0; i < colors.size() && i < kRecentColorCount; ++i)
        texts << hex_color_text(colors[i]);
    player_settings()->setValue(kKey, texts);
}
