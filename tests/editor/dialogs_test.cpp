#include "editor/editing_strips.h"
#include "editor/lang_form.h"
#include "editor/menu_scene.h"
#include "editor/notes_form.h"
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
LangForm& open_language_dialog(MainWindow& window) {
    window.Command9->click();
    LangForm* dialog = window.language_dialog();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

TEST(LanguageDialog, OkWithoutAChangeTouchesNeitherListsNorTextsButRewritesConfig) {
    StartedEditor editor(0);
    MainWindow& window = *editor.window;
    ASSERT_GT(window.Frame2->Combo1->count(), 3);
    window.Frame2->Combo1->setCurrentIndex(3);
    window.Frame1->Combo2->setCurrentIndex(2);
    const QStringList colors = items_of(*window.Frame2->Combo1);
    const QStringList fonts = items_of(*window.Frame1->Combo2);
    QFile::remove(editor.game.config_path());

    LangForm& dialog = open_language_dialog(window);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(dialog.Option1[0]->isChecked());
    EXPECT_EQ(dialog.Command1->text(), "Ok");
    EXPECT_EQ(dialog.LanguageAtOpen, 0);
    dialog.Command1->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.Frame2->Combo1->currentIndex(), 3);
    EXPECT_EQ(window.Frame1->Combo2->currentIndex(), 2);
    EXPECT_EQ(items_of(*window.Frame2->Combo1), colors);
    EXPECT_EQ(items_of(*window.Frame1->Combo2), fonts);
    EXPECT_EQ(window.Command1->text(), "Load Cs Scheme");
    EXPECT_EQ(editor.config(), editor.expected_config(0));
    EXPECT_TRUE(editor.platform.messages.isEmpty());
}

TEST(LanguageDialog, ChangingTheLanguageRefillsBothListsSelectsTheirFirstLabelsAndSetsTheTexts) {
    StartedEditor editor(0);
    MainWindow& window = *editor.window;
    window.Frame2->Combo1->setCurrentIndex(3);
    window.Frame1->Combo2->setCurrentIndex(2);
    const QStringList english_colors = items_of(*window.Frame2->Combo1);

    LangForm& dialog = open_language_dialog(window);
    dialog.Option1[1]->click();
    EXPECT_EQ(dialog.Command1->text(), "Aceptar");
    dialog.Option1[0]->click();
    EXPECT_EQ(dialog.Command1->text(), "Ok");
    dialog.Option1[1]->click();
    dialog.Command1->click();

    EXPECT_EQ(editor.session().Idioma, 1);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(dialog.isVisible());
    const QStringList spanish_colors = items_of(*window.Frame2->Combo1);
    EXPECT_NE(spanish_colors, english_colors);
    EXPECT_EQ(spanish_colors, editor.session().Combo1);
    EXPECT_EQ(items_of(*window.Frame1->Combo2), editor.session().Combo2);
    EXPECT_EQ(window.Frame2->Combo1->currentIndex(), 0);
    EXPECT_EQ(window.Frame1->Combo2->currentIndex(), 0);
    // The first label in the Spanish order.
    QStringList sorted = spanish_colors;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(window.Frame2->Combo1->currentText(), sorted.first());
    EXPECT_EQ(window.Command1->text(), "Cargar Cs Scheme");
    EXPECT_EQ(window.Frame3->title(), "Previsualización");
    EXPECT_EQ(editor.config(), editor.expected_config(1));
    // Qt's standard texts switch with the window's.
    EXPECT_EQ(editor.platform.dialog_languages.last(), 1);
}

TEST(LanguageDialog, OpensInSpanishWithEspanolSelectedAndAceptar) {
    StartedEditor editor(1);
    LangForm& dialog = open_language_dialog(*editor.window);
    EXPECT_TRUE(dialog.Option1[1]->isChecked());
    EXPECT_FALSE(dialog.Option1[0]->isChecked());
    EXPECT_EQ(dialog.Command1->text(), "Aceptar");
    EXPECT_EQ(dialog.LanguageAtOpen, 1);
    EXPECT_EQ(dialog.windowTitle(), "Language / Idioma");
    EXPECT_EQ(dialog.size(), QSize(243, 81));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    // Back to English from Spanish.
    dialog.Option1[0]->click();
    dialog.Command1->click();
    EXPECT_EQ(editor.window->Command1->text(), "Load Cs Scheme");
    EXPECT_EQ(editor.config(), editor.expected_config(0));
    EXPECT_EQ(editor.platform.dialog_languages.last(), 0);
}

