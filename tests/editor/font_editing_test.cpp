// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/font_strip_controller.h"

#include "editor/editing_strips.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor_fixture.h"
#include "scheme/scheme_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Whole sizes print without decimals, while 12.5 keeps its fraction. A size text is read as a
// number, and an empty text falls back to the size passed in, 12.5 here.
TEST(FontStripRules, SizeEntriesAndTheSizeWritten) {
    EXPECT_EQ(size_entry_text(16), "16");
    EXPECT_EQ(size_entry_text(12.5f), "12.5");
    EXPECT_FLOAT_EQ(strip_font_size("20", 16), 20);
    // No selected entry keeps the item's own size.
    EXPECT_FLOAT_EQ(strip_font_size("", 12.5f), 12.5f);
}

// Sends only a key press, with no release, straight to the widget. sendEvent delivers it before
// returning, so the test sees its effect at once.
void key(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

// Members are built in declaration order: window needs editor, and session and fonts are taken
// from editor and window. Reordering them would read from members not yet built.
struct FontStripTest : ::testing::Test {
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    SchemeSession& session = editor.session();
    FontStrip& fonts = *window.font_strip();

    int slot_of(const char* name) { return session.model().font_items.find(name, true); }
    const FontItem& item(const char* name) { return session.model().font_items[slot_of(name)]; }
    void choose(const char* name) {
        // Selects through the list index the session gives for the name, then checks that the list
        // shows that item's label.
        window.select_font_item(session.font_list_index(QString::fromLatin1(name), true));
        ASSERT_EQ(fonts.item_list()->currentText(), item(name).label);
    }
    // The key lines of the font's first size block in the Tracker working list.
    QStringList block(const char* name) {
        // Finds the first Tracker line starting with the quoted name. The key lines start four
        // lines below it, after the name, "{", "\"1\"" and "{".
        const int at = find_line_with_prefix(session.model().tracker_lines,
                                             QStringLiteral("\"%1\"").arg(QLatin1String(name)));
        QStringList lines;
        // Collects key lines up to the "}" that closes block 1. A name that is not found gives a
        // negative index and an empty list.
        for (qsizetype i = at + 4; at >= 0 && i < session.model().tracker_lines.lines.size() &&
                                   session.model().tracker_lines.lines[i] != "}";
             ++i)
            lines << session.model().tracker_lines.lines[i];
        return lines;
    }
    // Loads a TrackerScheme.res made from the factory lines with `edit` applied to the block of
    // font `name` (its key lines).
    void load_with_block(const char* name, const QStringList& key_lines) {
        QStringList lines = factory_tracker_lines();
        // indexOf matches whole lines only, so the factory text must hold the quoted name alone on
        // its line.
        const int at = static_cast<int>(lines.indexOf(QStringLiteral("\"%1\"").arg(QLatin1String(name))));
        ASSERT_GE(at, 0);
        // Starts at the first key line and scans to the "}" that closes block 1.
        qsizetype close = at + 4;
        while (lines[close] != "}")
            ++close;
        // Removes the block's old key lines, then inserts the new ones at the same place in their
        // given order.
        lines.remove(at + 4, close - (at + 4));
        for (qsizetype i = 0; i < key_lines.size(); ++i)
            lines.insert(at + 4 + i, key_lines[i]);
        // Written with CRLF endings and a final CRLF, then loaded through the session.
        TempGame::write(editor.game.resource_file("TrackerScheme.res"),
                        lines.join("\r\n").toLatin1() + "\r\n");
        session.load_scheme();
        // A load leaves the scheme unmodified, so the tests that follow see modified set only by
        // their own steps.
        ASSERT_FALSE(session.model().modified);
    }
    // A choice made in the opened list: opens it and takes the entry with Enter.
    static void choose_in_opened_list(QComboBox& combo, const QString& entry) {
        // Opens the popup, moves the popup view's current entry and accepts it with Return: the
        // path a player takes with the list open.
        combo.showPopup();
        QAbstractItemView& list = *combo.view();
        list.setCurrentIndex(combo.model()->index(combo.findText(entry), 0));
        key(&list, Qt::Key_Return);
    }
    // Visibility and enabled state are checked relative to the parent, so the answer does not
    // depend on the window being on screen.
    static bool shown(const QWidget& w) {
        return w.isVisibleTo(w.parentWidget()) && w.isEnabledTo(w.parentWidget());
    }
};

TEST_F(FontStripTest, TheFilledListShowsItsFirstItem) {
    // After start, the list shows its first item along with that item's typeface and size.
    EXPECT_EQ(fonts.item_list()->currentIndex(), 0);
    EXPECT_EQ(fonts.item_list()->currentText(), "Controls Default");
    EXPECT_EQ(fonts.typeface_list()->currentText(), "Tahoma");
    EXPECT_EQ(fonts.size_list()->currentText(), "16");
    // Filling the strip is not an edit.
    EXPECT_FALSE(session.model().modified);
}

TEST_F(FontStripTest, ChoosingAFontItemShowsItsValuesInTheMenuScene) {
    // MenuLarge gets Arial, size 21, weight 1000, italic and drop shadow. It has no antialias or
    // underline lines, so those toggles should be off.
    load_with_block("MenuLarge", {"\"name\" \"Arial\"", "\"tall\" \"21\"", "\"weight\" \"1000\"",
                                  "\"italic\" \"1\"", "\"dropshadow\" \"1\""});
    // A Client colour shows the in-game scene; choosing a font goes back to the menu scene.
    window.select_color_item(session.color_list_index("ListBG", false));
    ASSERT_TRUE(shown(*window.in_game_scene()));

    choose("MenuLarge");
    EXPECT_TRUE(shown(*window.menu_scene()));
    EXPECT_FALSE(shown(*window.in_game_scene()));
    EXPECT_EQ(fonts.typeface_list()->currentText(), "Arial");
    EXPECT_EQ(fonts.size_list()->currentText(), "21");
    // A missing antialias line reads as off.
    EXPECT_FALSE(fonts.antialias_toggle()->isChecked());
    EXPECT_TRUE(fonts.italic_toggle()->isChecked());
    EXPECT_FALSE(fonts.underline_toggle()->isChecked());
    EXPECT_TRUE(fonts.drop_shadow_toggle()->isChecked());
    // MenuLarge is not a symbol font, so every control is enabled.
    for (const QWidget* control :
         {static_cast<QWidget*>(fonts.typeface_list()), static_cast<QWidget*>(fonts.size_list()),
          static_cast<QWidget*>(fonts.antialias_toggle()), static_cast<QWidget*>(fonts.italic_toggle()),
          static_cast<QWidget*>(fonts.underline_toggle()), static_cast<QWidget*>(fonts.drop_shadow_toggle())})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(FontStripTest, ChoosingAnItemWhoseFlagsDifferMarksTheSchemeModified) {
    load_with_block("MenuLarge", {"\"name\" \"Verdana\"", "\"tall\" \"18\"", "\"weight\" \"1000\"",
                                  "\"underline\" \"1\"", "\"italic\" \"1\"", "\"dropshadow\" \"1\""});
    // The first item (Default, no flags) is selected after the load.
    ASSERT_EQ(fonts.item_list()->currentText(), "Controls Default");
    // Kept to show below that choosing DefaultSmall writes nothing different.
    const QStringList small_block = block("DefaultSmall");

    choose("DefaultSmall"); // the same flags as Default
    // DefaultSmall has the same flags the strip already shows, so no write changes anything and
    // the scheme stays unmodified.
    EXPECT_FALSE(session.model().modified);
    EXPECT_EQ(block("DefaultSmall"), small_block);

    choose("MenuLarge"); // italic, underline and drop shadow differ
    // The flags shown before differ from MenuLarge's, so taking this item marks the scheme
    // modified.
    EXPECT_TRUE(session.model().modified);
    // Every write carried the item's own values in the end.
    const FontItem& menu = item("MenuLarge");
    EXPECT_TRUE(menu.italic);
    EXPECT_TRUE(menu.underline);
    EXPECT_TRUE(menu.drop_shadow);
    EXPECT_FALSE(menu.antialias);
    EXPECT_EQ(menu.typeface, "Verdana");
    EXPECT_FLOAT_EQ(menu.tall, 18);
    // The block keeps its loaded lines in the same order.
    EXPECT_EQ(block("MenuLarge"),
              (QStringList{"\"name\" \"Verdana\"", "\"tall\" \"18\"", "\"weight\" \"1000\"",
                           "\"underline\" \"1\"", "\"italic\" \"1\"", "\"dropshadow\" \"1\""}));
    // The item chosen before is untouched.
    EXPECT_EQ(block("DefaultSmall"), small_block);
}

TEST_F(FontStripTest, AChoiceInTheOpenedListIsAppliedAKeyboardChoiceInTheClosedListIsNot) {
    choose("Default");
    ASSERT_EQ(fonts.size_list()->currentText(), "16");

    // Arrow keys in the closed size list: shown, not applied.
    key(fonts.size_list(), Qt::Key_Down);
    // Down moves from 16 to the next entry, 17, in the closed list; the item keeps 16 and nothing
    // is modified.
    EXPECT_EQ(fonts.size_list()->currentText(), "17");
    EXPECT_FLOAT_EQ(item("Default").tall, 16);
    EXPECT_FALSE(session.model().modified);

    // Opened and chosen: applied.
    choose_in_opened_list(*fonts.size_list(), "20");
    EXPECT_EQ(fonts.size_list()->currentText(), "20");
    // The chosen 20 is now the item's size and is written to the tall line of block 1.
    EXPECT_FLOAT_EQ(item("Default").tall, 20);
    EXPECT_TRUE(block("Default").contains("\"tall\" \"20\""));
    EXPECT_TRUE(session.model().modified);
    // Choosing closes the list, and the controller no longer counts it as opened.
    EXPECT_FALSE(window.font_strip_controller().size_list_opened());

    // The same for the typeface.
    session.model().modified = false;
    key(fonts.typeface_list(), Qt::Key_Up); // "Tahoma" -> "Arial"
    EXPECT_EQ(fonts.typeface_list()->currentText(), "Arial");
    // Shown but not applied: the item keeps Tahoma.
    EXPECT_EQ(item("Default").typeface, "Tahoma");
    EXPECT_FALSE(session.model().modified);
    choose_in_opened_list(*fonts.typeface_list(), "Verdana");
    EXPECT_EQ(item("Default").typeface, "Verdana");
    // The name line, first in the block, now holds the chosen typeface.
    EXPECT_EQ(block("Default").first(), "\"name\" \"Verdana\"");
    EXPECT_TRUE(session.model().modified);
    EXPECT_FALSE(window.font_strip_controller().typeface_list_opened());
}

TEST_F(FontStripTest, AStyleToggleWritesTheWholeStripIntoTheItem) {
    // DefaultSmall is chosen first, then a Client colour moves the view to the in-game scene.
    choose("DefaultSmall");
    window.select_color_item(session.color_list_index("SelectionBG", false));
    ASSERT_TRUE(shown(*window.in_game_scene()));

    fonts.italic_toggle()->click();           // italic on
    EXPECT_TRUE(shown(*window.menu_scene())); // back to the menu scene
    EXPECT_TRUE(session.model().modified);
    EXPECT_TRUE(item("DefaultSmall").italic);
    // Switching italic on rewrites the block from the strip: name, tall, weight, then the one flag
    // that is on.
    EXPECT_EQ(block("DefaultSmall"), (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"13\"",
                                                  "\"weight\" \"0\"", "\"italic\" \"1\""}));
    fonts.drop_shadow_toggle()->click(); // drop shadow on
    fonts.italic_toggle()->click();      // italic off
    // A flag switched off loses its line rather than being written as 0, and drop shadow takes
    // italic's place at the end.
    EXPECT_EQ(block("DefaultSmall"), (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"13\"",
                                                  "\"weight\" \"0\"", "\"dropshadow\" \"1\""}));
}

