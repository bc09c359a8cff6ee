// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_convention.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts with a shown 400 by 300 main window, so whether open_dialog disables it and
// gives it back can be checked on a real top-level window.
struct OpenDialog : ::testing::Test {
    QWidget main_window;
    void SetUp() override {
        main_window.resize(400, 300);
        main_window.show();
    }
};

// The size set before open_dialog becomes both the minimum and the maximum, so the dialog cannot
// be resized; the window flags drop every title-bar button that NoCloseBox leaves out, and the
// dialog stays on top.
TEST_F(OpenDialog, ShowsAFixedTopmostCentredDialogAndDisablesTheMainWindow) {
    QDialog dialog;
    dialog.resize(243, 81);
    open_dialog(main_window, dialog, DialogFrame::NoCloseBox);

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_FALSE(main_window.isEnabled());
    EXPECT_EQ(dialog.minimumSize(), QSize(243, 81));
    EXPECT_EQ(dialog.maximumSize(), QSize(243, 81));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    // The frame geometry, decorations included, is compared with the primary screen's centre
    // within 2 pixels of Manhattan distance, which absorbs rounding when a width such as 243 is
    // odd.
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((dialog.frameGeometry().center() - centre).manhattanLength(), 2)
        << dialog.frameGeometry().center().x() << "," << dialog.frameGeometry().center().y() << " vs "
        << centre.x() << "," << centre.y();
}

// Every way a dialog can go away gives the main window back.
TEST_F(OpenDialog, EveryWayOfClosingEnablesTheMainWindowAgain) {
    // A captureless lambda converts to this function pointer; the unique_ptr is taken by reference
    // so that the last case can destroy the dialog outright.
    const struct {
        const char* how;
        void (*close)(std::unique_ptr<QWidget>&);
    } cases[] = {
        {"close box / close()", [](std::unique_ptr<QWidget>& d) { d->close(); }},
        {"hide()", [](std::unique_ptr<QWidget>& d) { d->hide(); }},
        {"Escape",
         [](std::unique_ptr<QWidget>& d) {
             // sendEvent delivers the key at once, without the event loop, so the main window's
             // state can be checked on the next line.
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(d.get(), &escape);
         }},
        {"destroyed while open", [](std::unique_ptr<QWidget>& d) { d.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        auto dialog = std::make_unique<QWidget>(); // a plain widget: Escape is the helper's work
        dialog->resize(200, 100);
        open_dialog(main_window, *dialog);
        ASSERT_FALSE(main_window.isEnabled());
        c.close(dialog);
        EXPECT_TRUE(main_window.isEnabled());
        // After the destroyed-while-open case the pointer is null, so visibility is checked only
        // for a dialog that still exists.
        if (dialog) {
            EXPECT_FALSE(dialog->isVisible());
        }
    }
}

// A Borderless frame keeps Escape from closing the window: the main window stays disabled until
// close() is called.
TEST_F(OpenDialog, ABorderlessWindowIgnoresEscapeAndStillReleasesOnClose) {
    QWidget progress;
    progress.resize(306, 60);
    open_dialog(main_window, progress, DialogFrame::Borderless);
    EXPECT_TRUE(progress.windowFlags() & Qt::FramelessWindowHint);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&progress, &escape);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FALSE(main_window.isEnabled());
    progress.close();
    EXPECT_TRUE(main_window.isEnabled());
}

TEST_F(OpenDialog, ADialogOpenedAgainAfterClosingDisablesAndReleasesAgain) {
    QDialog dialog;
    dialog.resize(100, 50);
    // The same dialog is opened a second time to check that the release after reject() does not
    // stop a later open_dialog from disabling the main window again.
    for (int round = 0; round < 2; ++round) {
        open_dialog(main_window, dialog);
        EXPECT_FALSE(main_window.isEnabled());
        dialog.reject();
        EXPECT_TRUE(main_window.isEnabled());
    }
}

} // namespace
