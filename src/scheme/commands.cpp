// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/game_paths.h"
#include "platform/platform.h"
#include "scheme/scheme_view.h"

#include <QProcess>

void SchemeSession::load_scheme() {
    const SchemeSnapshot before = snapshot();
    read_game_scheme();
    // A load that threw edits away can be undone; what it read is what the game's files hold.
    if (before.tracker_lines != model_.tracker_lines.lines ||
        before.client_lines != model_.client_lines.lines)
        record_edit({EditKind::Load}, before);
    history_.mark_clean();
    model_.modified = false;
}

void SchemeSession::read_game_scheme() {
    model_.color_items.clear();
    model_.font_items.clear();
    read_scheme_file(settings_.resource_folder + kTrackerFile, model_.tracker_lines);
    read_scheme_file(settings_.resource_folder + kClientFile, model_.client_lines);
    model_.modified = false;
    view_.repaint_preview_colors();
    view_.repaint_preview_fonts();
    view_.load_panel_icon();
}

bool SchemeSession::save_scheme() {
    if (!save_both_files())
        return false; // each failure was reported; the changes are still unsaved
    history_.mark_clean();
    model_.modified = false;
    show_message(translate("SchemeCommands", "Cs Color Scheme Updated Successfully."));
    return true;
}

void SchemeSession::restore_factory_scheme() {
    const SchemeSnapshot before = snapshot();
    model_.color_items.clear();
    model_.font_items.clear();
    model_.modified = true;
    model_.restore_factory_lines(SchemeFile::Tracker);
    model_.restore_factory_lines(SchemeFile::Client);
    parse_scheme(model_.tracker_lines);
    parse_scheme(model_.client_lines);
    view_.repaint_preview_colors();
    view_.repaint_preview_fonts();
    record_edit({EditKind::FactoryDefault}, before);
}

namespace {

struct GameLaunch {
    QString program; // empty when the game cannot be started on this system
    QStringList arguments;
};

// How the game is started with the parameters the player typed. The parameters are split into
// words as a shell would split them, but no shell runs: they can only ever be game arguments.
GameLaunch game_launch(Platform& platform, const QString& hl_path, const QString& parameters) {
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
    const QString launcher = native_path(game_folder(hl_path) + QStringLiteral("hl.sh"));
    if (platform.file_exists(launcher))
        return {launcher, words};
    return {};
#endif
}

} // namespace

void SchemeSession::run_game() {
    if (model_.modified) {
        const auto answer = platform_.message_box(
            translate("SchemeCommands",
                      "The Scheme Has Been Modified.\rDo You Want To Save Changes Before Running The Game?"),
            Platform::Buttons::YesNo, translate("SchemeCommands", "Attention !!!"));
        if (answer == Platform::Answer::Yes && save_both_files()) {
            history_.mark_clean();
            model_.modified = false;
        }
    }

    const QString parameters = platform_.input_box(
        translate("SchemeCommands", "Game Parameters:"), translate("SchemeCommands", "Launch Cs"),
        QStringLiteral("-game cstrike"));

    const GameLaunch launch = game_launch(platform_, settings_.game_executable, parameters);
    // The game's own folder as working folder, where it finds its files.
    if (launch.program.isEmpty() ||
        !platform_.start_program(launch.program, launch.arguments,
                                 native_path(game_folder(settings_.game_executable)))) {
        show_message(
            translate("SchemeCommands", "Unable To Start The Game:\r%1")
                .arg(launch.program.isEmpty() ? native_path(settings_.game_executable) : launch.program));
    }
}
