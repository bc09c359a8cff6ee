// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "images/background_composer.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class SchemeSession;

// The small borderless progress window shown while the game's menu background
// is composed at start-up ("Loading Background..."). The main window opens it with open_dialog
// (DialogFrame::Borderless) and then runs compose_background, which closes it at the end.
class BackgroundProgressWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 306;
    static constexpr int kHeight = 60;

    // A parentless window; texts in the session's current language.
    explicit BackgroundProgressWindow(SchemeSession& session);

    // Reads the layout, composes the background tile by tile while the windows keep painting and
    // the bar follows the tiles painted, hands the 800x600 result (black after an error, which is reported
    // first) to `set_background`, enables `main_window` again and closes this window.
    void compose_background(QWidget& main_window, const std::function<void(const QImage&)>& set_background);

    QLabel* message_label() const { return message_label_; }
    QProgressBar* progress_bar() const { return progress_bar_; }
    // The layout lines: the factory layout until a layout file replaces them.
    const QStringList& layout_lines() const { return layout_lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Composes the layout (and on success its 800x600 preview, into `background`) on a worker
    // thread while this thread keeps the windows painted and moves the bar with the tiles. The
    // composer only reads files, through platform calls that are safe on any thread.
    BackgroundComposer::Outcome compose_on_worker(BackgroundComposer& composer, QImage& background);

    SchemeSession& session_;

    QLabel* message_label_ = nullptr;
    QProgressBar* progress_bar_ = nullptr;
    QStringList layout_lines_;
};
