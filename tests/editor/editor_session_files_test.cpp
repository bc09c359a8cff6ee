// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/color_strip_controller.h"
#include "editor/editing_strips.h"
#include "editor/editor_fixture.h"
#include "editor/font_strip_controller.h"
#include "editor/session_fixture.h"
#include "scheme/catalogue.h"
#include "scheme/scheme_reading.h"
#include "support/qt_printers.h"
#include "support/temp_game.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

// The session with the game's scheme files on disk: what Load reads, the messages it shows, what
// Save writes; and the editor's lists and messages around the scheme.

namespace {

// Expected whenever TrackerScheme.res cannot be read at all. Two cases below share it: a folder in
// the file's place, and a file one byte past the size limit. The "\r" splits the text into the
// message's two lines, as in every message these tests compare.
const char* kTrackerReadError =
    "(I/O Error) Unable To Read TrackerScheme.res File.\rSetting Default Color Scheme.";

// The position of the first line of `lines` beginning with `prefix`.
qsizetype line_starting(const QStringList& lines, const QString& prefix) {
    // Scans from the top, so when several lines share the prefix the earliest one wins.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(prefix))
            return i;
    // ADD_FAILURE marks the test failed without stopping it. Returning 0 still gives the caller an
    // index that exists in any non-empty list, so the test can carry on.
    ADD_FAILURE() << "no line begins with " << prefix.toStdString();
    return 0;
}

// Joins the lines with CRLF and ends with one more, so {"a", "b"} becomes "a\r\nb\r\n". The text
// is encoded as Latin-1, one byte per character.
QByteArray file_bytes(const QStringList& lines) {
    return lines.join("\r\n").toLatin1() + "\r\n";
}

// A started session on a throw-away game whose resource folder is written with backslashes, as
// config.dat gives it.
class SessionFilesTest : public SessionTest {
protected:
    // Each test gets its own game folder, so files written by one test never reach another.
    TempGame game;

    void SetUp() override {
        // The base fixture runs first, so the platform, view and session exist before start() is
        // called on them.
        SessionTest::SetUp();
        // A fatal failure here ends SetUp, and the test body is skipped.
        ASSERT_EQ(session.start(), EditorSession::Start::Go);
        // Set after start(), so this value replaces the one start() leaves. Every file path the
        // session builds in these tests is then joined onto a folder ending in a backslash.
        settings().resource_folder = game.resource_folder() + QStringLiteral("\\");
    }
    // Writes `bytes` as the named file inside the game's resource folder, the place Load reads
    // from.
    void write(const QString& name, const QByteArray& bytes) {
        TempGame::write(game.resource_file(name), bytes);
    }
    // Reads back what Save left in the resource folder, for a byte-for-byte comparison.
    QByteArray saved(const QString& name) const { return TempGame::read(game.resource_file(name)); }
};

} // namespace

TEST(EditorSessionFonts, InstalledFontsAreSortedWithoutRegardToCase) {
    // The session is built here rather than by a fixture, because the platform's font list must be
    // in place before start().
    ScriptedPlatform platform;
    platform.fonts = {"verdana", "Arial", "tahoma", "Courier New", "arial"};
    RecordingView view;
    EditorSession session(platform, view);
    // The view gets a pointer back to the session so it can call into it, wired the same way the
    // fixtures wire it.
    view.session = &session;
    ASSERT_EQ(session.start(), EditorSession::Start::Go);
    // Case is ignored for the order, but both spellings of Arial are kept, so no name is dropped
    // as a duplicate; the capitalised one is expected first.
    EXPECT_EQ(session.installed_fonts(), (QStringList{"Arial", "arial", "Courier New", "tahoma", "verdana"}));
}

