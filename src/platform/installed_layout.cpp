// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/installed_layout.h"

#include "platform/version.h"

#include <QDir>
#include <QFileInfo>

bool is_installed_program_folder(const QString& executable_folder) {
    const QDir folder(executable_folder);
#ifdef Q_OS_WIN
    // On Windows only a regular file with the uninstaller's name counts.
    return QFileInfo(folder.filePath(QString::fromLatin1(kWindowsUninstallerName))).isFile();
#else
    // On Linux the folder must be named bin, with the desktop entry at ../share/applications, as
    // under /usr/bin.
    if (folder.dirName() != QLatin1String("bin"))
        return false;
    return QFileInfo::exists(
        folder.filePath(QStringLiteral("../share/applications/" PALETRIX_APP_ID ".desktop")));
#endif
}
