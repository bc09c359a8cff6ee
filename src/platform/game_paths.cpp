// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/game_paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Either separator counts: "C:\Games\hl.exe" gives "hl.exe". When there is no separator, the cut
// is -1 and the whole text is returned.
QString file_name_of(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

bool is_linux_launcher(const QString& name) {
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    return false;
#else
    return name == QLatin1String("hl_linux") || name == QLatin1String("hl.sh");
#endif
}

} // namespace

// Example: "C:\Games\Half-Life\hl.exe" loses its last 6 characters and becomes
// "C:\Games\Half-Life\". On Linux "/opt/hl/hl.sh" becomes "/opt/hl/". A path shorter than 6
// characters gives an empty string.
QString game_folder(const QString& hl_path) {
    const QString name = file_name_of(hl_path);
    if (is_linux_launcher(name))
        return hl_path.left(hl_path.size() - name.size());
    // Deliberately the plain 6-character cut: a file of another name gives another folder.
    return hl_path.left(std::max<qsizetype>(0, hl_path.size() - 6));
}

QString resource_dir_of(const QString& hl_path) {
    return game_folder(hl_path) + QStringLiteral("cstrike\\resource\\");
}

QString game_executable_filter() {
#ifdef Q_OS_WIN
    return QStringLiteral("hl.exe (hl.exe)|hl.exe");
#else
    return QStringLiteral("hl.exe (hl.exe)|hl.exe;hl_linux;hl.sh");
#endif
}

QString native_path(const QString& path_text) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(path_text);
#else
    // Empty text and paths that already exist return after the separator change alone, so
    // directories are listed only for missing paths.
    QString path = path_text;
    path.replace(u'\\', u'/');
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // Walk the components, resolving each one case-insensitively where the exact name is absent.
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    const bool trailing_separator = path.endsWith(u'/');
    QString resolved = absolute ? QStringLiteral("/") : QString();
    bool still_resolving = true;
    // Example: "/Games/HL/cstrike" where only "/games/hl/cstrike" exists matches "games" under
    // "/", then "hl", then "cstrike" keeps its exact name. Once a component matches nothing,
    // still_resolving stays false and the rest is appended as given, with no further listing.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        const QString candidate = resolved + part;
        if (still_resolving && !QFileInfo::exists(candidate)) {
            // A relative path is looked up from the current directory.
            const QDir parent(resolved.isEmpty() ? QStringLiteral(".") : resolved);
            const QStringList entries =
                parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            still_resolving = false;
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    part = entry;
                    still_resolving = true;
                    break;
                }
            }
        }
        resolved += part;
        if (i + 1 < parts.size())
            resolved += u'/';
    }
    // The split dropped empty parts, so a trailing separator is put back here.
    if (trailing_separator && !resolved.endsWith(u'/'))
        resolved += u'/';
    return resolved;
#endif
}
