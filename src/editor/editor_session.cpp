// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_session.h"

#include "editor/editor_view.h"
#include "editor/panel_icon_dialog.h"
#include "editor/scheme_fault_text.h"
#include "game/game_launch.h"
#include "game/game_paths.h"
#include "images/tga_reader.h"
#include "platform/platform.h"
#include "scheme/scheme_reading.h"
#include "scheme/scheme_text.h"
#include "themes/theme_library.h"
#include "themes/theme_reader.h"

#include <QDir>

// Only references are held: the platform and the view must outlive the session.
EditorSession::EditorSession(Platform& platform, EditorView& view) : platform_(platform), view_(view) {}

// ---- reading and writing the game's files ------------------------------------------------------------

SchemeModel EditorSession::read_game_scheme() {
    // Each file is read from the game's resource folder, capped at kMaxSchemeFileBytes.
    const auto file_input = [this](SchemeFile file) {
        return SchemeFileInput::bytes(platform_.read_bytes(
            native_path(settings_.resource_folder + file_name_of(file)), kMaxSchemeFileBytes));
    };
    // With UseFactoryText a faulty file is read as its factory text and the fault is kept, so each
    // fault becomes one message and the model is taken without a check.
    LoadedScheme loaded = load_scheme_pair(file_input(SchemeFile::Tracker), file_input(SchemeFile::Client),
                                           installed_fonts_, OnSchemeFault::UseFactoryText);
    for (const SchemeFault& fault : loaded.faults)
        context_.show_message(factory_fallback_message(fault, settings_.language));
    return std::move(*loaded.model);
}

bool EditorSession::write_game_file(SchemeFile file, const QStringList& lines) {
    // The lines become the file's bytes stamped with the platform's short date.
    return write_game_bytes(file, scheme_file_bytes(lines, platform_.short_date()));
}

bool EditorSession::write_game_bytes(SchemeFile file, const QByteArray& bytes) {
    return platform_.write_bytes(native_path(settings_.resource_folder + file_name_of(file)), bytes);
}

// ---- versions ----------------------------------------------------------------------------------------

LoadedScheme load_version(const SchemeFilePair& files, const QStringList& installed_fonts) {
    // Refuse mode: a version with any fault gives no model, only its faults.
    return load_scheme_pair(SchemeFileInput::bytes(files.tracker), SchemeFileInput::bytes(files.client),
                            installed_fonts, OnSchemeFault::Refuse);
}

LoadedScheme load_theme(const ThemeContents& contents, const SchemeModel& in_use,
                        const QStringList& installed_fonts) {
    // A file the theme does not hold stays as the scheme in use has it.
    const auto input = [](const std::optional<ThemeFile>& themed, const LineList& in_use_lines) {
        // A theme file is read from its bytes, and a file the theme lacks from the lines the
        // editor now holds.
        return themed ? SchemeFileInput::bytes(themed->bytes) : SchemeFileInput::lines(in_use_lines.lines);
    };
    return load_scheme_pair(input(contents.tracker, in_use.tracker_lines), input(contents.client, in_use.client_lines),
                            installed_fonts, OnSchemeFault::Refuse);
}

bool EditorSession::read_game_files(SchemeFilePair& files) {
    for (const SchemeFile file : {SchemeFile::Tracker, SchemeFile::Client}) {
        const QString path = native_path(settings_.resource_folder + file_name_of(file));
        std::optional<QByteArray>& bytes = file == SchemeFile::Tracker ? files.tracker : files.client;
        // Cleared first, so a file that is missing leaves nothing rather than bytes from an
        // earlier call.
        bytes.reset();
        if (!platform_.file_exists(path))
            continue; // nothing to keep
        // An unreadable file that exists stops the whole read; when the tracker file fails, the
        // client file is not read.
        bytes = platform_.read_bytes(path, SchemeVersions::kMaxKeptFileBytes);
        if (!bytes) {
            context_.show_message(
                context_
                    .translate("SchemeVersions",
                               "Unable To Read %1 To Keep A Copy Of It:\r%2\rThe Files Of The Game Were Not "
                               "Changed.")
                    .arg(file_name_of(file), path));
            return false;
        }
    }
    return true;
}

