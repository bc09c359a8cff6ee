#include "platform/installed_layout.h"

#include "platform/version.h"

#include <QDir>
#include <QFileInfo>

bool is_installed_program_folder(const QString& executable_folder) {
    const QDir bin(executable_folder);
    if (bin.dirName() != QLatin1String("bin"))
        return false;
    return QFileInfo::exists(
        bin.filePath(QStringLiteral("../share/applications/" PALETRIX_APP_ID ".desktop")));
}
