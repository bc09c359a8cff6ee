#pragma once

#include "scheme/line_list.h"
#include "scheme/scheme_items.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class Platform;
class SchemeView;

// The state the editor works on for one run of the program: where the game is, the interface
// language, the four scheme line lists, the colour and font item tables, the three label lists
// of the editor, and the modified flag; with the procedures that read, parse, update and write
// them and the scheme commands of the main window.
//
// The implementation is split by responsibility:
//   config_file.cpp     config.dat
//   startup.cpp         desktop check, locating the game, first activation, closing
//   line_reader.cpp     reading a scheme file into its working list, factory lines
//   scheme_writer.cpp   writing a list back to its file
//   parser.cpp          parse_scheme, colour lines, font blocks
//   catalogue.cpp       the catalogue, labels, missing items, label lists, lookups
//   item_update.cpp     writing items back into the working lists
//   commands.cpp        Load, Save, Factory Default, Run Cs
class SchemeSession {
public:
    SchemeSession(Platform& platform, SchemeView& view);

    Platform& platform;
    SchemeView& view;

    // ---- program-wide values -----------------------------------------------------------------
    QString HlPath;      // full path of the game executable, as the player chose it
    QString ResourceDir; // game folder + "cstrike\resource\" (text form, see game_paths.h)
    int16_t Idioma = 0;  // 0 English, anything else Spanish
    bool SchemeModified = false;

    // ---- line lists ----------------------------------------------------------------------------
    LineList List1{QStringLiteral("List1"), {}}; // working lines of TrackerScheme.res
    LineList List2{QStringLiteral("List2"), {}}; // factory lines of TrackerScheme.res
    LineList List3{QStringLiteral("List3"), {}}; // working lines of ClientScheme.res
    LineList List4{QStringLiteral("List4"), {}}; // factory lines of ClientScheme.res

    // ---- item tables and the editor's label lists ------------------------------------------------
    ColorTable ColorItems;
    FontTable FontItems;
    // Combo1 colour labels, Combo2 font labels, Combo3 installed font names; each kept sorted
    // alphabetically without regard to case (see insert_sorted).
    QStringList Combo1, Combo2, Combo3;

    // The text of the current language.
    QString text(const char* english, const char* spanish) const;
    // An OK message box without a title.
    void show_message(const QString& message);

    // ---- config.dat ------------------------------------------------------------------------------
    QString config_path() const;
    // Reads config.dat: sets Idioma from line 2 and returns line 1; "" (Idioma unchanged) when
    // there is no config.dat.
    QString load_config();
    // Writes `path` and Idioma; false when the file could not be written.
    bool save_config(const QString& path);

    // ---- start and end -----------------------------------------------------------------------------
    enum class Start { Go, Quit };
    // Load event: the desktop check and the initial state. Quit after the too-small message.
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
    // Copies the factory lines of `file_name` ("TrackerScheme.res" or any other for the Client
    // file) into its working list.
    void restore_factory_lines(const QString& file_name);
    // Reads the file at `path` (a game path text) into `list` with every check, falling back to
    // the factory lines, then parses it.
    void read_scheme_file(const QString& path, LineList& list);

    // ---- writer ------------------------------------------------------------------------------------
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
    LineParse parse_color_line(const QString& line, ColorItem& item, const LineList& list) const;
    // `position` starts at the definition's name line and is left where the scan stopped.
    LineParse parse_font_block(const LineList& list, FontItem& item, qsizetype& position) const;
    bool label_color_item(int slot);
    bool label_font_item(int slot);
    // false when a table would need a 32nd item.
    bool add_missing_colors();
    bool add_missing_fonts();
    void clear_color_items();
    void clear_font_items();
    int first_free_color_slot() const; // kItemSlots when the table is full
    int first_free_font_slot() const;
    void fill_color_list();
    void fill_font_list();
    void fill_installed_fonts();

    int find_color_by_label(const QString& label) const;
    int find_font_by_label(const QString& label) const;
    int find_color_item(const QString& name, bool in_tracker) const;
    int find_font_item(const QString& name, bool in_tracker) const;
    int color_list_index(const QString& name, bool in_tracker) const;
    int font_list_index(const QString& name, bool in_tracker) const;

    // Catalogue membership of an item that has no slot (the table is full).
    static bool is_catalogued_color(const QString& name, bool in_tracker);
    static bool is_catalogued_font(const QString& name, bool in_tracker);
    // Gives a catalogued font the catalogue's typeface and size when its definition has no
    // "name" or no "tall" key (FontName empty, Tall 0).
    void complete_font_item(int slot);

    // ---- write-back --------------------------------------------------------------------------------
    void update_color_line(int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha, bool store);
    void update_font_block(int slot, const QString& font_name, float tall, bool italic, bool underline,
                           bool antialias, bool drop_shadow, bool store);
    void apply_all_items();

    // ---- commands of the main window -------------------------------------------------------------
    void load_command();            // Command1
    bool save_command();            // Command2; false when a file could not be written
    void factory_default_command(); // Command3
    void run_cs_command();          // Command4

private:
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

// Lookups on plain lists.
int combo_index_of(const QStringList& combo, const QString& text);
bool combo_contains(const QStringList& combo, const QString& text);
int find_line_with_prefix(const LineList& list, const QString& prefix);
// Inserts `text` after every entry that sorts before or equal to it without regard to case.
void insert_sorted(QStringList& combo, const QString& text);

// An OleColor from channels; channels above 255 count as 255, below 0 as 0.
OleColor ole_color(int red, int green, int blue);
