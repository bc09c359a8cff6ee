// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scheme_commands.h"

#include "app/quiet_platform.h"
#include "editor/preview_pane.h"
#include "editor/readability.h"
#include "editor/scene_picture.h"
#include "editor/scheme_fault_text.h"
#include "editor/theme_export.h"
#include "game/game_paths.h"
#include "game/game_settings.h"
#include "images/background_composer.h"
#include "images/panel_icon.h"
#include "platform/file_replace.h"
#include "scheme/catalogue.h"
#include "scheme/scheme_loader.h"
#include "scheme/scheme_reading.h"
#include "scheme/scheme_text.h"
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
    std::optional<QByteArray> bytes; // a file of the game, a theme's file or the factory scheme
};

class SchemeCommand {
public:
    SchemeCommand(const CommandLine& command_line, Platform& system)
        : command_(command_line), platform_(system) {}

    CommandOutcome run();

private:
    // The steps: each returns false once it failed (after fail()), or keeps what it found.
    bool choose_game();
    bool read_scheme();
    QImage game_background();
    bool write_output(PreviewPane& pane);

    SchemeSource source_of(const std::optional<ThemeFile>& themed, SchemeFile file);

    bool is_check() const { return command_.action == CommandLine::Action::Check; }
    // check: every pair of text and ground on standard output, the hard-to-read ones again as
    // the reason of its failure.
    void print_readability();

    bool fail(const QString& message) {
        outcome_.exit_code = is_check() ? kExitUnreadableInput : kExitFailure;
        outcome_.messages += QStringLiteral("paletrix: ") + message + u'\n';
        return false;
    }
    void warn(const QString& message) {
        outcome_.messages += QStringLiteral("paletrix: warning: ") + message + u'\n';
    }

    const CommandLine& command_;
    QuietPlatform platform_;
    SchemeModel scheme_;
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
    GameSettings settings;
    const QString configured = settings.load(platform_);
    if (!configured.isEmpty() && platform_.file_exists(native_path(configured)) &&
        platform_.folder_exists(native_path(resource_dir_of(configured)))) {
        hl_path_ = configured;
        return true;
    }
    if (command_.scheme.isEmpty() && command_.tracker_file.isEmpty())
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
    const QString file_name = file_name_of(file);
    if (themed) {
        const bool named_alone = QFileInfo(command_.scheme).fileName() == themed->name;
        return {named_alone ? QStringLiteral("'%1'").arg(command_.scheme)
                            : QStringLiteral("'%1' (%2)").arg(command_.scheme, themed->name),
                themed->bytes};
    }
    if (!hl_path_.isEmpty()) {
        const QString path = resource_dir_of(hl_path_) + file_name;
        if (platform_.file_exists(native_path(path)))
            return {QStringLiteral("'%1'").arg(native_path(path)),
                    platform_.read_bytes(native_path(path), kMaxSchemeFileBytes)};
    }
    // Where the game has no such file the editor writes the factory scheme, then reads it back.
    const QStringList& factory =
        file == SchemeFile::Tracker ? factory_tracker_lines() : factory_client_lines();
    return {QStringLiteral("the factory scheme"), scheme_file_bytes(factory, platform_.short_date())};
}

bool SchemeCommand::read_scheme() {
    ThemeContents theme;
    if (!command_.scheme.isEmpty()) {
        theme = read_theme(platform_, command_.scheme);
        if (!theme.ok())
            return fail(QStringLiteral("cannot use '%1': %2")
                            .arg(command_.scheme, one_line(theme_problem_text(theme, Language::English))));
    }
    QStringList installed_fonts;
    for (const QString& font : platform_.installed_fonts())
        insert_sorted(installed_fonts, font);
    SchemeSource sources[] = {source_of(theme.tracker, SchemeFile::Tracker),
                              source_of(theme.client, SchemeFile::Client)};
    if (!command_.tracker_file.isEmpty()) {
        // check's two files, each taken for the file its place names.
        const QString paths[] = {command_.tracker_file, command_.client_file};
        for (int i = 0; i < 2; ++i) {
            sources[i] = {QStringLiteral("'%1'").arg(paths[i]),
                          platform_.read_bytes(paths[i], kMaxSchemeFileBytes)};
            if (!sources[i].bytes)
                return fail(QStringLiteral("cannot read '%1'.").arg(paths[i]));
        }
    }
    // A fault refuses the scheme rather than draw or export something else than what was asked
    // for; it is told in English on standard error.
    LoadedScheme loaded =
        load_scheme_pair(SchemeFileInput::bytes(sources[0].bytes), SchemeFileInput::bytes(sources[1].bytes),
                         installed_fonts, OnSchemeFault::Refuse);
    if (!loaded.model) {
        const SchemeFault& fault = loaded.faults.first();
        return fail(QStringLiteral("cannot use %1 from %2: %3")
                        .arg(file_name_of(fault.file),
                             sources[fault.file == SchemeFile::Tracker ? 0 : 1].origin,
                             one_line(scheme_fault_text(fault, Language::English))));
    }
    scheme_ = std::move(*loaded.model);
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
        const std::optional<QByteArray> archive = theme_archive(scheme_, platform_.short_date(), pane);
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

void SchemeCommand::print_readability() {
    const QImage background = hl_path_.isEmpty() ? QImage() : game_background();
    QString hard_to_read;
    for (const ReadabilityPair& pair : scheme_readability(scheme_, background)) {
        const QString line = QStringLiteral("%1 on %2: %3, %4")
                                 .arg(pair.text.description(), pair.ground.description(),
                                      contrast_text(pair.ratio), pair.where);
        outcome_.output +=
            line + (pair.readable() ? QStringLiteral("\n") : QStringLiteral(" (hard to read)\n"));
        if (!pair.readable())
            hard_to_read +=
                QStringLiteral("paletrix: below %1: %2\n").arg(contrast_text(kReadableContrast), line);
    }
    if (!hard_to_read.isEmpty()) {
        outcome_.exit_code = kExitHardToRead;
        outcome_.messages += hard_to_read;
    }
}

CommandOutcome SchemeCommand::run() {
    if (!choose_game() || !read_scheme())
        return outcome_;
    if (is_check()) {
        print_readability();
        return outcome_;
    }

    // The preview as the editor builds it when it opens a game: the background, then the fonts
    // (the editor paints them while the scheme is parsed, as its font list is filled), the colours,
    // whose see-through parts depend on the sizes the fonts gave the controls, the fonts again (Load
    // repaints both), and the panel icon (without a game, the program's own icon).
    PreviewPane pane;
    pane.set_background(hl_path_.isEmpty() ? QImage() : game_background());
    pane.paint_scheme(scheme_);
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
