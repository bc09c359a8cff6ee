/*
 * Shows a small progress window while one start-up pass composes the menu background:
 * `load_The_Background` makes sure the tile folder exists, reads the layout, runs a
 * `BackgroundComposer` over it while the progress bar steps once per painted tile, then hands
 * either the composed preview or a black 800x600 image to the caller's setter. The constructor
 * places the label and bar inside the 306x60 window, and `paintEvent` draws the frame around them.
 * Any fault is reported in the session's language by message box first; on every path the main
 * window is enabled again and the window closes itself.
 */
#include "images/background_form.h"

#include "images/background_composer.h"
#include "images/background_layout.h"
#include "platform/game_paths.h"
#include "platform/platform.h"
#include "scheme/scheme_session.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>

#include <algorithm>

// List1 starts as the factory layout, so a missing layout file needs no further assignment.
BackgroundForm::BackgroundForm(SchemeSession& session)
    : QWidget(nullptr), List1(background_layout::factory_layout()), session_(session) {
    // Showing this window does not take focus away from the main window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kWidth, kHeight);

    // The session picks the English or the Spanish text by its current language.
    Label1 = new QLabel(session_.text("Loading Background...", "Cargando Fondo..."), this);
    Label1->setGeometry(30, 8, 248, 22);
    Label1->setAlignment(Qt::AlignCenter);
    // A translucent label lets the window's own background show around the black bold text.
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    Label1->setFont(font);
    QPalette label_palette = Label1->palette();
    label_palette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(label_palette);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setGeometry(12, 34, 281, 15);
    // This 0 to 100 range is kept for the factory layout; a layout file sets its own range.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

void BackgroundForm::paintEvent(QPaintEvent*) {
    // The frame line: a black border 2 pixels wide whose box starts at (1, 1), 305 x 59.
    QPainter painter(this);
    painter.fillRect(QRect(1, 1, 305, 2), Qt::black);
    painter.fillRect(QRect(1, 1, 2, 59), Qt::black);
    painter.fillRect(QRect(1, 58, 305, 2), Qt::black);
    painter.fillRect(QRect(304, 1, 2, 59), Qt::black);
}

void BackgroundForm::load_The_Background(QWidget& main_window,
                                         const std::function<void(const QImage&)>& set_background) {
    Platform& platform = session_.platform;
    // The composer gets the folder of the configured game executable as game path text ending with
    // a separator.
    BackgroundComposer composer(platform, game_folder(session_.settings().game_executable));
    // Done before reading the layout, so the game's tile folder exists whichever layout source is
    // found.
    composer.ensure_background_folder();

    // Filled either by the Unreadable case below or by `compose`; the Composed default is never
    // reported without one of them.
    BackgroundComposer::Outcome outcome;
    const BackgroundComposer::Layout layout = composer.read_layout();
    switch (layout.source) {
    case BackgroundComposer::Layout::Source::File:
        List1 = layout.lines;
        // A range of 0 to 0 would make the bar a busy indicator; a layout without tile lines
        // shows an empty bar instead.
        ProgressBar1->setRange(0, std::max<int>(1, int(List1.size()) - 1));
        ProgressBar1->setValue(0);
        break;
    case BackgroundComposer::Layout::Source::Factory:
        break; // the factory layout and the bar's range of 0 to 100 stay
    case BackgroundComposer::Layout::Source::Unreadable:
        outcome = {BackgroundComposer::Outcome::Kind::LineError, 0, {}};
        break;
    }

    if (layout.source != BackgroundComposer::Layout::Source::Unreadable) {
        // Lets the window paint once before composing starts, so the label and empty bar are
        // visible.
        platform.pump_events();
        outcome = composer.compose(
            List1, [&](int) { platform.pump_events(); },
            [&] { ProgressBar1->setValue(ProgressBar1->value() + 1); });
    }

    // After an error the preview is cleared to its background colour.
    QImage black(BackgroundComposer::kPreviewSize, QImage::Format_RGB32);
    black.fill(Qt::black);
    switch (outcome.kind) {
    case BackgroundComposer::Outcome::Kind::Composed:
        // Each outcome enables the main window before handing over the image, so the caller always
        // gets a usable window back.
        main_window.setEnabled(true);
        set_background(composer.preview());
        break;
    case BackgroundComposer::Outcome::Kind::MissingTile:
        // The path in the message is the native path of the tile file that was not found.
        platform.message_box(
            session_.text("The File/Path \"%1\" Doesn't exists.", "El Archivo/Carpeta \"%1\" No Existe.")
                .arg(outcome.path),
            Platform::Buttons::Ok);
        main_window.setEnabled(true);
        set_background(black);
        break;
    case BackgroundComposer::Outcome::Kind::LineError:
        platform.message_box(
            session_
                .text("Error Reading BackgroundLayout.txt in line (%1). File Damaged/Corrupt.",
                      "Error Leyendo Archivo BackgroundLayout.txt En Linea (%1). Archivo "
                      "Corrupto/Dañado.")
                .arg(outcome.line),
            Platform::Buttons::Ok);
        main_window.setEnabled(true);
        set_background(black);
        break;
    }
    // Reached after every outcome; the window is never left open.
    close();
}
