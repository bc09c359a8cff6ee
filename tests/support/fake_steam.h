// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A throw-away home folder with Steam installations, libraries and game installs in it, laid
// out as Steam lays them out, for tests of finding the game.
class FakeSteam {
public:
#ifdef Q_OS_WIN
    static QString native_executable() { return QStringLiteral("hl.exe"); }
#else
    static QString native_executable() { return QStringLiteral("hl_linux"); }
#endif
    QString home() const { return dir_.path(); }
    QString path(const QString& relative) const { return dir_.path() + u'/' + relative; }

    // Makes the folder `relative` under the home folder (a Steam installation or a library) and
    // returns its path.
    QString folder(const QString& relative) const;

    // Puts a game install into `library`: <library>/<steamapps>/common/<game_folder>/<executable>
    // with cstrike/resource/ beside it. Returns the executable's path as the program keeps it:
    // with this system's separators. The executable is by default the one a native install of
    // this system has (hl_linux; hl.exe on Windows).
    static QString add_game(const QString& library, const QString& executable = native_executable(),
                            const QString& game_folder = QStringLiteral("Half-Life"),
                            const QString& steamapps = QStringLiteral("steamapps"));

    // Writes <steam>/steamapps/libraryfolders.vdf.
    static void write_library_list(const QString& steam, const QByteArray& text);
    // A libraryfolders.vdf of today's Steam, listing `paths` (escaped as Steam escapes them).
    static QByteArray new_form(const QStringList& paths);
    // A libraryfolders.vdf of older Steam, listing `paths` as plain numbered values.
    static QByteArray old_form(const QStringList& paths);

private:
    QTemporaryDir dir_;
};
