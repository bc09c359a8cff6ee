/*
 * Checks that the program's dialogs speak the chosen language: use_qt_translation switches the
 * texts Qt gives its own buttons, QtPlatform's set_dialog_language decides what its message boxes
 * and file dialog show, and translated_text and language_of_locale cover the program's own texts
 * and the mapping from locale names. Tests reach each modal dialog through when_dialog_opens, read
 * its button texts in sorted order with button_texts, and answer the dialog so that the blocking
 * call returns. Because Qt's translation is application-wide, the fixture switches back to English
 * after every test. With PALETRIX_GRAB_DIR set, pictures of some dialogs are saved for viewing.
 */
#include "platform/qt_platform.h"
#include "platform/qt_translations.h"
#include "support/event_wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Acts on the modal dialog once it is open (the dialogs block inside exec()).
void when_dialog_opens(std::function<void(QWidget*)> act) {
    // A zero-delay timer polls on each pass of the dialog's own event loop until a modal widget
    // exists; the callback must close that dialog, or exec() never returns.
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            when_dialog_opens(act);
            return;
        }
        act(dialog);
    });
}

// With PALETRIX_GRAB_DIR set, a picture of `widget` is saved there to be looked at.
void grab_for_looking(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("PALETRIX_GRAB_DIR");
    // With the variable unset or empty, nothing is grabbed and no time is spent waiting.
    if (folder.isEmpty())
        return;
    // Time to lay out and to list the folder's files.
    process_events_until([] { return false; }, 500);
    // The picture is saved as a PNG named after the given name, for instance message-box-es.png,
    // in that folder.
    widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")), "PNG");
}

// The texts come from the dialog's first button box and are sorted, so a comparison does not
// depend on the order the buttons are laid out in; Spanish Yes and No sort to "&No" before "&Sí".
QStringList button_texts(QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

// Every test leaves Qt's texts in English, as the other tests expect them.
class QtTranslation : public ::testing::Test {
protected:
    // The translation set in a test would otherwise stay installed for the tests that run after
    // it.
    void TearDown() override { use_qt_translation(Language::English); }
};

} // namespace

TEST_F(QtTranslation, MessageBoxButtonsAreSpanishUntilEnglishIsChosenAgain) {
    // A new box is built each time, so it reads the texts of whatever translation is installed at
    // that moment.
    const auto buttons_of_a_new_box = [] {
        QMessageBox box(QMessageBox::NoIcon, "Paletrix", "Text", QMessageBox::Ok | QMessageBox::Cancel);
        return QStringList{box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text()};
    };
    EXPECT_EQ(buttons_of_a_new_box(), (QStringList{"OK", "Cancel"}));
    // use_qt_translation reports with its result whether the switch worked; without it the checks
    // that follow would mean nothing.
    ASSERT_TRUE(use_qt_translation(Language::Spanish));
    EXPECT_EQ(buttons_of_a_new_box(), (QStringList{"Aceptar", "Cancelar"}));
    ASSERT_TRUE(use_qt_translation(Language::English));
    EXPECT_EQ(buttons_of_a_new_box(), (QStringList{"OK", "Cancel"}));
    // Choosing Spanish twice keeps one translation, which English takes out again.
    ASSERT_TRUE(use_qt_translation(Language::Spanish));
    // If this second call added another translation instead of keeping one, English would take out
    // only one of them and the box below would still show Spanish.
    ASSERT_TRUE(use_qt_translation(Language::Spanish));
    ASSERT_TRUE(use_qt_translation(Language::English));
    EXPECT_EQ(buttons_of_a_new_box(), (QStringList{"OK", "Cancel"}));
}

TEST_F(QtTranslation, ThePlatformsBoxesSpeakTheDialogLanguage) {
    QtPlatform platform;
    QStringList ok_box, question_box;
    // The language is set on the platform, not through use_qt_translation, and the boxes the
    // platform opens must still show its buttons in that language.
    platform.set_dialog_language(Language::Spanish);
    when_dialog_opens([&](QWidget* dialog) {
        ok_box = button_texts(dialog);
        grab_for_looking(dialog, "message-box-es");
        static_cast<QMessageBox*>(dialog)->accept();
    });
    // message_box blocks until the callback has read the buttons and accepted the box.
    platform.message_box("No Se Encontro hl.exe", Platform::Buttons::Ok);
    EXPECT_EQ(ok_box, QStringList{"Aceptar"});
    when_dialog_opens([&](QWidget* dialog) {
        question_box = button_texts(dialog);
        static_cast<QMessageBox*>(dialog)->button(QMessageBox::No)->click();
    });
    platform.message_box("Desea Guardar Los Cambios?", Platform::Buttons::YesNo);
    EXPECT_EQ(question_box, (QStringList{"&No", "&Sí"}));

    platform.set_dialog_language(Language::English);
    when_dialog_opens([&](QWidget* dialog) {
        ok_box = button_texts(dialog);
        static_cast<QMessageBox*>(dialog)->accept();
    });
    platform.message_box("Unable To Locate hl.exe", Platform::Buttons::Ok);
    EXPECT_EQ(ok_box, QStringList{"OK"});
}

