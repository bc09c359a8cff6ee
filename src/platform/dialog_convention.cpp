// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_convention.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

// Watches one open dialog and enables the main window again when the dialog goes away.
class MainWindowReleaser : public QObject {
public:
    // The releaser is parented to the dialog, so it dies with the dialog; its destructor then
    // enables the main window if no hide or close has released it first.
    MainWindowReleaser(QWidget& main_window, QWidget& dialog, bool escape_closes)
        : QObject(&dialog), main_window_(&main_window), escape_closes_(escape_closes) {
        dialog.installEventFilter(this);
    }
    ~MainWindowReleaser() override {
        // The dialog was destroyed while open.
        if (main_window_)
            main_window_->setEnabled(true);
    }

    // Escape is consumed and turned into a close only when escape_closes_ is set; that close comes
    // back here as a Close event and releases. Every other event, and every Hide or Close, is
    // passed on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (escape_closes_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                static_cast<QWidget*>(watched)->close();
                return true;
            }
            break;
        case QEvent::Hide:
        case QEvent::Close:
            release();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The pointer is cleared before deleteLater, so the destructor does not enable the window
    // again. Further Hide or Close events that arrive before deletion change nothing.
    void release() {
        if (main_window_)
            main_window_->setEnabled(true);
        main_window_.clear();
        deleteLater();
    }

    // The QPointer turns null if the main window is destroyed first, so neither release path
    // touches a deleted widget.
    QPointer<QWidget> main_window_;
    bool escape_closes_;
};

} // namespace

void open_dialog(QWidget& main_window, QWidget& dialog, DialogFrame frame) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint;
    switch (frame) {
    case DialogFrame::CloseBox:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case DialogFrame::NoCloseBox:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case DialogFrame::Borderless:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    dialog.setWindowFlags(flags);
    // Pinning the current size as both minimum and maximum makes the dialog fixed-size.
    dialog.setFixedSize(dialog.size());
    dialog.setEnabled(true);
    // Example: with a screen centre of (960,540) and a frame centre of (300,200) at pos (250,150),
    // the dialog moves to (910,490).
    dialog.show();
    // Centred once shown, when the frame around the dialog is known.
    if (const QScreen* screen =
            main_window.screen() ? main_window.screen() : QGuiApplication::primaryScreen())
        dialog.move(dialog.pos() + screen->geometry().center() - dialog.frameGeometry().center());
    // Escape handling is turned off only for borderless dialogs.
    main_window.setEnabled(false);
    new MainWindowReleaser(main_window, dialog, frame != DialogFrame::Borderless);
}
