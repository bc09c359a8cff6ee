// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_context.h"
#include "editor/scheme_document.h"
#include "game/game_settings.h"
#include "game/scheme_versions.h"
#include "scheme/scheme_loader.h"
#include "themes/theme_reader.h"

#include <QString>
#include <QStringList>

class EditorView;
class Platform;

// The editor's session with the player: it opens the game's scheme into the document, and runs
// what the player asks of the scheme as a whole (start, changing the game, Load, Save, Factory
// Default, Run, importing a theme, closing), putting every fault into a message.
//
// editor_session_start.cpp: start, first activation, changing the game, closing.
// editor_session.cpp:       the scheme commands, themes and the language.
class EditorSession {
public:
    EditorSession(Platform& platform, EditorView& view);

    SchemeDocument& document() { return document_; }
    // The game in use and the interface language (config.dat), with the platform services.
    EditorContext& context() { return context_; }
    // The installed font names, sorted without regard to case, as the font strip lists them.
    const QStringList& installed_fonts() const { return installed_fonts_; }

    // ---- start and end ---------------------------------------------------------------------------
    enum class Start { Go, Quit };
    // Before the main window shows: the desktop check and the initial state. Quit after the
    // too-small message.
    Start start();
    // First activation of the main window: locate the game, write missing scheme files, compose
    // the background, load the scheme and set the texts. Runs once; Quit after a message when
    // the game cannot be located.
    Start first_activation();
    // Makes the game at `hl_path` (a path as the file dialog gives it) the one being edited, with
    // the checks of the first start; offers to save unsaved changes first, writes config.dat and
    // opens the new game's scheme files, background and icon. False, with the game in use
    // unchanged, when the game's resource folder is missing or a save failed; choosing the game
    // in use changes nothing.
    bool change_game(const QString& hl_path);
    // Closing: offers to save unsaved changes. False when the player chose to save and the save
    // failed: the window stays open with the edits.
    bool closing();

    // ---- the scheme commands ------------------------------------------------------------------------
    // Reads both scheme files of the game again, as one undo step; the result is the clean state.
    void load_scheme();
    bool save_scheme(); // false when a file could not be written
    void restore_factory_scheme();
    void run_game();
    // Takes the shared theme at `path` (zip, folder or scheme file) as the scheme, one undo step;
    // nothing is written to the game. A theme with a fault in either scheme file is refused
    // whole, with a message. With KeepTheme::Yes (a theme from outside) a copy of it joins the
    // player's own themes. True when the scheme changed.
    enum class KeepTheme { Yes, No };
    bool import_theme(const QString& path, KeepTheme keep = KeepTheme::Yes);
    // Makes `language` the interface language: labels, lists and texts follow.
    void set_language(Language language);

    // ---- versions -----------------------------------------------------------------------------------
    // Puts the files of the version in `version_folder` back into the game byte for byte (the pair
    // they replace is kept as a version first), then loads them as Load does: one undo step. With
    // unsaved changes it first offers to save them, as Run does. False, after a message, when
    // nothing was restored.
    bool restore_version(const QString& version_folder);

private:
    // Reads both scheme files of the game, each fault answered by the factory text after its
    // message.
    SchemeModel read_game_scheme();
    // Writes both working lists to their files; false (after a message) when one failed.
    bool save_both_files();
    // Writes both files of `pair` to the game, the pair on disk and `pair` kept as versions first;
    // false (after a message) when a version could not be kept, so nothing was written, or a
    // file could not be written.
    bool write_scheme_files(const SchemeFilePair& pair);
    // Reads the game's scheme files as they are; false, after a message naming it, when a file
    // is there but cannot be read (it could not be kept, so it must not be replaced).
    bool read_game_files(SchemeFilePair& files);
    // Keeps the pair on disk and `written` as versions; false after a message when one could not
    // be kept. `made` is the version made for `written`, empty when it was kept already.
    bool keep_versions(const SchemeFilePair& written, QString& made);
    // Writes the lines of `file` to the game; false when they could not be written.
    bool write_game_file(SchemeFile file, const QStringList& lines);
    bool write_game_bytes(SchemeFile file, const QByteArray& bytes);
    // When the game has versions and its files on disk are none of them (a game update or Steam's
    // check of the game's files put others back), says so once, offering the History window.
    void notice_files_changed_elsewhere();
    // The message for a game scheme file that could not be written; `saved_file_name` names the
    // other file of the pair when that one was written.
    void report_unwritten_file(SchemeFile file, const QString& saved_file_name);
    // The game executable at the first start when config.dat names none: the only Steam install
    // found, the player's choice among several, or the open-file dialog. Empty when cancelled.
    QString locate_game();
    // Saves config.dat after the player located the game, with a message when it fails.
    void save_located_game();
    // Writes missing scheme files from the factory lines, composes the background, and opens
    // the scheme.
    void open_game_files();

    Platform& platform_;
    EditorView& view_;
    GameSettings settings_;
    EditorContext context_{platform_, settings_};
    SchemeDocument document_;
    QStringList installed_fonts_;
    // The files on disk last noticed as changed elsewhere: the same files are not noticed twice.
    std::optional<SchemeFilePair> noticed_files_;
};

// The scheme a theme makes of the scheme in use: the theme's files, and `in_use`'s for a file the
// theme does not hold; or the fault that refuses them.
LoadedScheme load_theme(const ThemeContents& contents, const SchemeModel& in_use, const QStringList& installed_fonts);
// The scheme a version's files hold, read with `installed_fonts`, or the fault that refuses them.
LoadedScheme load_version(const SchemeFilePair& files, const QStringList& installed_fonts);
