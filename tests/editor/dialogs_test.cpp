// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about_dialog.h"
#include "editor/editing_strips.h"
#include "editor/language_dialog.h"
#include "editor/menu_scene.h"
#include "editor/panel_icon_dialog.h"
#include "editor/preview_pane.h"
#include "editor/startup_song_dialog.h"
#include "editor/themes_window.h"
#include "editor_fixture.h"
#include "support/recording_view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Collects a combo's item texts in display order, so a list's contents can be compared before and
// after a language change; an empty combo gives an empty list.
QStringList items_of(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// The language dialog as the Language button opens it.
LanguageDialog& open_language_dialog(MainWindow& window) {
    // Clicking the Language button is what creates and shows the dialog; the window's accessor
    // then hands back that instance, returned as a reference so each test can drive it directly.
    window.language_button()->click();
    LanguageDialog* dialog = window.language_dialog();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

// Pins that OK with the language unchanged leaves both lists' items and selections alone, yet
// still writes the config file again.
TEST(LanguageDialog, OkWithoutAChangeTouchesNeitherListsNorTextsButRewritesConfig) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    // Index 3 has to exist for the selection set on the next line, and checked after OK, to mean
    // anything.
    ASSERT_GT(window.color_strip()->item_list()->count(), 3);
    window.color_strip()->item_list()->setCurrentIndex(3);
    window.font_strip()->item_list()->setCurrentIndex(2);
    const QStringList colors = items_of(*window.color_strip()->item_list());
    const QStringList fonts = items_of(*window.font_strip()->item_list());
    // With the file deleted first, the config check at the end can only pass if pressing OK wrote
    // it afresh.
    QFile::remove(editor.game.config_path());

    LanguageDialog& dialog = open_language_dialog(window);
    EXPECT_TRUE(dialog.isVisible());
    // The main window stays disabled for as long as the dialog is open, so the dialog behaves as
    // modal.
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(dialog.english_option()->isChecked());
    EXPECT_EQ(dialog.ok_button()->text(), "Ok");
    // The dialog records the language in force when it opened; the tests compare against this
    // value.
    EXPECT_EQ(dialog.language_at_open(), Language::English);
    dialog.ok_button()->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window.isEnabled());
    // The selections 3 and 2 made before opening survive, because no refill happened.
    EXPECT_EQ(window.color_strip()->item_list()->currentIndex(), 3);
    EXPECT_EQ(window.font_strip()->item_list()->currentIndex(), 2);
    EXPECT_EQ(items_of(*window.color_strip()->item_list()), colors);
    EXPECT_EQ(items_of(*window.font_strip()->item_list()), fonts);
    EXPECT_EQ(window.load_button()->text(), "Load Cs Scheme");
    EXPECT_EQ(editor.config(), editor.expected_config(Language::English));
    // A successful write shows the user nothing.
    EXPECT_TRUE(editor.platform.messages.isEmpty());
}

TEST(LanguageDialog, ChangingTheLanguageRefillsBothListsSelectsTheirFirstLabelsAndSetsTheTexts) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    window.color_strip()->item_list()->setCurrentIndex(3);
    window.font_strip()->item_list()->setCurrentIndex(2);
    const QStringList english_colors = items_of(*window.color_strip()->item_list());

    LanguageDialog& dialog = open_language_dialog(window);
    // Each option click recaptions OK in that option's language at once, before anything is
    // confirmed; going Spanish, English, Spanish proves the caption follows every click.
    dialog.spanish_option()->click();
    EXPECT_EQ(dialog.ok_button()->text(), "Aceptar");
    dialog.english_option()->click();
    EXPECT_EQ(dialog.ok_button()->text(), "Ok");
    dialog.spanish_option()->click();
    dialog.ok_button()->click();

    // Only the final choice at OK time is applied.
    EXPECT_EQ(editor.session().context().settings.language, Language::Spanish);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(dialog.isVisible());
    const QStringList spanish_colors = items_of(*window.color_strip()->item_list());
    EXPECT_NE(spanish_colors, english_colors);
    // The refilled lists match the labels that color_labels and font_labels give for the
    // document's model in the new language.
    EXPECT_EQ(spanish_colors, color_labels(editor.document().model()));
    EXPECT_EQ(items_of(*window.font_strip()->item_list()), font_labels(editor.document().model()));
    // The refill drops the earlier selections of 3 and 2 and selects index 0 in both lists.
    EXPECT_EQ(window.color_strip()->item_list()->currentIndex(), 0);
    EXPECT_EQ(window.font_strip()->item_list()->currentIndex(), 0);
    // The first label in the Spanish order.
    QStringList sorted = spanish_colors;
    // Case-insensitive comparison, so a label such as "azul" sorts before "Blanco"; index 0 being
    // the sorted first shows the list is filled in this order.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(window.color_strip()->item_list()->currentText(), sorted.first());
    EXPECT_EQ(window.load_button()->text(), "Cargar Cs Scheme");
    // The preview pane's title switches too, not only the button captions.
    EXPECT_EQ(window.preview()->title(), "Previsualización");
    // The config file is rewritten with the new language.
    EXPECT_EQ(editor.config(), editor.expected_config(Language::Spanish));
    // Qt's standard texts switch with the window's.
    EXPECT_EQ(editor.platform.dialog_languages.last(), Language::Spanish);
}