TEST_F(FontStripTest, ASymbolFontLeavesOnlyTheDropShadowEditable) {
    // A symbol font is loaded with underline, italic and antialias set.
    load_with_block("DefaultVerySmall",
                    {"\"name\" \"Tahoma\"", "\"tall\" \"12\"", "\"weight\" \"0\"", "\"symbol\" \"1\"",
                     "\"underline\" \"1\"", "\"italic\" \"1\"", "\"antialias\" \"1\""});
    choose("DefaultVerySmall");
    // Those three toggles show off even though the file has them on.
    for (const QPushButton* toggle :
         {fonts.antialias_toggle(), fonts.italic_toggle(), fonts.underline_toggle()})
        EXPECT_FALSE(toggle->isChecked()) << toggle->objectName().toStdString();
    for (const QWidget* control :
         {static_cast<QWidget*>(fonts.typeface_list()), static_cast<QWidget*>(fonts.size_list()),
          static_cast<QWidget*>(fonts.antialias_toggle()), static_cast<QWidget*>(fonts.italic_toggle()),
          static_cast<QWidget*>(fonts.underline_toggle())})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    // Drop shadow is the only style left editable.
    EXPECT_TRUE(fonts.drop_shadow_toggle()->isEnabled());
    // Antialias, italic and underline were written off; the symbol flag stays.
    EXPECT_EQ(block("DefaultVerySmall"), (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"12\"",
                                                      "\"weight\" \"0\"", "\"symbol\" \"1\""}));
    // Choosing the symbol font alone wrote the block, so the scheme is modified without any toggle
    // being clicked.
    EXPECT_TRUE(session.model().modified);

    // A font that is not a symbol font makes them editable again.
    choose("Default");
    // Choosing Default, which is not a symbol font, re-enables every control.
    for (const QWidget* control :
         {static_cast<QWidget*>(fonts.typeface_list()), static_cast<QWidget*>(fonts.size_list()),
          static_cast<QWidget*>(fonts.antialias_toggle()), static_cast<QWidget*>(fonts.italic_toggle()),
          static_cast<QWidget*>(fonts.underline_toggle())})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(FontStripTest, AFractionalSizeSurvivesAStyleChange) {
    // A fractional size matches no size entry.
    load_with_block("Default", {"\"name\" \"Tahoma\"", "\"tall\" \"12.5\"", "\"weight\" \"0\""});
    choose("Default");
    EXPECT_EQ(fonts.size_list()->currentIndex(), -1); // no size entry for 12.5
    // A style toggle writes the whole strip. With no size entry selected, the item's own 12.5 is
    // kept, as in strip_font_size("", 12.5f).
    fonts.antialias_toggle()->click();
    EXPECT_FLOAT_EQ(item("Default").tall, 12.5f);
    // The size is written back as 12.5, and antialias is added after weight.
    EXPECT_EQ(block("Default"), (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"12.5\"", "\"weight\" \"0\"",
                                             "\"antialias\" \"1\""}));
}

