#include "editor/background_progress.h"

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

BackgroundProgressWindow::BackgroundProgressWindow(SchemeSession& session)
    : QWidget(nullptr), session_(session), layout_lines_(background_layout::factory_layout()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kWidth, kHeight);

    message_label_ = new QLabel(session_.translate("BackgroundProgress", "Loading Background..."), this);
    message_label_->setGeometry(30, 8, 248, 22);
    message_label_->setAlignment(Qt::AlignCenter);
    message_label_->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    message_label_->setFont(font);
    QPalette label_palette = message_label_->palette();
    label_palette.setColor(QPalette::WindowText, Qt::black);
    message_label_->setPalette(label_palette);

    progress_bar_ = new QProgressBar(this);
    progress_bar_->setGeometry(12, 34, 281, 15);
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(0);
    progress_bar_->setTextVisible(false);
}

void BackgroundProgressWindow::paintEvent(QPaintEvent*) {
    // The frame line: a black border 2 pixels wide whose box starts at (1, 1), 305 x 59.
    QPainter painter(this);
    painter.fillRect(QRect(1, 1, 305, 2), Qt::black);
    painter.fillRect(QRect(1, 1, 2, 59), Qt::black);
    painter.fillRect(QRect(1, 58, 305, 2), Qt::black);
    painter.fillRect(QRect(304, 1, 2, 59), Qt::black);
}

void BackgroundProgressWindow::compose_background(QWidget& main_window,
                                                  const std::function<void(const QImage&)>& set_background) {
    Platform& platform = session_.platform();
    BackgroundComposer composer(platform, game_folder(session_.settings().game_executable));
    composer.ensure_background_folder();

    BackgroundComposer::Outcome outcome;
    const BackgroundComposer::Layout layout = composer.read_layout();
    switch (layout.source) {
    case BackgroundComposer::Layout::Source::File:
        layout_lines_ = layout.lines;
        // A range of 0 to 0 would make the bar a busy indicator; a layout without tile lines
        // shows an empty bar instead.
        progress_bar_->setRange(0, std::max<int>(1, int(layout_lines_.size()) - 1));
        progress_bar_->setValue(0);
        break;
    case BackgroundComposer::Layout::Source::Factory:
        break; // the factory layout and the bar's range of 0 to 100 stay
    case BackgroundComposer::Layout::Source::Unreadable:
        outcome = {BackgroundComposer::Outcome::Kind::LineError, 0, {}};
        break;
    }

    if (layout.source != BackgroundComposer::Layout::Source::Unreadable) {
        platform.pump_events();
        outcome = composer.compose(
            layout_lines_, [&](int) { platform.pump_events(); },
            [&] { progress_bar_->setValue(progress_bar_->value() + 1); });
    }

    // The canvas is freed as soon as it is done with: before a message waits for the player,
    // and on success once its 800x600 preview is made.
    QImage background;
    if (outcome.kind == BackgroundComposer::Outcome::Kind::Composed)
        background = composer.preview();
    composer.release_canvas();
    switch (outcome.kind) {
    case BackgroundComposer::Outcome::Kind::Composed:
        break;
    case BackgroundComposer::Outcome::Kind::MissingTile:
        platform.message_box(session_.translate("BackgroundProgress", "The File/Path \"%1\" Doesn't exists.")
                                 .arg(outcome.path),
                             Platform::Buttons::Ok);
        break;
    case BackgroundComposer::Outcome::Kind::LineError:
        platform.message_box(
            session_
                .translate("BackgroundProgress",
                           "Error Reading BackgroundLayout.txt in line (%1). File Damaged/Corrupt.")
                .arg(outcome.line),
            Platform::Buttons::Ok);
        break;
    }
    if (outcome.kind != BackgroundComposer::Outcome::Kind::Composed) {
        // After an error the preview is cleared to its background colour.
        background = QImage(BackgroundComposer::kPreviewSize, QImage::Format_RGB32);
        background.fill(Qt::black);
    }
    main_window.setEnabled(true);
    set_background(background);
    close();
}
