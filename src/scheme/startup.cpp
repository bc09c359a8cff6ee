#include "scheme/scheme_session.h"

#include "platform/game_paths.h"
#include "platform/platform.h"
#include "scheme/scheme_view.h"
#include "scheme/steam_libraries.h"

#include <QDir>

SchemeSession::Start SchemeSession::start() {
    const QSize desktop = platform.desktop_size();
    if (desktop.height() < 768 || desktop.width() < 1024) {
        // Idioma still holds its start value here, so this is always the English text.
        platform.message_box(
            text("Your Desktop Resolution Is Too Low (%1x%2).\rYou Must Have At Least (1024x768) To Use "
                 "This Program.",
                 "La Resolución De Su Escritorio Es Muy Baja (%1x%2).\rDeberia Ser Al Menos (1024x768) "
                 "Para Poder Usar Este Programa Correctamente.")
                .arg(desktop.width())
                .arg(desktop.height()),
            Platform::Buttons::Ok, QStringLiteral("Error"));
        return Start::Quit;
    }
    ResourceDir.clear();
    HlPath.clear();
    Idioma = 0;
    fill_installed_fonts();
    SchemeModified = false;
    return Start::Go;
}

SchemeSession::Start SchemeSession::first_activation() {
    if (!HlPath.isEmpty())
        return Start::Go;

    const auto missing_resource_folder = [this] {
        ResourceDir.clear();
        show_message(
            text("Missing \\cstrike\\resource\\ directory.", "Falta La Carpeta \\cstrike\\resource\\"));
        return Start::Quit;
    };

    HlPath = load_config();
    platform.set_dialog_language(Idioma);
    if (!HlPath.isEmpty() && platform.file_exists(native_path(HlPath))) {
        ResourceDir = resource_dir_of(HlPath);
        if (!platform.folder_exists(native_path(ResourceDir))) {
            // config.dat is left as it is: every later start says the same until it is fixed.
            HlPath.clear();
            return missing_resource_folder();
        }
    } else {
        HlPath.clear();
        const QString chosen = locate_game();
        if (chosen.isEmpty()) {
            show_message(text("Unable To Locate hl.exe", "No Se Encontro hl.exe"));
            return Start::Quit;
        }
        ResourceDir = resource_dir_of(chosen);
        if (!platform.folder_exists(native_path(ResourceDir)))
            return missing_resource_folder();
        HlPath = chosen;
        save_located_game();
    }

    open_game_files();
    view.set_main_texts();
    return Start::Go;
}

QString SchemeSession::locate_game() {
    const QList<GameInstall> installs = find_game_installs(platform.steam_folders());
    // One install: taken as if the player had picked it, without a question.
    if (installs.size() == 1)
        return installs.first().hl_path;
    if (installs.size() > 1) {
        Platform::ListChoice choice;
        choice.title = QStringLiteral("Locate hl.exe");
        choice.prompt = text("Several Installs Of The Game Were Found.\rChoose The One To Edit:",
                             "Se Encontraron Varias Instalaciones Del Juego.\rElija La Que Desea Editar:");
        for (const GameInstall& install : installs)
            choice.items << QDir::toNativeSeparators(install.game_folder);
        choice.ok_text = text("Ok", "Aceptar");
        choice.cancel_text = text("Cancel", "Cancelar");
        choice.extra_text = text("Browse...", "Examinar...");
        const int answer = platform.choose_from_list(choice);
        if (answer >= 0 && answer < installs.size())
            return installs.at(answer).hl_path;
        if (answer != Platform::kChoiceExtra)
            return QString();
    }
    return platform.open_file_dialog(QStringLiteral("Locate hl.exe"), game_executable_filter());
}

void SchemeSession::save_located_game() {
    if (!save_config(HlPath))
        show_message(
            text("Unable To Save The Game Location In:\r%1\rIt Will Be Asked For Again At Next Start.",
                 "No Se Pudo Guardar La Ubicacion Del Juego En:\r%1\rSe Preguntara De Nuevo Al "
                 "Proximo Inicio.")
                .arg(config_path()));
}

void SchemeSession::open_game_files() {
    clear_color_items();
    clear_font_items();

    // A missing scheme file is written from the factory lines, Tracker first.
    for (const QString& file_name : {kTrackerFile, kClientFile}) {
        if (platform.file_exists(native_path(ResourceDir + file_name)))
            continue;
        LineList& list = file_name == kTrackerFile ? List1 : List3;
        restore_factory_lines(file_name);
        parse_scheme(list);
        write_scheme_file_reporting(file_name, list);
    }

    view.show_background_loader();
    load_command();
}

bool SchemeSession::change_game(const QString& hl_path) {
    if (hl_path.isEmpty() || hl_path == HlPath)
        return false;
    const QString resource_dir = resource_dir_of(hl_path);
    if (same_folder(native_path(game_folder(hl_path)), native_path(game_folder(HlPath))))
        return false;
    if (!platform.folder_exists(native_path(resource_dir))) {
        // Unlike at the first start the editor goes on, with the game it has.
        show_message(
            text("Missing \\cstrike\\resource\\ directory.", "Falta La Carpeta \\cstrike\\resource\\"));
        return false;
    }
    if (SchemeModified) {
        const auto answer =
            platform.message_box(text("The Scheme Has Been Modified.\rDo You Want To Save Changes?",
                                      "El Scheme Ha Sido Modificado.\rDesea Guardar Los Cambios?"),
                                 Platform::Buttons::YesNo, text("Attention !!!", "Atención !!!"));
        // A failed save keeps the game and its changes, so nothing is lost.
        if (answer == Platform::Answer::Yes && !save_both_files())
            return false;
    }
    HlPath = hl_path;
    ResourceDir = resource_dir;
    save_located_game();
    open_game_files();
    return true;
}

void SchemeSession::browse_for_game() {
    const QString chosen =
        platform.open_file_dialog(QStringLiteral("Locate hl.exe"), game_executable_filter());
    if (!chosen.isEmpty())
        change_game(chosen);
}

void SchemeSession::closing() {
    if (!SchemeModified)
        return;
    const auto answer =
        platform.message_box(text("The Scheme Has Been Modified.\rDo You Want To Save Changes?",
                                  "El Scheme Ha Sido Modificado.\rDesea Guardar Los Cambios?"),
                             Platform::Buttons::YesNo, text("Attention !!!", "Atención !!!"));
    if (answer == Platform::Answer::Yes)
        save_both_files();
}
