#pragma once

#include "platform/language.h"

#include <QWidget>

class QPushButton;
class QRadioButton;
class SchemeSession;

// The language dialog (LangForm): English or Spanish. Ok applies the choice: the label lists
// and the window's texts change only when the language did, and config.dat is written in every
// case.
class LangForm : public QWidget {
    Q_OBJECT
public:
    // A parentless dialog for `main_window` (see open_dialog); it remembers the language it
    // was opened in.
    LangForm(SchemeSession& session, QWidget& main_window);

    // Selects the option of `language` and opens the dialog without blocking.
    void show_for(Language language);

    Language LanguageAtOpen = Language::English;

    QRadioButton* Option1[2] = {};   // "English", "Español"
    QPushButton* Command1 = nullptr; // "Ok" / "Aceptar"

private:
    void option_selected();
    void command1_click();

    SchemeSession& session_;
    QWidget& main_window_;
};
