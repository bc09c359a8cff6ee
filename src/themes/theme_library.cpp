// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/theme_library.h"

#include "platform/platform.h"
#include "themes/built_in_themes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

constexpr char kTrackerName[] = "TrackerScheme.res";
constexpr char kClientName[] = "ClientScheme.res";
constexpr char kIconName[] = "icon_steam.tga";

// The files an own theme's folder holds, by name.
struct KeptFile {
    const char* name;
    const std::optional<ThemeFile>* file;
};

std::array<KeptFile, 3> kept_files(const ThemeContents& contents) {
    return {{{kTrackerName, &contents.tracker}, {kClientName, &contents.client}, {kIconName, &contents.panel_icon}}};
}

bool holds_same_files(Platform& platform, const QString& folder, const ThemeContents& contents) {
    const std::array<KeptFile, 3> files = kept_files(contents);
    for (const KeptFile& kept : files) {
        const QString path = folder + u'/' + QLatin1String(kept.name);
        const bool present = platform.file_exists(path);
        if (present != kept.file->has_value())
            return false;
        if (present && platform.read_bytes(path) != (*kept.file)->bytes)
            return false;
    }
    return true;
}

} // namespace

QString own_theme_name(const QString& source_path) {
    const QFileInfo info(QDir::cleanPath(QDir::fromNativeSeparators(source_path)));
    QString name;
    if (info.suffix().compare(QLatin1String("res"), Qt::CaseInsensitive) == 0) {
        // A lone scheme file: the theme is the folder it lies in.
        QFileInfo folder(info.path());
        if (folder.fileName().compare(QLatin1String("resource"), Qt::CaseInsensitive) == 0)
            folder = QFileInfo(folder.path());
        name = folder.fileName();
    } else if (info.isDir()) {
        name = info.fileName();
    } else {
        name = info.completeBaseName();
    }
    // Characters no file name may hold on Windows or Linux, and control characters.
    QString clean;
    for (const QChar c : std::as_const(name))
        if (c.unicode() >= 0x20 && !QStringLiteral("<>:\"/\\|?*").contains(c))
            clean += c;
    clean = clean.left(ThemeLibrary::kMaxNameLength).trimmed();
    // Windows drops trailing dots and spaces from folder names.
    while (clean.endsWith(u'.') || clean.endsWith(u' '))
        clean.chop(1);
    if (clean.isEmpty() || clean == QLatin1String(".."))
        clean = QStringLiteral("Theme");
    return clean;
}

ThemeLibrary::ThemeLibrary(Platform& platform)
    : platform_(platform), folder_(platform.program_folder() + u'/' + QLatin1String(kFolderName)) {}

QList<ThemeEntry> ThemeLibrary::own_themes() const {
    QList<ThemeEntry> themes;
    const QDir folder(folder_);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = folder_ + u'/' + name;
        // A folder without a scheme file is not a theme (a half-removed one, say).
        if (platform_.file_exists(path + u'/' + QLatin1String(kTrackerName)) ||
            platform_.file_exists(path + u'/' + QLatin1String(kClientName)))
            themes.append({false, name, name, QDir::toNativeSeparators(path)});
    }
    std::sort(themes.begin(), themes.end(), [](const ThemeEntry& a, const ThemeEntry& b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    return themes;
}

QList<ThemeEntry> ThemeLibrary::list() const {
    QList<ThemeEntry> themes;
    for (const BuiltInTheme& theme : built_in_themes())
        themes.append({true, QString::fromLatin1(theme.id), QString::fromLatin1(theme.name),
                       built_in_theme_folder(theme)});
    themes.append(own_themes());
    return themes;
}

std::optional<ThemeEntry> ThemeLibrary::keep(const ThemeContents& contents, const QString& source_path) {
    if (!contents.ok() || (!contents.tracker && !contents.client))
        return std::nullopt;
    for (const ThemeEntry& own : own_themes())
        if (holds_same_files(platform_, QDir::fromNativeSeparators(own.folder), contents))
            return own;

    if (!platform_.create_folder(folder_))
        return std::nullopt;
    const QString base = own_theme_name(source_path);
    QString name = base;
    // Claiming the folder by making it: two windows keeping a theme of one name make two themes.
    for (int n = 2; !platform_.create_new_folder(folder_ + u'/' + name); ++n) {
        // A folder that could not be made for another reason than its name being taken.
        if (!platform_.folder_exists(folder_ + u'/' + name) || n > 999)
            return std::nullopt;
        name = base + QStringLiteral(" (%1)").arg(n);
    }
    const QString path = folder_ + u'/' + name;
    const std::array<KeptFile, 3> files = kept_files(contents);
    for (const KeptFile& kept : files) {
        if (*kept.file && !platform_.write_bytes(path + u'/' + QLatin1String(kept.name), (*kept.file)->bytes)) {
            platform_.remove_folder(path);
            return std::nullopt;
        }
    }
    return ThemeEntry{false, name, name, QDir::toNativeSeparators(path)};
}

bool ThemeLibrary::remove(const ThemeEntry& entry) {
    if (entry.built_in)
        return false;
    // Only a folder of the library itself is ever removed.
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(entry.folder));
    if (QFileInfo(path).dir().absolutePath() != QDir::cleanPath(QFileInfo(folder_).absoluteFilePath()))
        return false;
    return platform_.remove_folder(path);
}