TEST(LanguageDialog, OpensInSpanishWithEspanolSelectedAndAceptar) {
    StartedEditor editor(Language::Spanish);
    LanguageDialog& dialog = open_language_dialog(*editor.window);
    EXPECT_TRUE(dialog.spanish_option()->isChecked());
    EXPECT_FALSE(dialog.english_option()->isChecked());
    EXPECT_EQ(dialog.ok_button()->text(), "Aceptar");
    EXPECT_EQ(dialog.language_at_open(), Language::Spanish);
    // The title holds both languages whatever language is in force, so anyone can find it.
    EXPECT_EQ(dialog.windowTitle(), "Language / Idioma");
    // Two 20-pixel rows more than the first two languages needed.
    EXPECT_EQ(dialog.size(), QSize(243, 121));
    // The title bar offers no close box.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // Back to English from Spanish.
    dialog.english_option()->click();
    dialog.ok_button()->click();
    // Choosing English and OK switches the window straight back from Spanish.
    EXPECT_EQ(editor.window->load_button()->text(), "Load Cs Scheme");
    EXPECT_EQ(editor.config(), editor.expected_config(Language::English));
    EXPECT_EQ(editor.platform.dialog_languages.last(), Language::English);
}

// Checks that a failed config write is reported while the new language still takes effect and the
// window is given back.
TEST(LanguageDialog, AConfigThatCannotBeWrittenIsReportedAndTheChoiceStillApplies) {
    StartedEditor editor(Language::English);
    // From here on the test platform makes every file write fail.
    editor.platform.writes_fail = true;
    LanguageDialog& dialog = open_language_dialog(*editor.window);
    dialog.spanish_option()->click();
    dialog.ok_button()->click();
    // Exactly one message is shown for the failed write.
    ASSERT_EQ(editor.platform.messages.size(), 1);
    EXPECT_TRUE(editor.platform.messages[0].text.contains(editor.game.config_path()));
    // The message is already in Spanish, so the new language is in force by the time the write
    // fails.
    EXPECT_TRUE(editor.platform.messages[0].text.startsWith("No Se Pudo Guardar"));
    EXPECT_EQ(editor.window->load_button()->text(), "Cargar Cs Scheme");
    EXPECT_TRUE(editor.window->isEnabled());
    EXPECT_FALSE(dialog.isVisible());
}

// Checks that Escape drops the pending choice, leaves the config file untouched and re-enables the
// window.
TEST(LanguageDialog, EscapeClosesWithoutAChoiceAndGivesTheWindowBack) {
    StartedEditor editor(Language::English);
    QFile::remove(editor.game.config_path());
    LanguageDialog& dialog = open_language_dialog(*editor.window);
    // A pending choice that Escape should throw away.
    dialog.spanish_option()->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(editor.window->isEnabled());
    EXPECT_EQ(editor.session().context().settings.language, Language::English);
    // The file was deleted beforehand and stays missing, so Escape wrote nothing; "<missing>" is
    // what the fixture reports for an absent file.
    EXPECT_EQ(editor.config(), "<missing>");
    // Opened again, it starts from the language in force.
    LanguageDialog& again = open_language_dialog(*editor.window);
    EXPECT_TRUE(again.english_option()->isChecked());
    EXPECT_EQ(again.ok_button()->text(), "Ok");
    // Leaves the dialog closed and the window enabled when the test ends.
    again.close();
}

