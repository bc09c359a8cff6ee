#include "editor/language_dialog.h"

#include "platform/dialog_convention.h"
#include "platform/platform.h"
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
    resize(243, 81);

    english_option_ = new QRadioButton(QStringLiteral("English"), this);
    english_option_->setGeometry(14, 11, 214, 20);
    spanish_option_ = new QRadioButton(QStringLiteral("Español"), this);
    spanish_option_->setGeometry(14, 31, 214, 20);
    english_option_->setChecked(true);
    ok_button_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_button_->setGeometry(170, 54, 68, 22);
    ok_button_->setDefault(true);

    for (QRadioButton* option : {english_option_, spanish_option_})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                update_ok_text();
        });
    connect(ok_button_, &QPushButton::clicked, this, &LanguageDialog::apply_choice);
}

void LanguageDialog::show_for(Language language) {
    (language == Language::English ? english_option_ : spanish_option_)->setChecked(true);
    update_ok_text();
    open_dialog(main_window_, *this, DialogFrame::NoCloseBox);
    ok_button_->setFocus();
}

void LanguageDialog::update_ok_text() {
    ok_button_->setText(spanish_option_->isChecked() ? QStringLiteral("Aceptar") : QStringLiteral("Ok"));
}

void LanguageDialog::apply_choice() {
    session_.settings().language = english_option_->isChecked() ? Language::English : Language::Spanish;
    session_.platform().set_dialog_language(session_.settings().language);
    // The window comes back first: refilling the lists runs the item choices, which may talk
    // to the player.
    main_window_.setEnabled(true);
    if (session_.settings().language != language_at_open_) {
        session_.rebuild_color_labels();
        session_.rebuild_font_labels();
        session_.view().apply_language_texts();
    }
    if (!session_.save_settings())
        session_.show_message(session_
                                  .text("Unable To Save The Language In:\r%1\rThe Next Start Will Use The "
                                        "Language Saved Before.",
                                        "No Se Pudo Guardar El Idioma En:\r%1\rEl Proximo Inicio Usara El "
                                        "Idioma Guardado Antes.")
                                  .arg(GameSettings::config_path(session_.platform())));
    close();
}
