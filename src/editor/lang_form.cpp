/*
 * Builds the two-option language dialog in code at fixed pixel positions and wires it up. Checking
 * an option relabels the button in that language, show_for selects the given language and opens
 * the window, and a click on the button applies the choice. Applying writes the language into the
 * session settings and the platform, gives the main window back, and rebuilds the label lists and
 * window texts only when the language differs from the one held at construction. It then saves the
 * settings, reports a failed save with the config path, and closes.
 */
#include "editor/lang_form.h"

#include "platform/dialog_convention.h"
#include "platform/platform.h"
#include "scheme/scheme_session.h"
#include "scheme/scheme_view.h"

#include <QPushButton>
#include <QRadioButton>

LangForm::LangForm(SchemeSession& session, QWidget& main_window)
    : QWidget(nullptr), LanguageAtOpen(session.settings().language), session_(session), main_window_(main_window) {
    setObjectName(QStringLiteral("LangForm"));
    setWindowTitle(QStringLiteral("Language / Idioma"));
    setFont(main_window.font());
    resize(243, 81);

    Option1[0] = new QRadioButton(QStringLiteral("English"), this);
    Option1[0]->setGeometry(14, 11, 214, 20);
    Option1[1] = new QRadioButton(QStringLiteral("Español"), this);
    Option1[1]->setGeometry(14, 31, 214, 20);
    // English is checked before the toggled connections exist and before Command1 is made, so no
    // handler runs against the still-null button.
    Option1[0]->setChecked(true);
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setGeometry(170, 54, 68, 22);
    Command1->setDefault(true);

    for (QRadioButton* option : Option1)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // toggled also fires for the option turning off; only the one turning on relabels the
            // button.
            if (on)
                option_selected();
        });
    connect(Command1, &QPushButton::clicked, this, &LangForm::command1_click);
}

void LangForm::show_for(Language language) {
    Option1[language == Language::English ? 0 : 1]->setChecked(true);
    // Called directly because checking an option that is already checked emits no toggled.
    option_selected();
    open_dialog(main_window_, *this, DialogFrame::NoCloseBox);
    Command1->setFocus();
}

void LangForm::option_selected() {
    // The button speaks the language chosen.
    Command1->setText(Option1[1]->isChecked() ? QStringLiteral("Aceptar") : QStringLiteral("Ok"));
}

void LangForm::command1_click() {
    session_.settings().language = Option1[0]->isChecked() ? Language::English : Language::Spanish;
    session_.platform.set_dialog_language(session_.settings().language);
    // The window comes back first: refilling the lists runs the item choices, which may talk
    // to the player.
    main_window_.setEnabled(true);
    if (session_.settings().language != LanguageAtOpen) {
        session_.rebuild_color_labels();
        session_.rebuild_font_labels();
        session_.view.apply_language_texts();
    }
    if (!session_.save_settings())
        session_.show_message(session_
                                  .text("Unable To Save The Language In:\r%1\rThe Next Start Will Use The "
                                        "Language Saved Before.",
                                        "No Se Pudo Guardar El Idioma En:\r%1\rEl Proximo Inicio Usara El "
                                        "Idioma Guardado Antes.")
                                  .arg(GameSettings::config_path(session_.platform)));
    close();
}