TEST(AboutDialog, ShowsOnlyTheNotesOfTheLanguageItWasOpenedIn) {
    // Each language gets its own freshly started editor, so nothing carries over between passes.
    for (const Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(language_name(language));
        StartedEditor editor(language);
        MainWindow& window = *editor.window;
        window.about_button()->click();
        AboutDialog* notes = window.about_dialog();
        ASSERT_NE(notes, nullptr);
        EXPECT_TRUE(notes->isVisible());
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(notes->size(), QSize(455, 512));
        EXPECT_EQ(notes->windowTitle(), language == Language::English ? "Author Notes" : "Notas Del Autor");
        // The notes pane matching the opening language is expected on show; the other one is
        // expected hidden.
        QPlainTextEdit* shown =
            language == Language::English ? notes->english_notes() : notes->translated_notes();
        QPlainTextEdit* other =
            language == Language::English ? notes->translated_notes() : notes->english_notes();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isEnabled());
        EXPECT_TRUE(shown->isReadOnly());
        EXPECT_FALSE(other->isVisible());
        // The other language's pane is disabled as well as hidden, so it takes no input.
        EXPECT_FALSE(other->isEnabled());
        EXPECT_TRUE(
            shown->toPlainText().contains(language == Language::English ? "Version 3.0" : "Versión 3.0"));
        EXPECT_TRUE(notes->credits_label()->text().contains(language == Language::English ? "Written by"
                                                                                          : "Escrito por"));
        // The close box gives the window back.
        notes->close();
        EXPECT_TRUE(window.isEnabled());
    }
}

// While a dialog is open the main window takes no input at all.
TEST(MainWindowDialogs, TheWindowTakesNoInputWhileADialogIsOpen) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    window.about_button()->click();
    ASSERT_FALSE(window.isEnabled());
    // Children of a disabled widget report isEnabled() as false, so these three controls show the
    // whole window is blocked.
    for (const QWidget* control : {static_cast<QWidget*>(window.load_button()),
                                   static_cast<QWidget*>(window.color_strip()->item_list()),
                                   static_cast<QWidget*>(window.menu_scene())})
        EXPECT_FALSE(control->isEnabled());
    // A click on a top-row button does nothing while the window is disabled.
    AboutDialog* first = window.about_dialog();
    // With the window disabled the click has no effect, so no language dialog is created.
    window.language_button()->click();
    EXPECT_EQ(window.language_dialog(), nullptr);
    // The open About dialog is still the same object; nothing replaced it.
    EXPECT_EQ(window.about_dialog(), first);
    first->close();
    // Closing the dialog re-enables the children along with the window.
    EXPECT_TRUE(window.load_button()->isEnabled());
    EXPECT_TRUE(window.isEnabled());
}

} // namespace

namespace {

// Closing the main window takes an open dialog with it, so the program can end.
TEST(MainWindowDialogs, ClosingTheWindowClosesAnOpenDialog) {
    // Checks that closing the main window also hides a dialog that is still open.
    StartedEditor editor(Language::English);
    editor.window->about_button()->click();
    ASSERT_TRUE(editor.window->about_dialog()->isVisible());
    editor.window->close();
    // The accessor still returns the dialog after the close; the dialog is only hidden.
    EXPECT_FALSE(editor.window->about_dialog()->isVisible());
}

// A close whose save fails keeps the window, its dialogs and the edits; the next close asks again.
TEST(MainWindowDialogs, ClosingWithAFailedSaveKeepsTheWindowOpen) {
    // Checks that a close whose save fails is refused, and that the next close asks again.
    StartedEditor editor(Language::English);
    // An unsaved edit makes closing ask whether to save.
    editor.make_unsaved_change();
    editor.platform.writes_fail = true;
    // Yes to that question leads to a save, which fails because writes fail, so close() returns
    // false.
    editor.platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    EXPECT_FALSE(editor.window->close());
    EXPECT_TRUE(editor.window->isVisible());
    // The edit is still marked unsaved, so nothing was lost.
    EXPECT_TRUE(editor.document().is_modified());

    // Cleared so the count checked at the end covers only the second close.
    editor.platform.messages.clear();
    // No this time: the edit is discarded and the close goes through.
    editor.platform.yes_no_answers.enqueue(Platform::Answer::No);
    EXPECT_TRUE(editor.window->close());
    EXPECT_FALSE(editor.window->isVisible());
    EXPECT_EQ(editor.platform.messages.size(), 1);
}

} // namespace

