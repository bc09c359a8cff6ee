// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scheme_commands.h"

#include "app/quiet_platform.h"
#include "editor/preview_pane.h"
#include "editor/scene_picture.h"
#include "editor/theme_export.h"
#include "images/background_composer.h"
#include "images/panel_icon.h"
#include "platform/file_replace.h"
#include "platform/game_paths.h"
#include "scheme/scheme_session.h"
#include "scheme/scheme_text.h"
#include "scheme/scheme_view.h"
#include "themes/theme_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {

// A message of the program (lines split by CR) on one line.
QString one_line(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    return text;
}

// One scheme file of the pair and where it comes from.
struct SchemeSource {
    QString origin;                  // for messages
    QString game_path;               // a file of the game (game path text), read as Load reads it...
    std::optional<QByteArray> bytes; // ...or the contents of a theme's file or of the factory scheme
};

class SchemeCommand {
public:
    SchemeCommand(const CommandLine& command_line, Platform& system)
        : command_(command_line), platform_(system), session_(platform_, view_) {}

    CommandOutcome run();

private:
    // The steps: each returns false once it failed (after fail()), or keeps what it found.
    bool choose_game();
    bool read_scheme();
    QImage game_background();
    bool write_output(PreviewPane& pane);

    SchemeSource source_of(const std::optional<ThemeFile>& themed, SchemeFile file);
    bool read_source(const SchemeSource& source, LineList& list);

    bool fail(const QString& message) {
        outcome_.exit_code = kExitFailure;
        outcome_.messages += QStringLiteral("paletrix: ") + message + u'\n';
        return false;
    }
    void warn(const QString& message) {
        outcome_.messages += QStringLiteral("paletrix: warning: ") + message + u'\n';
    }

    const CommandLine& command_;
    QuietPlatform platform_;
    NoSchemeView view_;
    SchemeSession session_;
    QString hl_path_; // the game executable's path text (see game_paths.h); empty without a game
    CommandOutcome outcome_;
};

bool SchemeCommand::choose_game() {
    if (!command_.game.isEmpty()) {
        const QFileInfo folder(command_.game);
        if (!folder.isDir())
            return fail(QStringLiteral("--game: '%1' is not a folder.").arg(command_.game));
        // The executable's name is not needed: the game's folder is its path less "hl.exe".
        hl_path_ = QDir(folder.absoluteFilePath()).absolutePath() + QStringLiteral("/hl.exe");
        if (!platform_.folder_exists(native_path(resource_dir_of(hl_path_))))
            return fail(
                QStringLiteral("--game: '%1' is not a game folder: it has no cstrike/resource folder.")
                    .arg(command_.game));
        return true;
    }
    // The game the editor would open: the one config.dat names, when it is still there.
    const QString configured = session_.settings().load(platform_);
    if (!configured.isEmpty() && platform_.file_exists(native_path(configured)) &&
        platform_.folder_exists(native_path(resource_dir_of(configured)))) {
        hl_path_ = configured;
        return true;
    }
    if (command_.scheme.isEmpty())
        return fail(
            configured.isEmpty()
                ? QStringLiteral("no game found: config.dat names none; give the game's folder with "
                                 "--game <dir>, or a scheme with --scheme <path>.")
                : QStringLiteral("no game found: the game config.dat names (%1) is not there; give the "
                                 "game's folder with --game <dir>, or a scheme with --scheme <path>.")
                      .arg(configured));
    if (!configured.isEmpty())
        warn(QStringLiteral("the game config.dat names (%1) is not there; going on without a game.")
                 .arg(configured));
    return true;
}

SchemeSource SchemeCommand::source_of(const std::optional<ThemeFile>& themed, SchemeFile file) {
    const LineList factory{file,
                           file == SchemeFile::Tracker ? factory_tracker_lines() : factory_client_lines()};
    const QString file_name = factory.file_name();
    if (themed) {
        const bool named_alone = QFileInfo(command_.scheme).fileName() == themed->name;
        return {named_alone ? QStringLiteral("'%1'").arg(command_.scheme)
                            : QStringLiteral("'%1' (%2)").arg(command_.scheme, themed->name),
                {},
                themed->bytes};
    }
    if (!hl_path_.isEmpty()) {
        const QString path = resource_dir_of(hl_path_) + file_name;
        if (platform_.file_exists(native_path(path)))
            return {QStringLiteral("'%1'").arg(native_path(path)), path, std::nullopt};
    }
    // Where the game has no such file the editor writes the factory scheme, then reads it back.
    return {QStringLiteral("the factory scheme"), {}, session_.scheme_file_bytes(factory)};
}

