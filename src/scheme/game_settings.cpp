#include "scheme/game_settings.h"

#include "platform/platform.h"
#include "platform/text_file.h"

namespace {
// config.dat is two short lines; anything much larger is not ours and is treated as absent.
constexpr qint64 kMaxConfigBytes = 64 * 1024;
} // namespace

QString GameSettings::config_path(Platform& platform) {
    return platform.program_folder() + QStringLiteral("/config.dat");
}

QString GameSettings::load(Platform& platform) {
    const QString path = config_path(platform);
    if (!platform.file_exists(path))
        return QString();
    // An unreadable or oversized file reads as empty: the game is then asked for again.
    const QStringList lines =
        read_text_lines(platform, path, TextEncoding::Local8Bit, kMaxConfigBytes).value_or(QStringList());
    const QString stored_path = lines.value(0);
    language = lines.value(1).trimmed() == QLatin1String("1") ? Language::Spanish : Language::English;
    // A path never holds control characters; a binary file is not a stored path.
    for (const QChar c : stored_path)
        if (c.unicode() < 32)
            return QString();
    return stored_path;
}

bool GameSettings::save(Platform& platform, const QString& path) const {
    return write_text_lines(platform, config_path(platform),
                            {path, language == Language::Spanish ? QStringLiteral("1") : QStringLiteral("0")},
                            TextEncoding::Local8Bit);
}
