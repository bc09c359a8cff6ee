#include "editor/about_dialog.h"
#include "editor/editing_strips.h"
#include "editor/language_dialog.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "editor_fixture.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

QStringList items_of(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// The language dialog as the Language button opens it.
LanguageDialog& open_language_dialog(MainWindow& window) {
    window.language_button()->click();
    LanguageDialog* dialog = window.language_dialog();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

TEST(LanguageDialog, OkWithoutAChangeTouchesNeitherListsNorTextsButRewritesConfig) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    ASSERT_GT(window.color_strip()->item_list()->count(), 3);
    window.color_strip()->item_list()->setCurrentIndex(3);
    window.font_strip()->item_list()->setCurrentIndex(2);
    const QStringList colors = items_of(*window.color_strip()->item_list());
    const QStringList fonts = items_of(*window.font_strip()->item_list());
    QFile::remove(editor.game.config_path());

    LanguageDialog& dialog = open_language_dialog(window);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(dialog.english_option()->isChecked());
    EXPECT_EQ(dialog.ok_button()->text(), "Ok");
    EXPECT_EQ(dialog.language_at_open(), Language::English);
    dialog.ok_button()->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.color_strip()->item_list()->currentIndex(), 3);
    EXPECT_EQ(window.font_strip()->item_list()->currentIndex(), 2);
    EXPECT_EQ(items_of(*window.color_strip()->item_list()), colors);
    EXPECT_EQ(items_of(*window.font_strip()->item_list()), fonts);
    EXPECT_EQ(window.load_button()->text(), "Load Cs Scheme");
    EXPECT_EQ(editor.config(), editor.expected_config(Language::English));
    EXPECT_TRUE(editor.platform.messages.isEmpty());
}

TEST(LanguageDialog, ChangingTheLanguageRefillsBothListsSelectsTheirFirstLabelsAndSetsTheTexts) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    window.color_strip()->item_list()->setCurrentIndex(3);
    window.font_strip()->item_list()->setCurrentIndex(2);
    const QStringList english_colors = items_of(*window.color_strip()->item_list());

    LanguageDialog& dialog = open_language_dialog(window);
    dialog.spanish_option()->click();
    EXPECT_EQ(dialog.ok_button()->text(), "Aceptar");
    dialog.english_option()->click();
    EXPECT_EQ(dialog.ok_button()->text(), "Ok");
    dialog.spanish_option()->click();
    dialog.ok_button()->click();

    EXPECT_EQ(editor.session().settings().language, Language::Spanish);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(dialog.isVisible());
    const QStringList spanish_colors = items_of(*window.color_strip()->item_list());
    EXPECT_NE(spanish_colors, english_colors);
    EXPECT_EQ(spanish_colors, editor.session().color_labels());
    EXPECT_EQ(items_of(*window.font_strip()->item_list()), editor.session().font_labels());
    EXPECT_EQ(window.color_strip()->item_list()->currentIndex(), 0);
    EXPECT_EQ(window.font_strip()->item_list()->currentIndex(), 0);
    // The first label in the Spanish order.
    QStringList sorted = spanish_colors;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(window.color_strip()->item_list()->currentText(), sorted.first());
    EXPECT_EQ(window.load_button()->text(), "Cargar Cs Scheme");
    EXPECT_EQ(window.preview()->title(), "Previsualización");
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
    EXPECT_EQ(dialog.windowTitle(), "Language / Idioma");
    EXPECT_EQ(dialog.size(), QSize(243, 81));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // Back to English from Spanish.
    dialog.english_option()->click();
    dialog.ok_button()->click();
    EXPECT_EQ(editor.window->load_button()->text(), "Load Cs Scheme");
    EXPECT_EQ(editor.config(), editor.expected_config(Language::English));
    EXPECT_EQ(editor.platform.dialog_languages.last(), Language::English);
}

TEST(LanguageDialog, AConfigThatCannotBeWrittenIsReportedAndTheChoiceStillApplies) {
    StartedEditor editor(Language::English);
    editor.platform.writes_fail = true;
    LanguageDialog& dialog = open_language_dialog(*editor.window);
    dialog.spanish_option()->click();
    dialog.ok_button()->click();
    ASSERT_EQ(editor.platform.messages.size(), 1);
    EXPECT_TRUE(editor.platform.messages[0].text.contains(editor.game.config_path()));
    EXPECT_TRUE(editor.platform.messages[0].text.startsWith("No Se Pudo Guardar"));
    EXPECT_EQ(editor.window->load_button()->text(), "Cargar Cs Scheme");
    EXPECT_TRUE(editor.window->isEnabled());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(LanguageDialog, EscapeClosesWithoutAChoiceAndGivesTheWindowBack) {
    StartedEditor editor(Language::English);
    QFile::remove(editor.game.config_path());
    LanguageDialog& dialog = open_language_dialog(*editor.window);
    dialog.spanish_option()->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(editor.window->isEnabled());
    EXPECT_EQ(editor.session().settings().language, Language::English);
    EXPECT_EQ(editor.config(), "<missing>");
    // Opened again, it starts from the language in force.
    LanguageDialog& again = open_language_dialog(*editor.window);
    EXPECT_TRUE(again.english_option()->isChecked());
    EXPECT_EQ(again.ok_button()->text(), "Ok");
    again.close();
}

TEST(AboutDialog, ShowsOnlyTheNotesOfTheLanguageItWasOpenedIn) {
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
        QPlainTextEdit* shown =
            language == Language::English ? notes->english_notes() : notes->spanish_notes();
        QPlainTextEdit* other =
            language == Language::English ? notes->spanish_notes() : notes->english_notes();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isEnabled());
        EXPECT_TRUE(shown->isReadOnly());
        EXPECT_FALSE(other->isVisible());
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
    for (const QWidget* control : {static_cast<QWidget*>(window.load_button()),
                                   static_cast<QWidget*>(window.color_strip()->item_list()),
                                   static_cast<QWidget*>(window.menu_scene())})
        EXPECT_FALSE(control->isEnabled());
    // A click on a top-row button does nothing while the window is disabled.
    AboutDialog* first = window.about_dialog();
    window.language_button()->click();
    EXPECT_EQ(window.language_dialog(), nullptr);
    EXPECT_EQ(window.about_dialog(), first);
    first->close();
    EXPECT_TRUE(window.load_button()->isEnabled());
    EXPECT_TRUE(window.isEnabled());
}

} // namespace

namespace {

// Closing the main window takes an open dialog with it, so the program can end.
TEST(MainWindowDialogs, ClosingTheWindowClosesAnOpenDialog) {
    StartedEditor editor(Language::English);
    editor.window->about_button()->click();
    ASSERT_TRUE(editor.window->about_dialog()->isVisible());
    editor.window->close();
    EXPECT_FALSE(editor.window->about_dialog()->isVisible());
}

} // namespace