// The pair on disk is kept before the pair about to be written, and the second keep is only tried
// when the first succeeded. `made` names a folder only when keeping the written pair made a new
// one, so a caller can take it back.
bool EditorSession::keep_versions(const SchemeFilePair& written, QString& made) {
    made.clear();
    SchemeFilePair on_disk;
    if (!read_game_files(on_disk))
        return false;
    SchemeVersions versions = context_.scheme_versions();
    if (versions.keep(on_disk).ok) {
        const SchemeVersions::Kept kept = versions.keep(written);
        if (kept.ok) {
            if (kept.made)
                made = kept.folder;
            return true;
        }
    }
    context_.show_message(
        context_
            .translate("SchemeVersions",
                       "Unable To Keep A Copy Of The Scheme Files In:\r%1\rThe Data Folder May Be Read-Only "
                       "Or Full.\rThe Files Of The Game Were Not Changed.")
            .arg(QDir::toNativeSeparators(versions.folder())));
    return false;
}

bool EditorSession::restore_version(const QString& version_folder) {
    // Answering No goes on to the restore, and the load that follows replaces the unsaved edits.
    if (document_.is_modified()) {
        const auto answer = platform_.message_box(
            context_.translate(
                "SchemeVersions",
                "The Scheme Has Been Modified.\rDo You Want To Save Changes Before Restoring The Version?"),
            Platform::Buttons::YesNo, context_.translate("SchemeCommands", "Attention !!!"));
        // A failed save stops the restore: the changes stay as they are.
        if (answer == Platform::Answer::Yes) {
            if (!save_both_files())
                return false;
            // Marked saved only after both files were written.
            document_.mark_saved();
        }
    }

    const SchemeFilePair files = context_.scheme_versions().files_of(version_folder);
    // The version is parsed only to prove it loads; a faulty one is refused before any file of the
    // game changes, and its first fault is shown.
    const LoadedScheme loaded = load_version(files, installed_fonts_);
    if (!loaded.model) {
        context_.show_message(
            context_.translate("SchemeVersions", "Unable To Restore This Version:\r%1\rNothing Was Changed.")
                .arg(scheme_fault_text(loaded.faults.first(), settings_.language)));
        return false;
    }
    // The version's bytes as they are, never through the parser and the writer: what the editor
    // does not know (other fonts, comments, a mod's keys) comes back too.
    if (!write_scheme_files(files))
        return false;
    // Reading back what was just written shows the restored scheme and marks it saved.
    load_scheme();
    return true;
}

void EditorSession::notice_files_changed_elsewhere() {
    SchemeFilePair on_disk;
    for (const SchemeFile file : {SchemeFile::Tracker, SchemeFile::Client}) {
        const QString path = native_path(settings_.resource_folder + file_name_of(file));
        (file == SchemeFile::Tracker ? on_disk.tracker : on_disk.client) =
            platform_.file_exists(path) ? platform_.read_bytes(path, SchemeVersions::kMaxKeptFileBytes)
                                        : std::nullopt;
    }
    // Compared with the pair noticed last, so one outside change is asked about once and not on
    // every load.
    if (noticed_files_ == on_disk)
        return;
    const SchemeVersions versions = context_.scheme_versions();
    // Nothing is asked when no version was ever kept, or when the files on disk match a kept
    // version, as they do after the editor's own writes.
    if (!versions.any() || !versions.find(on_disk).isEmpty())
        return;
    // Recorded before asking, so answering No does not bring the question back.
    noticed_files_ = on_disk;
    const auto answer = platform_.message_box(
        context_.translate("SchemeVersions",
                           "The Scheme Files Of The Game Were Changed Outside Paletrix (A Game Update?).\rDo "
                           "You Want To Open The History To Restore A Saved Scheme?"),
        Platform::Buttons::YesNo, context_.translate("SchemeVersions", "History"));
    if (answer == Platform::Answer::Yes)
        view_.show_history();
}

