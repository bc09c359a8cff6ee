// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Making the resource folder also makes the game folder above it. The two-byte file at hl_path
// gives the install an executable to find.
TempGame::TempGame() {
    QDir().mkpath(resource_folder());
    QDir().mkpath(program_folder());
    write(hl_path(), "MZ");
}

// Parent folders are created first. If the file cannot be opened, nothing is written and no error
// is returned.
void TempGame::write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TempGame::read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