// The file dialog is Qt's own on every desktop, so its texts follow the dialog language.
TEST_F(QtTranslation, TheFileDialogIsQtsOwnAndSpeaksTheDialogLanguage) {
    QtPlatform platform;
    // Each call opens the file dialog, records whether Qt's own dialog is used, collects the texts
    // of its buttons and labels, and rejects it, so open_file_dialog returns an empty string.
    const auto open_and_read = [&](const char* grab_name) {
        QStringList texts;
        bool non_native = false;
        when_dialog_opens([&](QWidget* dialog) {
            auto* file_dialog = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(file_dialog, nullptr);
            // The flag is checked because only Qt's own dialog is made of widgets that can be read
            // here and that take Qt's translation.
            non_native = file_dialog->testOption(QFileDialog::DontUseNativeDialog);
            texts = button_texts(dialog);
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            grab_for_looking(dialog, QString::fromLatin1(grab_name));
            file_dialog->reject();
        });
        EXPECT_EQ(platform.open_file_dialog("Locate hl.exe", "hl.exe (hl.exe)|hl.exe"), "");
        EXPECT_TRUE(non_native);
        return texts;
    };
    platform.set_dialog_language(Language::Spanish);
    const QStringList spanish = open_and_read("file-dialog-es");
    EXPECT_TRUE(spanish.contains("&Abrir")) << spanish.join('|').toStdString();
    EXPECT_TRUE(spanish.contains("Cancelar")) << spanish.join('|').toStdString();
    platform.set_dialog_language(Language::English);
    const QStringList english = open_and_read("file-dialog-en");
    EXPECT_TRUE(english.contains("&Open")) << english.join('|').toStdString();
    EXPECT_TRUE(english.contains("Cancel")) << english.join('|').toStdString();
}

TEST_F(QtTranslation, RussianAndPortugueseBoxesSpeakTheirLanguageUntilEnglishComesBack) {
    QtPlatform platform;
    const struct {
        Language language;
        QStringList yes_no;
    } cases[] = {{Language::Russian, {"&Да", "&Нет"}},
                 {Language::BrazilianPortuguese, {"&Não", "&Sim"}},
                 {Language::English, {"&No", "&Yes"}}};
    for (const auto& c : cases) {
        platform.set_dialog_language(c.language);
        QStringList question_box;
        when_dialog_opens([&](QWidget* dialog) {
            question_box = button_texts(dialog);
            static_cast<QMessageBox*>(dialog)->button(QMessageBox::No)->click();
        });
        platform.message_box("?", Platform::Buttons::YesNo);
        EXPECT_EQ(question_box, c.yes_no);
    }
}

// The program's own translations are inside the program and answer for every language.
TEST(ProgramTranslation, EveryLanguageHasItsTextsAndEnglishIsTheSource) {
    // For English the expected text is the source text itself; each other language must give its
    // own.
    const struct {
        Language language;
        const char* load;
    } cases[] = {{Language::English, "Load Cs Scheme"},
                 {Language::Spanish, "Cargar Cs Scheme"},
                 {Language::Russian, "Загрузить схему"},
                 {Language::BrazilianPortuguese, "Carregar esquema"}};
    for (const auto& c : cases) {
        EXPECT_TRUE(has_translation(c.language));
        EXPECT_EQ(translated_text(c.language, "MainWindow", "Load Cs Scheme"), QString::fromUtf8(c.load));
        // A text no translation has stays as written.
        EXPECT_EQ(translated_text(c.language, "MainWindow", "Not A Text Of The Program"),
                  "Not A Text Of The Program");
    }
}

// Only the leading language code decides: every ru gives Russian, every pt, pt_PT included, gives
// Brazilian Portuguese, es matches whether "_" or "-" follows it, and a region, encoding or
// modifier such as .UTF-8 or @euro is ignored; any other name, "C" and the empty string give
// English.
TEST(ProgramTranslation, LocaleNamesPickOneOfTheLanguagesOrEnglish) {
    const struct {
        const char* locale;
        Language language;
    } cases[] = {{"ru_RU", Language::Russian},
                 {"ru", Language::Russian},
                 {"pt_BR", Language::BrazilianPortuguese},
                 {"pt_PT.UTF-8", Language::BrazilianPortuguese},
                 {"es_ES@euro", Language::Spanish},
                 {"es-MX", Language::Spanish},
                 {"en_US", Language::English},
                 {"fr_FR", Language::English},
                 {"C", Language::English},
                 {"", Language::English}};
    for (const auto& c : cases)
        EXPECT_EQ(language_of_locale(QString::fromLatin1(c.locale)), c.language) << c.locale;
}
