// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks the program to do. It is read before the window system is opened,
// so --help, --version and a wrong command line work without a display. Its texts are English:
// the interface language is known only once config.dat has been read.
struct CommandLine {
    enum class Action {
        RunEditor,
        PrintHelp,
        PrintVersion,
        Fail,
        // "paletrix export": write a theme archive, without any window.
        Export,
        // "paletrix render": draw one preview scene into a PNG file, without any window.
        Render,
        // "paletrix check": print the contrast of every text of the preview with its ground.
        Check
    };
    Action action = Action::RunEditor;
    // --screenshot FILE: once start-up has finished, save a PNG of the editor, print its path and
    // quit. Empty when not asked for.
    QString screenshot;
    // --import PATH: once start-up has finished, import the theme at PATH (a zip archive, a folder
    // or a scheme file), as the Import button does. Empty when not asked for.
    QString import_path;
    // --show WHAT: what the screenshot shows (one of kShowChoices).
    QString show = QStringLiteral("main");
    // The help or version text to print, or the error message for Fail.
    QString text;

    // ---- export and render ---------------------------------------------------------------------
    // --game DIR: the folder holding the game's executable and cstrike/; empty: the game named by
    // config.dat.
    QString game;
    // --scheme PATH: a theme (zip archive, folder, or one scheme file) used instead of the game's
    // scheme files; empty: the game's own.
    QString scheme;
    // check TRACKER CLIENT: the two scheme files, in that order; empty when check was given one
    // theme (held in `scheme`).
    QString tracker_file;
    QString client_file;
    // -o FILE: the archive or picture to write.
    QString output;
    // render --scene: one of kSceneChoices.
    QString scene = QStringLiteral("menu");
    // Whether the window system was chosen on the command line (-platform NAME).
    bool platform_chosen = false;
};

// The values --show takes: the main window, the main window with the in-game scene, or the
// language, notes, panel-icon or startup-song dialog.
inline const QStringList kShowChoices{"main", "ingame", "lang",    "notes",
                                      "icon", "song",   "palette", "history", "themes"};
// The scenes render draws.
inline const QStringList kSceneChoices{"menu", "ingame"};

// Exit codes: success, a command that failed (unreadable scheme, unwritable output, no game),
// a wrong command line.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
// check: some text is below the readable contrast; its input cannot be read (as for a wrong
// command line, so that 1 means only "hard to read").
inline constexpr int kExitHardToRead = 1;
inline constexpr int kExitUnreadableInput = 2;

// Reads `arguments` (the program's name first). Qt's own window-system options (-platform,
// -style, -display, ...) are accepted and left to QApplication, which takes them out itself.
CommandLine read_command_line(const QStringList& arguments);
CommandLine read_command_line(int argc, char* argv[]);

// Ends a command line that does not run the editor: prints its text (help and version to standard
// output, an error to standard error) and returns the program's exit code, 0 or 2 for an error.
int finish_without_editor(const CommandLine& command_line);