// Load and Save through the scheme files: the working lists are the factory text with the
// catalogued values, whatever else the player's files held.
TEST_F(SessionFilesTest, OnlyCataloguedValuesSurviveLoadAndSave) {
    // The player's Client file is the factory text with one catalogued colour changed, spaced with
    // tabs and followed by a trailing comment, plus a comment line at the top.
    QStringList client = factory_client_lines();
    client[position_of(client, "\"SelectionBG2\" \"")] = "\t\"SelectionBG2\"\t\t\"1 2 3 4\"   // mine";
    client.insert(0, "// my scheme");
    write("ClientScheme.res", file_bytes(client));
    QStringList tracker = factory_tracker_lines();
    // A changed Tracker value. The saved Tracker file below is expected to equal
    // tracker_after_load() unaltered, so this value does not reach the saved file.
    tracker[position_of(tracker, "\"TitleBG\" \"")] = "\"TitleBG\" \"9 9 9 9\"";
    write("TrackerScheme.res", file_bytes(tracker));
    // Fixed so the date in the saved header is known; the same date is passed to scheme_file_bytes
    // for the expected bytes.
    platform.date = "12/12/2026";

    session.load_scheme();
    // On failure the streamed text lists every message shown, joined by " | ".
    ASSERT_TRUE(platform.messages.isEmpty()) << platform.message_texts().join(" | ").toStdString();
    // The lists were shown once, complete, labelled.
    ASSERT_EQ(view.color_lists.size(), 1);
    // 26 colour entries, the same count the faulty-file test expects as the first free colour slot
    // after a load.
    EXPECT_EQ(view.color_lists.first().size(), 26);
    EXPECT_TRUE(view.color_lists.first().contains("Scores Background"));
    EXPECT_EQ(view.font_lists, QVector<QStringList>{(QStringList{"Controls Default", "Desktop Menu",
                                                                 "List Items", "Slider Ticks"})});
    ASSERT_TRUE(session.save_scheme());

    QStringList expected_client = client_after_load();
    // Only the value of the player's line survives: the tabs become single spaces between the
    // quoted key and value, and the trailing comment is dropped.
    expected_client[position_of(expected_client, "\"SelectionBG2\" \"")] = "\"SelectionBG2\" \"1 2 3 4\"";
    // Both files are compared whole, with the header and line endings included.
    EXPECT_EQ(saved("ClientScheme.res"), scheme_file_bytes(expected_client, "12/12/2026"));
    EXPECT_EQ(saved("TrackerScheme.res"), scheme_file_bytes(tracker_after_load(), "12/12/2026"));
    const QByteArray tracker_bytes = saved("TrackerScheme.res");
    EXPECT_TRUE(
        tracker_bytes.startsWith("// Created With Paletrix 3.0 12/12/2026\r\n// Developed By Orvellan\r\n\r\n"
                                 "Scheme\r\n{\r\n\tColors\r\n\t{\r\n"));
    // Equal counts mean every '\n' in the file is preceded by '\r', so no line ends with a bare
    // LF.
    EXPECT_EQ(tracker_bytes.count("\r\n"), tracker_bytes.count('\n'));
}

// Each faulty file is answered by its message and the factory text, in file order.
TEST_F(SessionFilesTest, LoadShowsAMessageForEachFaultyFile) {
    // Factory bytes are used for the file that reads well, in the cases where only the other file
    // is faulty.
    const QByteArray good_tracker = file_bytes(factory_tracker_lines());
    const QByteArray good_client = file_bytes(factory_client_lines());
    QStringList bad_client_lines = factory_client_lines();
    bad_client_lines.removeAt(position_of(bad_client_lines, "Borders"));
    // A file holding only "//\r\n" is answered as empty. A file of kMaxSchemeFileBytes + 1 spaces,
    // one byte past the limit, gets the read-error message instead of the empty one.
    const struct {
        const char* what;
        std::optional<QByteArray> tracker; // nothing: a folder where the file should be
        std::optional<QByteArray> client;  // nothing: no file at all
        QStringList messages;
    } cases[] = {
        {"a folder for TrackerScheme.res", std::nullopt, good_client, {kTrackerReadError}},
        {"no ClientScheme.res",
         good_tracker,
         std::nullopt,
         {"(I/O Error) Unable To Read ClientScheme.res File.\rSetting Default Color Scheme."}},
        {"an empty Tracker file and a damaged Client file",
         QByteArray("//\r\n"),
         file_bytes(bad_client_lines),
         {"TrackerScheme.res File Is Empty.\rSetting Default Color Scheme.",
          "Error In Line 1 On File ClientScheme.res\rSetting Default Color Scheme."}},
        {"a Tracker file past the size limit",
         QByteArray(kMaxSchemeFileBytes + 1, ' '),
         good_client,
         {kTrackerReadError}},
    };
    // The cases run in order against one session, and each rebuilds the resource folder from
    // nothing, so no file from the case before remains.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(game.resource_folder()).removeRecursively();
        QDir().mkpath(game.resource_folder());
        if (c.tracker)
            write("TrackerScheme.res", *c.tracker);
        else
            QDir().mkpath(game.resource_file("TrackerScheme.res"));
        if (c.client)
            write("ClientScheme.res", *c.client);
        // Only the messages of this case's load are compared.
        platform.messages.clear();

        session.load_scheme();
        EXPECT_EQ(platform.message_texts(), c.messages);
        // Whichever file failed, both working lists equal the lines a load of the factory text
        // gives, and the first 26 colour slots are filled.
        EXPECT_EQ(model().tracker_lines.lines, tracker_after_load());
        EXPECT_EQ(model().client_lines.lines, client_after_load());
        EXPECT_EQ(model().color_items.first_free_slot(), 26);
        // Falling back to the factory text does not count as an unsaved change.
        EXPECT_FALSE(session.document().is_modified());
    }

    // In Spanish.
    write("TrackerScheme.res", "//\r\n");
    write("ClientScheme.res", file_bytes(bad_client_lines));
    // Changed in the settings directly; the next load takes its message texts from this value.
    settings().language = Language::Spanish;
    platform.messages.clear();
    session.load_scheme();
    // The same two faults in the same order, with Spanish texts.
    EXPECT_EQ(
        platform.message_texts(),
        (QStringList{QString::fromUtf8("El Archivo TrackerScheme.res Esta Vacio.\rSe Usara El Scheme "
                                       "Predeterminado."),
                     QString::fromUtf8("Error En Linea 1 En Archivo ClientScheme.res\rSe Usara El Scheme "
                                       "Predeterminado.")}));
}