bool SchemeCommand::read_source(const SchemeSource& source, LineList& list) {
    platform_.messages.clear();
    if (!source.game_path.isEmpty())
        session_.read_scheme_file(source.game_path, list);
    else
        session_.read_scheme_bytes(source.bytes, list);
    // Every message of the reader means the file was put aside for the factory scheme: the command
    // refuses it rather than draw or export something else than what was asked for.
    if (platform_.messages.isEmpty())
        return true;
    return fail(
        QStringLiteral("cannot use %1 from %2: %3")
            .arg(list.file_name(), source.origin, one_line(platform_.messages.first().section(u'\r', 0, 0))));
}

bool SchemeCommand::read_scheme() {
    ThemeContents theme;
    if (!command_.scheme.isEmpty()) {
        theme = read_theme(platform_, command_.scheme);
        if (!theme.ok())
            return fail(QStringLiteral("cannot use '%1': %2")
                            .arg(command_.scheme, one_line(theme_problem_text(theme, Language::English))));
    }
    // The reader's messages go to standard error in English.
    session_.settings().language = Language::English;
    session_.load_installed_fonts();
    SchemeModel& model = session_.model();
    model.color_items.clear();
    model.font_items.clear();
    if (!read_source(source_of(theme.tracker, SchemeFile::Tracker), model.tracker_lines) ||
        !read_source(source_of(theme.client, SchemeFile::Client), model.client_lines))
        return false;
    model.modified = false;
    return true;
}

QImage SchemeCommand::game_background() {
    // As the editor composes it at start-up, with its messages as warnings and black after them.
    BackgroundComposer composer(platform_, game_folder(hl_path_));
    const BackgroundComposer::Layout layout = composer.read_layout();
    if (layout.source == BackgroundComposer::Layout::Source::Unreadable) {
        warn(QStringLiteral("backgroundlayout.txt cannot be read; the menu background is black."));
        return {};
    }
    const BackgroundComposer::Outcome outcome = composer.compose(layout.lines);
    switch (outcome.kind) {
    case BackgroundComposer::Outcome::Kind::Composed:
        return composer.preview();
    case BackgroundComposer::Outcome::Kind::MissingTile:
        warn(QStringLiteral("the menu background's tile '%1' does not exist; the menu background is black.")
                 .arg(outcome.path));
        break;
    case BackgroundComposer::Outcome::Kind::LineError:
        warn(QStringLiteral("backgroundlayout.txt is damaged in line %1; the menu background is black.")
                 .arg(outcome.line));
        break;
    }
    return {};
}

bool SchemeCommand::write_output(PreviewPane& pane) {
    QByteArray bytes;
    if (command_.action == CommandLine::Action::Export) {
        const std::optional<QByteArray> archive = theme_archive(session_, pane);
        if (!archive)
            return fail(QStringLiteral("cannot build the theme archive."));
        bytes = *archive;
    } else {
        const PreviewScene scene =
            command_.scene == QLatin1String("ingame") ? PreviewScene::InGame : PreviewScene::Menu;
        bytes = png_bytes(scene_picture(pane, scene));
        if (bytes.isEmpty())
            return fail(QStringLiteral("cannot draw the %1 scene.").arg(command_.scene));
    }
    if (!replace_file(command_.output,
                      [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }))
        return fail(QStringLiteral("cannot write '%1'.").arg(command_.output));
    return true;
}

CommandOutcome SchemeCommand::run() {
    if (!choose_game() || !read_scheme())
        return outcome_;

    // The preview as the editor builds it when it opens a game: the background, then the fonts
    // (the editor paints them while the scheme is parsed, as its font list is filled), the colours,
    // whose see-through parts depend on the sizes the fonts gave the controls, the fonts again (Load
    // repaints both), and the panel icon (without a game, the program's own icon).
    PreviewPane pane;
    pane.set_background(hl_path_.isEmpty() ? QImage() : game_background());
    pane.repaint_fonts(session_.model());
    pane.repaint_colors(session_.model());
    pane.repaint_fonts(session_.model());
    if (hl_path_.isEmpty())
        pane.show_panel_icon(panel_icon::default_icon());
    else
        pane.load_panel_icon(platform_, game_folder(hl_path_));

    write_output(pane);
    return outcome_;
}

} // namespace

CommandOutcome run_scheme_command(const CommandLine& command_line, Platform& system) {
    return SchemeCommand(command_line, system).run();
}