void EditorSession::report_unwritten_file(SchemeFile file, const QString& saved_file_name) {
    const QString file_name = file_name_of(file);
    QString message =
        context_.translate("SchemeWriter", "Unable To Write %1 File:\r%2\rThe File On Disk Was Not Changed.")
            .arg(file_name, native_path(settings_.resource_folder + file_name));
    // When only one of the pair was written, the game now reads a new file beside an old one:
    // the player is told which one holds the new scheme.
    if (!saved_file_name.isEmpty())
        message += context_.translate("SchemeWriter", "\r%1 Was Saved.").arg(saved_file_name);
    // All parts go out in one OK box.
    context_.show_message(message);
}

bool EditorSession::save_both_files() {
    const SchemeModel& model = document_.model();
    // One date for both files, so the pair carries the same stamp.
    const QString date = platform_.short_date();
    return write_scheme_files({scheme_file_bytes(model.tracker_lines.lines, date),
                               scheme_file_bytes(model.client_lines.lines, date)});
}

bool EditorSession::write_scheme_files(const SchemeFilePair& pair) {
    // A file of the game is never replaced before what it held is kept.
    QString made;
    if (!keep_versions(pair, made))
        return false;
    // Both files are attempted even when the first fails, so that one good file is not held back;
    // the failures are reported once both were tried.
    const bool tracker_written = write_game_bytes(SchemeFile::Tracker, *pair.tracker);
    const bool client_written = write_game_bytes(SchemeFile::Client, *pair.client);
    // A pair that did not reach the game is no version of it.
    if (!(tracker_written && client_written) && !made.isEmpty())
        context_.scheme_versions().remove(made);
    // Each failure names the other file only when that one was written.
    if (!tracker_written)
        report_unwritten_file(SchemeFile::Tracker, client_written ? kClientFile : QString());
    if (!client_written)
        report_unwritten_file(SchemeFile::Client, tracker_written ? kTrackerFile : QString());
    return tracker_written && client_written;
}

// ---- the scheme commands ---------------------------------------------------------------------------

void EditorSession::load_scheme() {
    // Faults in the files were shown during the read, and factory text took the place of each
    // faulty file.
    SchemeModel loaded = read_game_scheme();
    // A load that threw edits away can be undone; what it read is what the game's files hold.
    if (!loaded.same_lines(document_.model()))
        document_.replace(std::move(loaded), EditKind::Load);
    // Marked saved even when the lines were the same, since they are what the game's files hold.
    document_.mark_saved();
    view_.show_scheme();
    view_.load_panel_icon();
    // Runs after the scheme is shown, so the question about an outside change comes over the
    // loaded scheme.
    notice_files_changed_elsewhere();
}

bool EditorSession::save_scheme() {
    // Both files are written through write_scheme_files, so the files on disk are kept first here
    // too.
    if (!save_both_files())
        return false; // each failure was reported; the changes are still unsaved
    document_.mark_saved();
    context_.show_message(context_.translate("SchemeCommands", "Cs Color Scheme Updated Successfully."));
    return true;
}

void EditorSession::restore_factory_scheme() {
    // Nothing is written: the factory scheme stays an unsaved change until it is saved.
    document_.replace(factory_scheme(installed_fonts_), EditKind::FactoryDefault);
    view_.show_scheme();
}

