#pragma once

#include "platform/language.h"

#include <QWidget>

class QPushButton;
class QRadioButton;
class SchemeSession;

// The language dialog: English or Spanish. Ok applies the choice: the label lists
// and the window's texts change only when the language did, and config.dat is written in every
// case.
class LanguageDialog : public QWidget {
    Q_OBJECT
public:
    // A parentless dialog for `main_window` (see open_dialog); it remembers the language it
    // was opened in.
    LanguageDialog(SchemeSession& session, QWidget& main_window);

    // Selects the option of `language` and opens the dialog without blocking.
    void show_for(Language language);

    Language language_at_open() const { return language_at_open_; }

    QRadioButton* english_option() const { return english_option_; }
    QRadioButton* spanish_option() const { return spanish_option_; }
    QPushButton* ok_button() const { return ok_button_; } // "Ok" / "Aceptar"

private:
    // The button speaks the language chosen.
    void update_ok_text();
    // Takes the chosen language and closes the dialog.
    void apply_choice();

    SchemeSession& session_;
    QWidget& main_window_;

    Language language_at_open_ = Language::English;
    QRadioButton* english_option_ = nullptr;
    QRadioButton* spanish_option_ = nullptr;
    QPushButton* ok_button_ = nullptr;
};