namespace {

// Every text of the main window that follows the language: the buttons' captions and tooltips,
// the strips' captions and the preview's title.
QStringList main_window_texts(MainWindow& window) {
    // The order is fixed, so entry i is the same widget's text in every language; that lets two
    // calls be compared entry by entry. Thirteen buttons with caption and tooltip, one tooltip,
    // seven captions and the title make 35 entries.
    QStringList texts;
    for (QPushButton* button :
         {window.panel_icon_button(), window.song_button(), window.language_button(), window.about_button(),
          window.game_button(), window.run_game_button(), window.themes_button(), window.export_button(),
          window.factory_default_button(), window.save_button(), window.load_button(), window.undo_button(),
          window.redo_button()})
        texts << button->text() << button->toolTip();
    texts << window.color_strip()->factory_color_button()->toolTip();
    for (QLabel* caption : {window.color_strip()->item_caption(), window.color_strip()->swatch_caption(),
                            window.font_strip()->item_caption(), window.font_strip()->typeface_caption(),
                            window.font_strip()->size_caption(), window.font_strip()->style_caption(),
                            window.transparency_strip()->caption()})
        texts << caption->text();
    texts << window.preview()->title();
    return texts;
}

// True as soon as any character is in the Cyrillic script; an empty string gives false.
bool is_cyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

} // namespace

// Checks that each language's option is captioned in its own language, lies inside the dialog and
// below the previous option, and recaptions OK when clicked.
TEST(LanguageDialog, OffersEveryLanguageInItsOwnNameAndGrowsToHoldThem) {
    StartedEditor editor(Language::English);
    LanguageDialog& dialog = open_language_dialog(*editor.window);
    const struct {
        Language language;
        const char* name;
        const char* ok;
    } cases[] = {{Language::English, "English", "Ok"},
                 {Language::Spanish, "Español", "Aceptar"},
                 {Language::Russian, "Русский", "ОК"},
                 {Language::BrazilianPortuguese, "Português (Brasil)", "OK"}};
    // The bottom edge of the last option checked; each next option must start below it, so no two
    // options overlap.
    int bottom = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QRadioButton* option = dialog.option(c.language);
        EXPECT_EQ(option->text(), QString::fromUtf8(c.name));
        // The dialog has grown enough to hold every option.
        EXPECT_TRUE(dialog.rect().contains(option->geometry()));
        EXPECT_GT(option->geometry().top(), bottom);
        bottom = option->geometry().bottom();
        option->click();
        EXPECT_EQ(dialog.ok_button()->text(), QString::fromUtf8(c.ok));
    }
    // OK sits below the last option and is still inside the dialog.
    EXPECT_GT(dialog.ok_button()->geometry().top(), bottom);
    EXPECT_TRUE(dialog.rect().contains(dialog.ok_button()->geometry()));
    // Confirms English, which is already in force, so the dialog closes with nothing changed.
    dialog.english_option()->click();
    dialog.ok_button()->click();
}

