// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/language_dialog.h"

#include "platform/dialog_convention.h"
#include "platform/platform.h"
#include "platform/qt_translations.h"
#include "scheme/scheme_session.h"
#include "scheme/scheme_view.h"

#include <QPushButton>
#include <QRadioButton>

LanguageDialog::LanguageDialog(SchemeSession& session, QWidget& main_window)
    : QWidget(nullptr), session_(session), main_window_(main_window),
      language_at_open_(session.settings().language) {
    setObjectName(QStringLiteral("language_dialog"));
    setWindowTitle(QStringLiteral("Language / Idioma"));
    setFont(main_window.font());
    // One 20-pixel row per language; the window grows with the list, the button stays below it.
    constexpr int kRowHeight = 20;
    // Each language beyond two adds a row: three languages give a 243x101 window with the button
    // at y 74, while two keep 81 and 54.
    const int rows_below_first_two = static_cast<int>(kLanguages.size()) - 2;
    resize(243, 81 + rows_below_first_two * kRowHeight);

    for (const Language language : kLanguages) {
        // The enum value picks both the row and the options_ slot; value 1, for example, sits at y
        // 31 in slot 1.
        const auto index = static_cast<std::size_t>(language);
        QRadioButton* option = new QRadioButton(language_native_name(language), this);
        option->setObjectName(QStringLiteral("language_option_") + language_code(language));
        option->setGeometry(14, 11 + static_cast<int>(index) * kRowHeight, 214, kRowHeight);
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                update_ok_text();
        });
        options_[index] = option;
    }
    ok_button_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_button_->setGeometry(170, 54 + rows_below_first_two * kRowHeight, 68, 22);
    ok_button_->setDefault(true);
    // English is checked only after ok_button_ exists, because the toggled handler connected above
    // already runs here and writes the button's text.
    english_option()->setChecked(true);

    connect(ok_button_, &QPushButton::clicked, this, &LanguageDialog::apply_choice);
}

void LanguageDialog::show_for(Language language) {
    // update_ok_text is also called directly, since checking an option that is already checked
    // emits no toggled.
    option(language)->setChecked(true);
    update_ok_text();
    open_dialog(main_window_, *this, DialogFrame::NoCloseBox);
    ok_button_->setFocus();
}

Language LanguageDialog::chosen_language() const {
    for (const Language language : kLanguages)
        if (option(language)->isChecked())
            return language;
    // English is returned when no option is checked.
    return Language::English;
}

void LanguageDialog::update_ok_text() {
    // Translated into the selected language rather than the session's, so the button shows the
    // choice before Ok applies it.
    ok_button_->setText(
        translated_text(chosen_language(), "LanguageDialog", QT_TRANSLATE_NOOP("LanguageDialog", "Ok")));
}

void LanguageDialog::apply_choice() {
    // The change test below compares against language_at_open_, which was fixed when this dialog
    // was built, not when show_for ran.
    session_.settings().language = chosen_language();
    session_.platform().set_dialog_language(session_.settings().language);
    // The window comes back first: refilling the lists runs the item choices, which may talk
    // to the player.
    main_window_.setEnabled(true);
    if (session_.settings().language != language_at_open_) {
        session_.rebuild_color_labels();
        session_.rebuild_font_labels();
        session_.view().apply_language_texts();
    }
    // The settings are saved even when the language did not change; a failed save only shows the
    // message, with %1 filled by the config path, and the dialog still closes.
    if (!session_.save_settings())
        session_.show_message(
            session_
                .translate("LanguageDialog",
                           "Unable To Save The Language In:\r%1\rThe Next Start Will Use The "
                           "Language Saved Before.")
                .arg(GameSettings::config_path(session_.platform())));
    close();
}
