// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_launch.h"

#include "game/game_paths.h"
#include "platform/platform.h"

#include <QProcess>

// Steam, when it is on the search path, wins over a native install's hl.sh. An empty program means
// that neither was found.
GameLaunch game_launch(Platform& platform, const QString& hl_path, const QString& parameters) {
    // Split once for every branch: `-game cstrike +map "de dust"` gives four words, the quoted map
    // name staying one word.
    const QStringList words = QProcess::splitCommand(parameters);
#ifdef Q_OS_WIN
    Q_UNUSED(platform);
    return {native_path(hl_path), words};
#else
    // hl.exe is a Windows program; Linux players start the game through Steam, or through the
    // launcher script of a native install.
    const QString steam = platform.find_executable(QStringLiteral("steam"));
    if (!steam.isEmpty())
        return {steam, QStringList{QStringLiteral("-applaunch"), QStringLiteral("10")} + words};
    // The folder comes from game_folder, so an hl_path naming hl_linux or hl.sh looks beside that
    // file.
    const QString launcher = native_path(game_folder(hl_path) + QStringLiteral("hl.sh"));
    if (platform.file_exists(launcher))
        return {launcher, words};
    return {};
#endif
}

// Empty means started. Otherwise the message names a path: the chosen program, or hl_path itself
// when there was none to start.
QString start_game(Platform& platform, const QString& hl_path, const QString& parameters) {
    const GameLaunch launch = game_launch(platform, hl_path, parameters);
    if (launch.program.isEmpty())
        return native_path(hl_path);
    // The working folder is the game's folder, not the editor's.
    if (!platform.start_program(launch.program, launch.arguments, native_path(game_folder(hl_path))))
        return launch.program;
    return QString();
}
