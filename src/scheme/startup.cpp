// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/game_paths.h"
#include "platform/platform.h"
#include "scheme/scheme_view.h"
#include "scheme/steam_libraries.h"

#include <QDir>

// The desktop must be at least 1024 wide and 768 high: a 1280x720 desktop quits, because its
// height of 720 is under 768 even though its width passes.
SchemeSession::Start SchemeSession::start() {
    const QSize desktop = platform_.desktop_size();
    if (desktop.height() < 768 || desktop.width() < 1024) {
        // The language still holds its start value here, so this is always the English text.
        platform_.message_box(
            translate("Startup",
                      "Your Desktop Resolution Is Too Low (%1x%2).\rYou Must Have At Least (1024x768) To Use "
                      "This Program.")
                .arg(desktop.width())
                .arg(desktop.height()),
            Platform::Buttons::Ok, translate("Startup", "Error"));
        return Start::Quit;
    }
    // An empty executable is what makes first_activation load the settings and open a game, so
    // start must run before it; the language goes back to English until the settings are read.
    settings_.resource_folder.clear();
    settings_.game_executable.clear();
    settings_.language = Language::English;
    load_installed_fonts();
    model_.modified = false;
    return Start::Go;
}

// Once an executable is set this returns Go at once, so only the first call (or one after start)
// reads the settings and opens the game files.
SchemeSession::Start SchemeSession::first_activation() {
    if (!settings_.game_executable.isEmpty())
        return Start::Go;

    // Every failure path through this lambda leaves resource_folder empty and ends the program
    // with Quit.
    const auto missing_resource_folder = [this] {
        settings_.resource_folder.clear();
        show_message(translate("Startup", "Missing \\cstrike\\resource\\ directory."));
        return Start::Quit;
    };

    // The dialog language is set right after loading, so the platform dialogs shown from here on
    // use the saved language.
    settings_.game_executable = settings_.load(platform_);
    platform_.set_dialog_language(settings_.language);
    // A saved executable is kept only while the file still exists; otherwise the game is located
    // afresh.
    if (!settings_.game_executable.isEmpty() &&
        platform_.file_exists(native_path(settings_.game_executable))) {
        settings_.resource_folder = resource_dir_of(settings_.game_executable);
        if (!platform_.folder_exists(native_path(settings_.resource_folder))) {
            // config.dat is left as it is: every later start says the same until it is fixed.
            settings_.game_executable.clear();
            return missing_resource_folder();
        }
    } else {
        settings_.game_executable.clear();
        const QString chosen = locate_game();
        if (chosen.isEmpty()) {
            show_message(translate("Startup", "Unable To Locate hl.exe"));
            return Start::Quit;
        }
        settings_.resource_folder = resource_dir_of(chosen);
        if (!platform_.folder_exists(native_path(settings_.resource_folder)))
            return missing_resource_folder();
        // The executable is stored and saved only after its resource folder was found, so
        // config.dat never gets a game without that folder.
        settings_.game_executable = chosen;
        save_located_game();
    }

    // The game files are opened before the texts are applied, so the lists they fill get the
    // session's language.
    open_game_files();
    view_.apply_language_texts();
    return Start::Go;
}

// An empty result means the player gave up. With no installs found the file dialog opens straight
// away.
QString SchemeSession::locate_game() {
    const QList<GameInstall> installs = find_game_installs(platform_.steam_folders());
    // One install: taken as if the player had picked it, without a question.
    if (installs.size() == 1)
        return installs.first().hl_path;
    if (installs.size() > 1) {
        Platform::ListChoice choice;
        choice.title = translate("Startup", "Locate hl.exe");
        choice.prompt =
            translate("Startup", "Several Installs Of The Game Were Found.\rChoose The One To Edit:");
        for (const GameInstall& install : installs)
            choice.items << QDir::toNativeSeparators(install.game_folder);
        choice.ok_text = translate("Startup", "Ok");
        choice.cancel_text = translate("Startup", "Cancel");
        choice.extra_text = translate("Startup", "Browse...");
        const int answer = platform_.choose_from_list(choice);
        // An index in range picks that install; kChoiceExtra (Browse...) falls through to the file
        // dialog; any other answer, such as Cancel, returns empty.
        if (answer >= 0 && answer < installs.size())
            return installs.at(answer).hl_path;
        if (answer != Platform::kChoiceExtra)
            return QString();
    }
    return platform_.open_file_dialog(translate("Startup", "Locate hl.exe"), game_executable_filter());
}