TEST_F(FontStripTest, AFontThatIsNotInstalledIsReportedAndTheStripStaysAsItWas) {
    // Both languages run on one editor, with the language set in the settings before each pass.
    for (const Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(language_name(language));
        session.settings().language = language;
        choose("Default");
        const QString shown_font = fonts.typeface_list()->currentText();
        const QString shown_size = fonts.size_list()->currentText();
        // The model is changed directly, so the next choice meets a typeface that is not among the
        // installed fonts.
        session.model().font_items[slot_of("DefaultSmall")].typeface = "Not Installed";
        // Italic is set as well, to show below that the strip does not take even the item's flags.
        session.model().font_items[slot_of("DefaultSmall")].italic = true;
        editor.platform.messages.clear();

        choose("DefaultSmall");
        // Exactly one message, titled Error.
        ASSERT_EQ(editor.platform.messages.size(), 1);
        EXPECT_EQ(editor.platform.messages[0].title, "Error");
        EXPECT_EQ(editor.platform.messages[0].text, language == Language::English
                                                        ? "Font Not Found.\rSetting Default Font."
                                                        : "No Se Encuentra La Fuente.\rSe Usara La Fuente "
                                                          "Predeterminada.");
        // The strip still shows Default's typeface and size, with italic off.
        EXPECT_EQ(fonts.typeface_list()->currentText(), shown_font);
        EXPECT_EQ(fonts.size_list()->currentText(), shown_size);
        EXPECT_FALSE(fonts.italic_toggle()->isChecked());
        // The item itself keeps both values; neither is replaced by a default.
        EXPECT_EQ(item("DefaultSmall").typeface, "Not Installed");
        EXPECT_TRUE(item("DefaultSmall").italic);
    }
}