TEST_F(SessionFilesTest, ChangingTheLanguageRelabelsTheLists) {
    write("TrackerScheme.res", file_bytes(factory_tracker_lines()));
    write("ClientScheme.res", file_bytes(factory_client_lines()));
    session.load_scheme();
    // The load must pass without messages, so the relabelling below starts from loaded, labelled
    // lists.
    ASSERT_TRUE(platform.messages.isEmpty());
    // Cleared so that only the view calls made by set_language are compared at the end.
    view.calls.clear();

    session.set_language(Language::Spanish);
    const SchemeModel& shown = model();
    // The label is the Spanish text for the item, found through its name.
    EXPECT_EQ(shown.color_items[shown.color_items.find("ControlBG", true)].label, "Fondo De Controles");
    EXPECT_TRUE(color_labels(shown).contains(QString::fromUtf8("Selección En Puntajes")));
    // The list shown last holds exactly the model's labels, in the model's order.
    EXPECT_EQ(view.color_lists.last(), color_labels(shown));
    EXPECT_EQ(view.font_lists.last(),
              (QStringList{"Controles", "Items De Lista", "Menu Del Escritorio", "Ticks Del Slider"}));
    // Exactly two view calls: the lists are shown again, then the window's texts are changed.
    EXPECT_EQ(view.calls, (QStringList{"show_item_lists", "apply_language_texts"}));
    // Relabelling changes no scheme value, so the document stays unmodified.
    EXPECT_FALSE(session.document().is_modified());
}

// The strips' lists find an item's entry by its label: the first equal entry, letter case told
// apart, entry 0 when there is none.
TEST(EditorLists, ListLookupsFindTheItemsEntryOrTheFirst) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    const ColorStripController& colors = window.color_strip_controller();
    const FontStripController& fonts = window.font_strip_controller();
    QComboBox& color_list = *window.color_strip()->item_list();

    // The same name looked up with false and with true finds two different entries.
    EXPECT_EQ(color_list.itemText(colors.list_index_of("ListBG", false)), "Scores Background");
    EXPECT_EQ(color_list.itemText(colors.list_index_of("ListBG", true)), "Lists Background");
    EXPECT_EQ(window.font_strip()->item_list()->itemText(fonts.list_index_of("MenuLarge", true)),
              "Desktop Menu");
    // No entry matches, so 0 comes back; 0 is also the index of each list's first real entry.
    EXPECT_EQ(colors.list_index_of("TitleBG", true), 0);
    EXPECT_EQ(fonts.list_index_of("Marlett", true), 0);
    // "MenuLarge" is found with true but not with false.
    EXPECT_EQ(fonts.list_index_of("MenuLarge", false), 0);

    // The entry is taken out of the combo box itself, not out of the model.
    color_list.removeItem(color_list.findText("Scores Background"));
    // The lookup now falls back to 0, so it goes by the texts the combo box holds when it is
    // called.
    EXPECT_EQ(colors.list_index_of("ListBG", false), 0);
}

