// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"

#include <QWidget>

#include <array>

class QPushButton;
class QRadioButton;
class SchemeSession;

// The language dialog: one option per interface language, each named in its own language. Ok applies the
// choice: the label lists and the window's texts change only when the language did, and config.dat is written
// in every case.
class LanguageDialog : public QWidget {
    Q_OBJECT
public:
    // A parentless dialog for `main_window` (see open_dialog); it remembers the language it
    // was opened in.
    LanguageDialog(SchemeSession& session, QWidget& main_window);

    // Selects the option of `language` and opens the dialog without blocking.
    void show_for(Language language);

    Language language_at_open() const { return language_at_open_; }

    QRadioButton* option(Language language) const { return options_[static_cast<std::size_t>(language)]; }
    QRadioButton* english_option() const { return option(Language::English); }
    QRadioButton* spanish_option() const { return option(Language::Spanish); }
    QPushButton* ok_button() const { return ok_button_; } // "Ok" in the language chosen

private:
    // The language whose option is selected.
    Language chosen_language() const;
    // The button speaks the language chosen.
    void update_ok_text();
    // Takes the chosen language and closes the dialog.
    void apply_choice();

    SchemeSession& session_;
    QWidget& main_window_;

    Language language_at_open_ = Language::English;
    std::array<QRadioButton*, kLanguages.size()> options_{};
    QPushButton* ok_button_ = nullptr;
};
