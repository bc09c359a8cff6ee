// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/game_settings.h"

#include "platform/platform.h"
#include "platform/text_file.h"

namespace {
// config.dat is two short lines; anything much larger is not ours and is treated as absent.
constexpr qint64 kMaxConfigBytes = 64 * 1024;
// The language of line 2 of config.dat. Builds before Russian and Portuguese read anything but "1"
// as English, so a config.dat written here starts an older build in English.
Language stored_language(const QString& line) {
    const QString value = line.trimmed();
    if (value == QLatin1String("1"))
        return Language::Spanish;
    if (value == QLatin1String("ru"))
        return Language::Russian;
    if (value == QLatin1String("pt_BR"))
        return Language::BrazilianPortuguese;
    return Language::English;
}

QString stored_value(Language language) {
    switch (language) {
    case Language::Spanish:
        return QStringLiteral("1");
    case Language::Russian:
    case Language::BrazilianPortuguese:
        return language_code(language);
    case Language::English:
        break;
    }
    return QStringLiteral("0");
}

} // namespace

QString GameSettings::config_path(Platform& platform) {
    return platform.program_folder() + QStringLiteral("/config.dat");
}

QString GameSettings::load(Platform& platform) {
    const QString path = config_path(platform);
    if (!platform.file_exists(path)) {
        language = language_of_locale(platform.desktop_locale_name());
        return QString();
    }
    // An unreadable or oversized file reads as empty: the game is then asked for again.
    const QStringList lines =
        read_text_lines(platform, path, TextEncoding::Local8Bit, kMaxConfigBytes).value_or(QStringList());
    const QString stored_path = lines.value(0);
    // A file without a line 2 (or none readable) is a first start as far as the language goes.
    language =
        lines.size() < 2 ? language_of_locale(platform.desktop_locale_name()) : stored_language(lines[1]);
    // A path never holds control characters; a binary file is not a stored path.
    for (const QChar c : stored_path)
        if (c.unicode() < 32)
            return QString();
    return stored_path;
}

bool GameSettings::save(Platform& platform, const QString& path) const {
    return write_text_lines(platform, config_path(platform), {path, stored_value(language)},
                            TextEncoding::Local8Bit);
}