// Checks that Russian replaces every main-window text and both lists' labels, and that switching
// back restores the English texts exactly.
TEST(LanguageDialog, SwitchingToRussianChangesEveryTextAndBothListsAndBack) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    const QStringList english = main_window_texts(window);
    const QStringList english_colors = items_of(*window.color_strip()->item_list());
    const QStringList english_fonts = items_of(*window.font_strip()->item_list());

    LanguageDialog& to_russian = open_language_dialog(window);
    to_russian.option(Language::Russian)->click();
    to_russian.ok_button()->click();
    EXPECT_EQ(editor.session().context().settings.language, Language::Russian);
    const QStringList russian = main_window_texts(window);
    // Equal sizes are required before the loop compares the two lists entry by entry.
    ASSERT_EQ(russian.size(), english.size());
    for (int i = 0; i < russian.size(); ++i) {
        EXPECT_NE(russian[i], english[i]) << english[i].toStdString();
        // Each text must contain Cyrillic, not just differ, so English text left behind would be
        // caught.
        EXPECT_TRUE(is_cyrillic(russian[i])) << russian[i].toStdString();
    }
    EXPECT_EQ(window.load_button()->text(), "Загрузить схему");
    for (const QString& label :
         items_of(*window.color_strip()->item_list()) + items_of(*window.font_strip()->item_list()))
        EXPECT_TRUE(is_cyrillic(label)) << label.toStdString();
    // Translating changes the labels, not how many there are.
    EXPECT_EQ(items_of(*window.color_strip()->item_list()).size(), english_colors.size());
    EXPECT_EQ(editor.config(), editor.expected_config(Language::Russian));
    // Qt's own texts (message-box buttons, file dialogs) follow.
    EXPECT_EQ(editor.platform.dialog_languages.last(), Language::Russian);

    LanguageDialog& back = open_language_dialog(window);
    EXPECT_TRUE(back.option(Language::Russian)->isChecked());
    // Reopened, the dialog shows Russian as chosen and its OK is already in Russian.
    EXPECT_EQ(back.ok_button()->text(), "ОК");
    back.english_option()->click();
    back.ok_button()->click();
    // Compared entry by entry against the first capture, so every text must come back exactly.
    EXPECT_EQ(main_window_texts(window), english);
    EXPECT_EQ(items_of(*window.color_strip()->item_list()), english_colors);
    EXPECT_EQ(items_of(*window.font_strip()->item_list()), english_fonts);
    EXPECT_EQ(editor.config(), editor.expected_config(Language::English));
    EXPECT_EQ(editor.platform.dialog_languages.last(), Language::English);
}

// The file dialogs' filters follow the interface language; their patterns stay as they are.
TEST(FileDialogs, FiltersAreInTheInterfaceLanguageWithTheSamePatterns) {
    // Each filter is a description, then '|', then semicolon-separated patterns, listed as import,
    // export, panel icon and song.
    const QStringList english{"Themes (*.zip *.res)|*.zip;*.res", "Zip Archive|*.zip",
                              "Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico",
                              "Mp3 Files (*.mp3)|*.mp3"};
    for (const Language language : kLanguages) {
        SCOPED_TRACE(language_name(language));
        StartedEditor editor(language);
        MainWindow& window = *editor.window;
        // The import button opens a file dialog whose filter the platform records; the themes
        // window is closed before the next step.
        window.themes_button()->click();
        ASSERT_NE(window.themes_window(), nullptr);
        window.themes_window()->import_button()->click();
        window.themes_window()->close();
        // Export asks for a save location, which the platform records among save_dialogs, not
        // file_dialog_filters.
        window.export_button()->click();
        window.panel_icon_button()->click();
        ASSERT_NE(window.panel_icon_dialog(), nullptr);
        window.panel_icon_dialog()->custom_icon_option()->click();
        window.panel_icon_dialog()->browse_button()->click();
        window.panel_icon_dialog()->close();
        // The song dialog is built directly with the platform, the language and the game path, and
        // its controls are found by object name.
        StartupSongDialog song(editor.platform, language, editor.game.hl_path());
        song.findChild<QAbstractButton*>("custom_song_option")->click();
        song.findChild<QAbstractButton*>("browse_button")->click();

        // Import, export, panel icon, song.
        const QVector<QString>& opened = editor.platform.file_dialog_filters;
        // Import, panel icon and song use open dialogs, three in all; export is the single save
        // dialog.
        ASSERT_EQ(opened.size(), 3);
        ASSERT_EQ(editor.platform.save_dialogs.size(), 1);
        // Rebuilt in the order of the English list; entry 1 of the recorded save dialog holds its
        // filter, and value() gives an empty string if that entry is absent.
        const QStringList filters{opened[0], editor.platform.save_dialogs[0].value(1), opened[1], opened[2]};
        for (qsizetype i = 0; i < filters.size(); ++i) {
            SCOPED_TRACE(english[i].toStdString());
            // section(u'|', 1) keeps everything after the first '|', for example "*.zip;*.res", so
            // patterns must match in every language.
            EXPECT_EQ(filters[i].section(u'|', 1), english[i].section(u'|', 1));
            // The text before the first '|', for example "Themes (*.zip *.res)".
            const QString description = filters[i].section(u'|', 0, 0);
            if (language == Language::English) {
                EXPECT_EQ(filters[i], english[i]);
            } else if (language == Language::Russian || language == Language::BrazilianPortuguese) {
                EXPECT_NE(description, english[i].section(u'|', 0, 0)) << description.toStdString();
            }
        }
    }
}