TEST(LanguageDialog, AConfigThatCannotBeWrittenIsReportedAndTheChoiceStillApplies) {
    StartedEditor editor(0);
    editor.platform.writes_fail = true;
    LangForm& dialog = open_language_dialog(*editor.window);
    dialog.Option1[1]->click();
    dialog.Command1->click();
    ASSERT_EQ(editor.platform.messages.size(), 1);
    EXPECT_TRUE(editor.platform.messages[0].text.contains(editor.game.config_path()));
    EXPECT_TRUE(editor.platform.messages[0].text.startsWith("No Se Pudo Guardar"));
    EXPECT_EQ(editor.window->Command1->text(), "Cargar Cs Scheme");
    EXPECT_TRUE(editor.window->isEnabled());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(LanguageDialog, EscapeClosesWithoutAChoiceAndGivesTheWindowBack) {
    StartedEditor editor(0);
    QFile::remove(editor.game.config_path());
    LangForm& dialog = open_language_dialog(*editor.window);
    dialog.Option1[1]->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(editor.window->isEnabled());
    EXPECT_EQ(editor.session().Idioma, 0);
    EXPECT_EQ(editor.config(), "<missing>");
    // Opened again, it starts from the language in force.
    LangForm& again = open_language_dialog(*editor.window);
    EXPECT_TRUE(again.Option1[0]->isChecked());
    EXPECT_EQ(again.Command1->text(), "Ok");
    again.close();
}

TEST(NotesDialog, ShowsOnlyTheNotesOfTheLanguageItWasOpenedIn) {
    for (const int idioma : {0, 1}) {
        SCOPED_TRACE(idioma);
        StartedEditor editor(idioma);
        MainWindow& window = *editor.window;
        window.Command11->click();
        NotesForm* notes = window.notes_dialog();
        ASSERT_NE(notes, nullptr);
        EXPECT_TRUE(notes->isVisible());
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(notes->size(), QSize(455, 512));
        EXPECT_EQ(notes->windowTitle(), idioma == 0 ? "Author Notes" : "Notas Del Autor");
        QPlainTextEdit* shown = idioma == 0 ? notes->Text1 : notes->Text2;
        QPlainTextEdit* other = idioma == 0 ? notes->Text2 : notes->Text1;
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->isEnabled());
        EXPECT_TRUE(shown->isReadOnly());
        EXPECT_FALSE(other->isVisible());
        EXPECT_FALSE(other->isEnabled());
        EXPECT_TRUE(shown->toPlainText().contains(idioma == 0 ? "Version 3.0" : "Versión 3.0"));
        EXPECT_TRUE(notes->Label1->text().contains(idioma == 0 ? "Written by" : "Escrito por"));
        // The close box gives the window back.
        notes->close();
        EXPECT_TRUE(window.isEnabled());
    }
}

// While a dialog is open the main window takes no input at all.
TEST(MainWindowDialogs, TheWindowTakesNoInputWhileADialogIsOpen) {
    StartedEditor editor(0);
    MainWindow& window = *editor.window;
    window.Command11->click();
    ASSERT_FALSE(window.isEnabled());
    for (const QWidget* control :
         {static_cast<QWidget*>(window.Command1), static_cast<QWidget*>(window.Frame2->Combo1),
          static_cast<QWidget*>(window.Picture2)})
        EXPECT_FALSE(control->isEnabled());
    // A click on a top-row button does nothing while the window is disabled.
    NotesForm* first = window.notes_dialog();
    window.Command9->click();
    EXPECT_EQ(window.language_dialog(), nullptr);
    EXPECT_EQ(window.notes_dialog(), first);
    first->close();
    EXPECT_TRUE(window.Command1->isEnabled());
    EXPECT_TRUE(window.isEnabled());
}

} // namespace

namespace {

// Closing the main window takes an open dialog with it, so the program can end.
TEST(MainWindowDialogs, ClosingTheWindowClosesAnOpenDialog) {
    StartedEditor editor(0);
    editor.window->Command11->click();
    ASSERT_TRUE(editor.window->notes_dialog()->isVisible());
    editor.window->close();
    EXPECT_FALSE(editor.window->notes_dialog()->isVisible());
}

} // namespace
