// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_paths.h"

#include <algorithm>

namespace {

// The last separator of either kind counts, so both spellings work. With neither, lastIndexOf
// gives -1 and cut + 1 is 0: the whole path.
QString file_name_of(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

// Always false on Windows, so there only the 6-character cut applies.
bool is_linux_launcher(const QString& name) {
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    return false;
#else
    return name == QLatin1String("hl_linux") || name == QLatin1String("hl.sh");
#endif
}

} // namespace

// "C:\Games\Half-Life\hl.exe" loses its last 6 characters and gives "C:\Games\Half-Life\". A path
// shorter than 6 gives an empty folder.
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

// Beyond Windows the launcher names are offered too, matching the names is_linux_launcher cuts by
// their own length.
QString game_executable_filter() {
#ifdef Q_OS_WIN
    return QStringLiteral("hl.exe (hl.exe)|hl.exe");
#else
    return QStringLiteral("hl.exe (hl.exe)|hl.exe;hl_linux;hl.sh");
#endif
}
