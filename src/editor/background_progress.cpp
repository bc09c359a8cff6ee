// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <condition_variable>
#include <mutex>
#include <thread>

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

    QImage background;
    if (layout.source != BackgroundComposer::Layout::Source::Unreadable)
        outcome = compose_on_worker(composer, background);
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

BackgroundComposer::Outcome BackgroundProgressWindow::compose_on_worker(BackgroundComposer& composer,
                                                                        QImage& background) {
    Platform& platform = session_.platform();
    std::mutex mutex;
    std::condition_variable advanced;
    int tiles_painted = 0;
    bool finished = false;
    BackgroundComposer::Outcome outcome;

    std::thread worker([&] {
        const BackgroundComposer::Outcome result = composer.compose(layout_lines_, [&] {
            {
                const std::lock_guard lock(mutex);
                ++tiles_painted;
            }
            advanced.notify_one();
        });
        // The canvas is freed as soon as it is done with: on success once its 800x600 preview
        // is made, otherwise before the error is reported.
        QImage preview;
        if (result.kind == BackgroundComposer::Outcome::Kind::Composed)
            preview = composer.preview();
        composer.release_canvas();
        {
            const std::lock_guard lock(mutex);
            outcome = result;
            background = std::move(preview);
            finished = true;
        }
        advanced.notify_one();
    });

    // The windows paint while the tiles are composed, and the bar catches up with the tiles
    // painted so far each time this thread gets to it: one step per tile, but one repaint for
    // every step that is already done.
    int tiles_shown = 0;
    for (;;) {
        platform.pump_events();
        std::unique_lock lock(mutex);
        advanced.wait(lock, [&] { return finished || tiles_painted > tiles_shown; });
        const int painted = tiles_painted;
        const bool done = finished;
        lock.unlock();
        if (painted > tiles_shown) {
            progress_bar_->setValue(progress_bar_->value() + painted - tiles_shown);
            tiles_shown = painted;
        }
        if (done)
            break;
    }
    worker.join();
    return outcome;
}
