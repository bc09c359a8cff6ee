// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_session.h"

#include "editor/editor_view.h"
#include "game/game_paths.h"
#include "game/song_backup.h"
#include "game/steam_libraries.h"
#include "platform/platform.h"
#include "scheme/catalogue.h"
#include "scheme/scheme_text.h"

#include <QDir>

EditorSession::Start EditorSession::start() {
    const QSize desktop = platform_.desktop_size();
    if (desktop.height() < 768 || desktop.width() < 1024) {
        // The language still holds its start value here, so this is always the English text.
        platform_.message_box(
            context_
                .translate(
                    "Startup",
                    "Your Desktop Resolution Is Too Low (%1x%2).\rYou Must Have At Least (1024x768) To Use "
                    "This Program.")
                .arg(desktop.width())
                .arg(desktop.height()),
            Platform::Buttons::Ok, context_.translate("Startup", "Error"));
        return Start::Quit;
    }
    settings_.resource_folder.clear();
    settings_.game_executable.clear();
    settings_.language = Language::English;
    document_.set_language(settings_.language);
    installed_fonts_.clear();
    for (const QString& font : platform_.installed_fonts())
        insert_sorted(installed_fonts_, font);
    return Start::Go;
}

EditorSession::Start EditorSession::first_activation() {
    if (!settings_.game_executable.isEmpty())
        return Start::Go;

    const auto missing_resource_folder = [this] {
        settings_.resource_folder.clear();
        context_.show_message(context_.translate("Startup", "Missing \\cstrike\\resource\\ directory."));
        return Start::Quit;
    };

    settings_.game_executable = settings_.load(platform_);
    platform_.set_dialog_language(settings_.language);
    document_.set_language(settings_.language);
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
            context_.show_message(context_.translate("Startup", "Unable To Locate hl.exe"));
            return Start::Quit;
        }
        settings_.resource_folder = resource_dir_of(chosen);
        if (!platform_.folder_exists(native_path(settings_.resource_folder)))
            return missing_resource_folder();
        settings_.game_executable = chosen;
        save_located_game();
    }

    if (!adopt_shared_song_backup(platform_, settings_.game_executable))
        context_.show_message(
            context_.translate("Startup", "Unable To Move The Song Backup Into:\r%1")
                .arg(QDir::toNativeSeparators(song_backup_path(platform_, settings_.game_executable))));
    open_game_files();
    view_.apply_language_texts();
    notice_files_changed_elsewhere();
    return Start::Go;
}

QString EditorSession::locate_game() {
    const QList<GameInstall> installs = find_game_installs(platform_.steam_folders());
    // One install: taken as if the player had picked it, without a question.
    if (installs.size() == 1)
        return installs.first().hl_path;
    if (installs.size() > 1) {
        Platform::ListChoice choice;
        choice.title = context_.translate("Startup", "Locate hl.exe");
        choice.prompt = context_.translate(
            "Startup", "Several Installs Of The Game Were Found.\rChoose The One To Edit:");
        for (const GameInstall& install : installs)
            choice.items << QDir::toNativeSeparators(install.game_folder);
        choice.ok_text = context_.translate("Startup", "Ok");
        choice.cancel_text = context_.translate("Startup", "Cancel");
        choice.extra_text = context_.translate("Startup", "Browse...");
        const int answer = platform_.choose_from_list(choice);
        if (answer >= 0 && answer < installs.size())
            return installs.at(answer).hl_path;
        if (answer != Platform::kChoiceExtra)
            return QString();
    }
    return platform_.open_file_dialog(context_.translate("Startup", "Locate hl.exe"),
                                      game_executable_filter());
}

void EditorSession::save_located_game() {
    if (!settings_.save(platform_, settings_.game_executable))
        context_.show_message(
            context_
                .translate(
                    "Startup",
                    "Unable To Save The Game Location In:\r%1\rIt Will Be Asked For Again At Next Start.")
                .arg(GameSettings::config_path(platform_)));
}

void EditorSession::open_game_files() {
    // A missing scheme file is written from the factory scheme, Tracker first: the Tracker's
    // factory text as it is, the Client's as a load of the factory pair leaves it. A written
    // Client file completes a scheme, whose lists the editor shows while the background loads.
    for (const SchemeFile file : {SchemeFile::Tracker, SchemeFile::Client}) {
        if (platform_.file_exists(native_path(settings_.resource_folder + file_name_of(file))))
            continue;
        if (file == SchemeFile::Tracker) {
            if (!write_game_file(file, factory_tracker_lines()))
                report_unwritten_file(file, QString());
            continue;
        }
        SchemeModel factory = factory_scheme(installed_fonts_);
        const QStringList client_lines = factory.client_lines.lines;
        document_.open(std::move(factory));
        view_.show_item_lists();
        if (!write_game_file(file, client_lines))
            report_unwritten_file(file, QString());
    }

    view_.show_background_loader();
    // The history belongs to one game: a newly opened game starts without steps, unmodified.
    document_.open(read_game_scheme());
    view_.show_scheme();
    view_.load_panel_icon();
}

bool EditorSession::change_game(const QString& hl_path) {
    if (hl_path.isEmpty() || hl_path == settings_.game_executable)
        return false;
    const QString resource_dir = resource_dir_of(hl_path);
    if (same_folder(native_path(game_folder(hl_path)), native_path(game_folder(settings_.game_executable))))
        return false;
    if (!platform_.folder_exists(native_path(resource_dir))) {
        // Unlike at the first start the editor goes on, with the game it has.
        context_.show_message(context_.translate("Startup", "Missing \\cstrike\\resource\\ directory."));
        return false;
    }
    if (document_.is_modified()) {
        const auto answer = platform_.message_box(
            context_.translate("Startup", "The Scheme Has Been Modified.\rDo You Want To Save Changes?"),
            Platform::Buttons::YesNo, context_.translate("Startup", "Attention !!!"));
        // A failed save keeps the game and its changes, so nothing is lost.
        if (answer == Platform::Answer::Yes) {
            if (!save_both_files())
                return false;
            document_.mark_saved();
        }
    }
    settings_.game_executable = hl_path;
    settings_.resource_folder = resource_dir;
    save_located_game();
    open_game_files();
    notice_files_changed_elsewhere();
    return true;
}

bool EditorSession::closing() {
    if (!document_.is_modified())
        return true;
    const auto answer = platform_.message_box(
        context_.translate("Startup", "The Scheme Has Been Modified.\rDo You Want To Save Changes?"),
        Platform::Buttons::YesNo, context_.translate("Startup", "Attention !!!"));
    if (answer != Platform::Answer::Yes)
        return true;
    // A save that failed (its failure was shown) keeps the window and the edits: nothing is lost,
    // and a later close asks again.
    return save_both_files();
}