void EditorSession::run_game() {
    if (document_.is_modified()) {
        const auto answer = platform_.message_box(
            context_.translate(
                "SchemeCommands",
                "The Scheme Has Been Modified.\rDo You Want To Save Changes Before Running The Game?"),
            Platform::Buttons::YesNo, context_.translate("SchemeCommands", "Attention !!!"));
        // A failed save is reported but does not stop the launch; the game then starts with the
        // files on disk.
        if (answer == Platform::Answer::Yes && save_both_files())
            document_.mark_saved();
    }

    // Cancel starts nothing; Ok with an empty text starts the game without parameters.
    const std::optional<QString> parameters = platform_.input_box(
        context_.translate("SchemeCommands", "Game Parameters:"),
        context_.translate("SchemeCommands", "Launch Cs"), QStringLiteral("-game cstrike"));
    if (!parameters)
        return;
    // An empty result means the game started; otherwise it holds the reason to show.
    const QString not_started = start_game(platform_, settings_.game_executable, *parameters);
    if (!not_started.isEmpty())
        context_.show_message(
            context_.translate("SchemeCommands", "Unable To Start The Game:\r%1").arg(not_started));
}

void EditorSession::set_language(Language language) {
    // The setting changes first, so the dialogs, the document's labels and the view's texts that
    // follow all read the new language.
    settings_.language = language;
    platform_.set_dialog_language(language);
    document_.set_language(language);
    view_.show_item_lists();
    view_.apply_language_texts();
}

// ---- themes ----------------------------------------------------------------------------------------

bool EditorSession::import_theme(const QString& path, KeepTheme keep) {
    // A theme that cannot be read changes nothing.
    const ThemeContents contents = read_theme(platform_, path);
    if (!contents.ok()) {
        context_.show_message(
            context_.translate("ThemeImport", "Unable To Import The Theme:\r%1\rNothing Was Changed.")
                .arg(theme_problem_text(contents, settings_.language)));
        return false;
    }

    // The theme is checked against the scheme in use, so any file it lacks is parsed from the
    // editor's own lines.
    LoadedScheme loaded = load_theme(contents, document_.model(), installed_fonts_);
    if (!loaded.model) {
        const SchemeFault& fault = loaded.faults.first();
        const std::optional<ThemeFile>& themed =
            fault.file == SchemeFile::Tracker ? contents.tracker : contents.client;
        context_.show_message(
            context_.translate("ThemeImport", "Unable To Import %1:\r%2\rNothing Was Changed.")
                .arg(themed ? themed->name : file_name_of(fault.file),
                     scheme_fault_text(fault, settings_.language)));
        return false;
    }
    document_.replace(std::move(*loaded.model), EditKind::Import);
    view_.show_scheme();
    // A copy is kept among the player's own themes; failing to keep one takes nothing from the
    // import itself, so it goes unmentioned.
    if (keep == KeepTheme::Yes)
        ThemeLibrary(platform_).keep(contents, path);

    if (!contents.panel_icon)
        return true;
    // A theme's panel icon is offered on its own: the scheme is taken either way.
    const ThemeFile& icon_file = *contents.panel_icon;
    const auto answer = platform_.message_box(
        context_
            .translate(
                "ThemeImport",
                "The Theme Holds A Panel Icon (%1).\rDo You Want To Use It As Your Panel Icon As Well?")
            .arg(icon_file.name),
        Platform::Buttons::YesNo, context_.translate("ThemeImport", "Attention !!!"));
    if (answer != Platform::Answer::Yes)
        return true;
    // The icon's bytes are viewed as unsigned bytes for the TGA decoder; nothing is copied.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(icon_file.bytes.constData());
    const TgaFile icon = decode_tga({bytes, static_cast<std::size_t>(icon_file.bytes.size())});
    // Both no picture and an empty picture count as unreadable; the scheme import still stands.
    if (!icon.image || icon.image->isNull()) {
        context_.show_message(
            context_
                .translate("ThemeImport",
                           "%1 Is Not A TGA Picture That Can Be Read.\rThe Panel Icon Was Not Changed.")
                .arg(icon_file.name));
        return true;
    }
    // The panel is reloaded only when the icon was saved; a failed save leaves the import a
    // success.
    if (save_game_icon(context_, *icon.image))
        view_.load_panel_icon();
    return true;
}
