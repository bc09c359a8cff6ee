// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"
#include "scheme/game_settings.h"
#include "scheme/scheme_history.h"
#include "scheme/scheme_model.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class Platform;
class SchemeView;

// The editing session the player talks to: it owns the scheme being edited (SchemeModel) and
// the game settings (GameSettings), reads, parses and writes the scheme files, keeps the editor's
// label lists, and runs the scheme commands, with every message they show.
//
// The implementation is split by responsibility:
//   startup.cpp         desktop check, locating the game, first activation, closing
//   line_reader.cpp     reading a scheme file into its working list
//   scheme_writer.cpp   writing a list back to its file
//   parser.cpp          parsing the lines into items, colour lines, font blocks
//   catalogue.cpp       the catalogue, labels, missing items, label lists
//   item_update.cpp     writing items back into the working lines
//   commands.cpp        load, save, factory scheme, running the game
class SchemeSession {
public:
    SchemeSession(Platform& platform, SchemeView& view);

    // The services the session talks to the user through, and the editor it reports to.
    Platform& platform() const { return platform_; }
    SchemeView& view() const { return view_; }

    // The scheme being edited, and which game it belongs to with the interface language.
    SchemeModel& model() { return model_; }
    const SchemeModel& model() const { return model_; }
    GameSettings& settings() { return settings_; }
    const GameSettings& settings() const { return settings_; }

    // ---- undo and redo ---------------------------------------------------------------------------
    // The steps of the scheme of the open game. Undoing or redoing one puts the scheme back,
    // shows its item in the editor and repaints the preview; the modified flag follows the
    // history's clean state.
    SchemeHistory& history() { return history_; }
    const SchemeHistory& history() const { return history_; }
    // The scheme as it stands, to be recorded with a step once the change is made.
    SchemeSnapshot snapshot() const;
    // Records the change made since `before` as the newest undo step.
    void record_edit(const EditStep& step, const SchemeSnapshot& before);
    // The name of `step` in the current language, with its item's current label.
    QString edit_name(const EditStep& step) const;

    // The labels of the colour and the font items and the installed font names, as the editor
    // lists them; each kept sorted alphabetically without regard to case (see insert_sorted).
    const QStringList& color_labels() const { return color_labels_; }
    const QStringList& font_labels() const { return font_labels_; }
    const QStringList& installed_fonts() const { return installed_fonts_; }
    // Replaces a label list as it is, without touching the items (rebuild_color_labels and
    // rebuild_font_labels make the lists from the items).
    void set_color_labels(const QStringList& labels) { color_labels_ = labels; }
    void set_font_labels(const QStringList& labels) { font_labels_ = labels; }

    // `source_text` of `context` in the current language (see translated_text).
    QString translate(const char* context, const char* source_text) const;
    // An OK message box without a title.
    void show_message(const QString& message);

    // ---- config.dat ------------------------------------------------------------------------------
    // Writes the game in use and the language into config.dat; false when it could not be written.
    bool save_settings();

    // ---- start and end -----------------------------------------------------------------------------
    enum class Start { Go, Quit };
    // Before the main window shows: the desktop check and the initial state. Quit after the
    // too-small message.
    Start start();
    // First activation of the main window: locate the game, write missing scheme files, compose
    // the background, load the scheme and set the texts. Runs once; Quit after a message when
    // the game cannot be located.
    Start first_activation();
    // Closing: offers to save unsaved changes.
    void closing();

    // ---- changing the game later -----------------------------------------------------------------
    // Makes the game at `hl_path` (a path as the file dialog gives it) the one being edited, with
    // the checks of the first start; offers to save unsaved changes first, writes config.dat and
    // loads the new game's scheme files, background and icon. Returns false, with the game in use
    // unchanged, when the game's resource folder is missing or a save failed. Choosing the game in
    // use changes nothing.
    bool change_game(const QString& hl_path);
    // The open-file dialog of the first start; the game chosen there goes to change_game.
    void browse_for_game();

    // ---- line store and reader -------------------------------------------------------------------
    // Reads the file at `path` (a game path text) into `list` with every check, falling back to
    // the factory lines, then parses it.
    void read_scheme_file(const QString& path, LineList& list);
    // The same for a file's contents already read (nothing: the file could not be read). Every
    // fallback to the factory lines is announced by a message naming the file and its fault.
    void read_scheme_bytes(const std::optional<QByteArray>& bytes, LineList& list);

    // ---- writer ------------------------------------------------------------------------------------
    // The bytes Save writes for `list`: the program's header dated today, the indented lines, CR LF
    // line ends, Latin-1.
    QByteArray scheme_file_bytes(const LineList& list) const;
    // Writes `list` with the program's header and indentation; false when it could not be written
    // (the old file is then untouched).
    bool write_scheme_file(const QString& path, const LineList& list);
    // write_scheme_file for a file of the game, with a message naming it on failure.
    bool write_scheme_file_reporting(const QString& file_name, const LineList& list);
    // The message for a game scheme file that could not be written; `saved_file_name` names the
    // other file of the pair when that one was written.
    void report_unwritten_scheme_file(const QString& file_name, const QString& saved_file_name);