TEST(FontStripWithoutFonts, ChoosingAFontItemEndsTheProgramAfterItsMessage) {
    // Each language gets its own game, platform and window, built from nothing.
    for (const Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(language_name(language));
        TempGame game;
        ScriptedPlatform platform;
        platform.folder = game.program_folder();
        // No installed fonts at all.
        platform.fonts.clear();
        // The config's second line holds the language, in the form config_language gives.
        TempGame::write(game.config_path(),
                        game.hl_path().toUtf8() + "\r\n" + config_language(language) + "\r\n");
        MainWindow window(platform);
        bool finished = false;
        // Set before start, so the end of startup is not missed.
        window.set_startup_finished_handler([&](SchemeSession::Start) { finished = true; });
        ASSERT_EQ(window.start(), SchemeSession::Start::Go);
        window.show();
        // Events run until startup reports it has finished; the assertion fails if that never
        // happens within process_events_until.
        ASSERT_TRUE(process_events_until([&] { return finished; }));

        ASSERT_FALSE(platform.messages.isEmpty());
        // The critical message has an empty title.
        EXPECT_EQ(platform.messages[0].title, "");
        EXPECT_EQ(platform.messages[0].text,
                  language == Language::English
                      ? "No System Fonts Available. Critical Error, Cant Continue !"
                      : "No Tiene Ninguna Fuente Instalada En Su Sistema. Error Critico, No Se Puede "
                        "Continuar !");
        // The window is no longer visible when the program ends.
        EXPECT_FALSE(window.isVisible());
        // No save was offered on the way out.
        for (const auto& message : platform.messages)
            EXPECT_NE(message.buttons, Platform::Buttons::YesNo);
    }
    // The program's end was asked of an application whose main loop does not run here; Qt on
    // Windows keeps that request and would end every later event loop at once. A short run of the
    // main loop takes it, so the tests after this one wait in their loops as they should.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // singleShot with 0 queues the quit, so exec runs only long enough to deliver it and then
    // returns.
    QCoreApplication::exec();
}

} // namespace