// A failed save is only reported: the game stays open for this session.
void SchemeSession::save_located_game() {
    if (!save_settings())
        show_message(
            translate("Startup",
                      "Unable To Save The Game Location In:\r%1\rIt Will Be Asked For Again At Next Start.")
                .arg(GameSettings::config_path(platform_)));
}

// Both item tables are emptied first, so read_game_scheme fills them from nothing. A factory file
// that cannot be written is reported, and the loop still goes on to the next file.
void SchemeSession::open_game_files() {
    model_.color_items.clear();
    model_.font_items.clear();

    // A missing scheme file is written from the factory lines, Tracker first.
    for (LineList* list : {&model_.tracker_lines, &model_.client_lines}) {
        if (platform_.file_exists(native_path(settings_.resource_folder + list->file_name())))
            continue;
        model_.restore_factory_lines(list->file);
        parse_scheme(*list);
        write_scheme_file_reporting(list->file_name(), *list);
    }

    view_.show_background_loader();
    read_game_scheme();
    // The history belongs to one game: a newly opened game starts without steps, unmodified.
    history_.clear();
    model_.modified = false;
}

// Returns false and keeps the current game for an empty path, the same path, the same folder, a
// missing resource folder, or a failed save. Answering No drops the unsaved changes.
bool SchemeSession::change_game(const QString& hl_path) {
    if (hl_path.isEmpty() || hl_path == settings_.game_executable)
        return false;
    const QString resource_dir = resource_dir_of(hl_path);
    // Game folders are compared rather than executables, so a different executable in the same
    // install counts as the same game.
    if (same_folder(native_path(game_folder(hl_path)), native_path(game_folder(settings_.game_executable))))
        return false;
    if (!platform_.folder_exists(native_path(resource_dir))) {
        // Unlike at the first start the editor goes on, with the game it has.
        show_message(translate("Startup", "Missing \\cstrike\\resource\\ directory."));
        return false;
    }
    if (model_.modified) {
        const auto answer = platform_.message_box(
            translate("Startup", "The Scheme Has Been Modified.\rDo You Want To Save Changes?"),
            Platform::Buttons::YesNo, translate("Startup", "Attention !!!"));
        // A failed save keeps the game and its changes, so nothing is lost.
        if (answer == Platform::Answer::Yes && !save_both_files())
            return false;
    }
    // The settings are changed before save_located_game so that config.dat holds the new game, and
    // only then are its files opened.
    settings_.game_executable = hl_path;
    settings_.resource_folder = resource_dir;
    save_located_game();
    open_game_files();
    return true;
}

void SchemeSession::browse_for_game() {
    const QString chosen =
        platform_.open_file_dialog(translate("Startup", "Locate hl.exe"), game_executable_filter());
    if (!chosen.isEmpty())
        change_game(chosen);
}

// Answering No discards the changes. A failed save is reported by save_both_files, but closing
// goes on regardless.
void SchemeSession::closing() {
    if (!model_.modified)
        return;
    const auto answer = platform_.message_box(
        translate("Startup", "The Scheme Has Been Modified.\rDo You Want To Save Changes?"),
        Platform::Buttons::YesNo, translate("Startup", "Attention !!!"));
    if (answer == Platform::Answer::Yes)
        save_both_files();
}