    // ---- parser and catalogue ------------------------------------------------------------------
    // The outcome of reading one colour line or font block. A processing error abandons the pass.
    enum class LineParse { Accepted, Rejected, ProcessingError };

    void parse_scheme(LineList& list);
    // Why a strict parse failed: the line it stopped at (0 for a processing error).
    struct ParseFault {
        SchemeFile file = SchemeFile::Tracker;
        qsizetype line = 0;
    };
    // Parses `list` once, showing nothing and never falling back to the factory text: false with
    // `fault` set when Load would have answered the file with its fallback.
    bool parse_scheme_strictly(LineList& list, ParseFault& fault);

    // ---- themes --------------------------------------------------------------------------------
    // One scheme file taken from a shared theme.
    struct ImportedFile {
        SchemeFile file;
        QString name; // where it was found in the theme, for the messages
        QByteArray bytes;
    };
    // Takes `files` (one or both scheme files) as the working scheme, read by Load's rules but
    // never replaced by the factory text. A good import replaces the working lines of those
    // files as one undo step and repaints; nothing is written to the game. A file Load would
    // have answered with its fallback refuses the whole import: the scheme stays as it was and
    // the returned text (in the current language) names the file and the fault. Empty when
    // imported.
    QString import_scheme_files(const QList<ImportedFile>& files);
    LineParse parse_color_line(const QString& line, ColorItem& item, const LineList& list) const;
    // `position` starts at the definition's name line and is left where the scan stopped.
    LineParse parse_font_block(const LineList& list, FontItem& item, qsizetype& position) const;
    bool label_color_item(int slot);
    bool label_font_item(int slot);
    // false when a table would need a 32nd item.
    bool add_missing_colors();
    bool add_missing_fonts();
    // Relabels the items in the current language, rebuilds the label list and tells the view.
    void rebuild_color_labels();
    void rebuild_font_labels();
    void load_installed_fonts();

    int color_list_index(const QString& name, bool in_tracker) const;
    int font_list_index(const QString& name, bool in_tracker) const;

    // Catalogue membership of an item that has no slot (the table is full).
    static bool is_catalogued_color(const QString& name, bool in_tracker);
    static bool is_catalogued_font(const QString& name, bool in_tracker);
    // Gives a catalogued font the catalogue's typeface and size when its definition has no
    // "name" or no "tall" key (typeface empty, tall 0).
    void complete_font_item(int slot);

    // ---- write-back --------------------------------------------------------------------------------
    // Stores the colour in item `slot`, paints the swatch with it and writes its line.
    void set_color_item(int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha);
    // Writes the colour line of item `slot` with these channels (the item keeps its own); a
    // Client border or menu background also rewrites the colour that follows it.
    void write_color_line(int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha);
    // Stores the font in item `slot` and rewrites its font block.
    void set_font_item(int slot, const QString& typeface, float tall, bool italic, bool underline,
                       bool antialias, bool drop_shadow);
    // Rewrites the first size block of item `slot`'s font definition from the item.
    void rewrite_font_block(int slot);
    // Writes every item into the working lists.
    void apply_all_items();

    // ---- commands of the main window -------------------------------------------------------------
    // Reads both scheme files of the game again, as one undo step; the result is the clean state.
    void load_scheme();
    bool save_scheme(); // false when a file could not be written
    void restore_factory_scheme();
    void run_game();

private:
    Platform& platform_;
    SchemeView& view_;
    SchemeModel model_;
    GameSettings settings_;
    QStringList color_labels_, font_labels_, installed_fonts_;
    SchemeHistory history_;

    // Reads and parses both scheme files of the game into the model and repaints.
    void read_game_scheme();
    // Puts `state` back as the scheme (an undo or redo of `step`).
    void restore(const SchemeSnapshot& state, const EditStep& step);

    // Writes both working lists to their files; false (after a message) when one failed.
    bool save_both_files();
    // The game executable at the first start when config.dat names none: the only Steam install
    // found, the player's choice among several, or the open-file dialog. Empty when cancelled.
    QString locate_game();
    // Saves config.dat after the player located the game, with a message when it fails.
    void save_located_game();
    // Writes missing scheme files from the factory lines, composes the background, and loads.
    void open_game_files();
};

// What is wrong with the text of a scheme file before its lines are parsed.
enum class SchemeTextFault { None, Unreadable, TooManyLines, Empty, NotAScheme };
// Keeps the lines of a scheme file as read (nothing when it could not be read) that Load keeps:
// normalised, without blank and comment lines. Stops at the first fault.
SchemeTextFault take_scheme_lines(const std::optional<QStringList>& raw_lines, QStringList& lines);

// The position of the first line of `list` that starts with `prefix`; -1 when there is none.
int find_line_with_prefix(const LineList& list, const QString& prefix);
// Inserts `text` after every entry that sorts before or equal to it without regard to case.
void insert_sorted(QStringList& list, const QString& text);