// A font definition that is missing or damaged in the lines is reported when the player changes
// its item, and left as it is.
TEST(EditorLists, DamagedFontDefinitionsAreReportedAndLeftAlone) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    EditorSession& session = editor.session();
    const SchemeModel loaded = session.document().model();
    // Slot 4 must be free, because the Client-item cases below write their copied item into it.
    ASSERT_EQ(loaded.font_items.first_free_slot(), 4);
    const QStringList& tracker = loaded.tracker_lines.lines;
    const QStringList& client = loaded.client_lines.lines;
    // The index of the Default font's name line in the Tracker lines; the damages below count from
    // it.
    const qsizetype default_font = line_starting(tracker, "\"Default\"");

    QStringList no_block_1 = tracker;
    // Two lines below the name is the key of the first size block. Renaming it "2" leaves the font
    // without a block 1, which is reported as Error002.
    no_block_1[default_font + 2] = "\"2\"";
    QStringList tracker_without_default = tracker;
    // Without its name line the definition is not found, which is reported as Error001.
    tracker_without_default.removeAt(default_font);
    QStringList client_no_block_1 = client;
    // The same two damages are made to the Client font Title.
    client_no_block_1[line_starting(client, "\"Title\"") + 2] = "\"2\"";
    QStringList client_without_title = client;
    client_without_title.removeAt(line_starting(client, "\"Title\""));

    const struct {
        const char* what;
        bool client_item; // a Client font item, which the list shows without a label
        QStringList tracker;
        QStringList client;
        const char* english;
        const char* spanish;
    } cases[] = {
        {"definition missing", false, tracker_without_default, client,
         "Unrecognized Error001 Updating Font On List1", "Error001 Actualizando Lista1"},
        {"no size block 1", false, no_block_1, client, "Unrecognized Error002 Updating Font On List1",
         "Error002 Actualizando Lista1"},
        {"Client definition missing", true, tracker, client_without_title,
         "Unrecognized Error001 Updating Font On List3", "Error001 Actualizando Lista3"},
        {"Client without block 1", true, tracker, client_no_block_1,
         "Unrecognized Error002 Updating Font On List3", "Error002 Actualizando Lista3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs in both languages on the same editor, so the language is set again on
        // each pass.
        for (Language language : {Language::English, Language::Spanish}) {
            session.set_language(language);
            // A fresh copy of the loaded model is taken on each pass, so the damage from one pass
            // never carries into the next.
            SchemeModel damaged = loaded;
            damaged.tracker_lines.lines = c.tracker;
            damaged.client_lines.lines = c.client;
            if (c.client_item) {
                // For a Client case, the first free slot gets a copy of Default renamed Title,
                // with no label and marked as not in the Tracker file, so its definition is sought
                // in the Client lines.
                FontItem& title = damaged.font_items[4];
                title = damaged.font_items[damaged.font_items.find("Default", true)];
                title.name = "Title";
                title.label.clear();
                title.in_tracker = false;
            }
            // Opening replaces the document's model with the damaged one.
            session.document().open(damaged);
            // Relists the items so the new unlabelled Title entry appears.
            window.font_strip_controller().show_labels();
            // The Client item has no label of its own: it is listed first, as an empty entry.
            window.font_strip_controller().select(
                c.client_item ? 0 : window.font_strip_controller().list_index_of("Default", true));
            // Messages from opening and selecting are dropped; only the ones the toggle causes are
            // compared.
            editor.platform.messages.clear();

            // A style toggle makes the controller write the item's definition, which is the step
            // that meets the damage.
            window.font_strip()->italic_toggle()->click();
            // Exactly one message is expected. Tracker items name List1 in it, and Client items
            // name List3.
            EXPECT_EQ(editor.platform.message_texts(),
                      QStringList{QString::fromUtf8(language == Language::Spanish ? c.spanish : c.english)})
                << language_name(language);
            // Neither list was changed, and nothing counts as modified after the failed write.
            EXPECT_EQ(session.document().model().tracker_lines.lines, c.tracker);
            EXPECT_EQ(session.document().model().client_lines.lines, c.client);
            EXPECT_FALSE(session.document().is_modified());
        }
    }
}
