// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A throw-away game install for tests: <tmp>/Half-Life/hl.exe with cstrike/resource/, and a
// separate program folder for config.dat.
class TempGame {
public:
    TempGame();

    QString root() const { return dir_.path(); }
    QString game_folder() const { return dir_.path() + QStringLiteral("/Half-Life"); }
    QString hl_path() const { return game_folder() + QStringLiteral("/hl.exe"); }
    QString resource_folder() const { return game_folder() + QStringLiteral("/cstrike/resource"); }
    QString resource_file(const QString& name) const { return resource_folder() + u'/' + name; }
    QString program_folder() const { return dir_.path() + QStringLiteral("/program"); }
    QString config_path() const { return program_folder() + QStringLiteral("/config.dat"); }

    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path); // "<missing>" when there is no such file

private:
    QTemporaryDir dir_;
};
