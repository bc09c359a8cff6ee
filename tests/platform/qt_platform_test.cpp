// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_convention.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Acts on the modal dialog once it is open (the dialogs block inside exec()).
void when_dialog_opens(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            when_dialog_opens(act);
            return;
        }
        act(dialog);
    });
}

} // namespace

TEST(QtPlatform, MessageBoxesShowTheProgramTitleAndReportTheAnswer) {
    QtPlatform platform;
    QString title, text;
    when_dialog_opens([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(platform.message_box("First\rSecond", Platform::Buttons::YesNo), Platform::Answer::Yes);
    EXPECT_EQ(title, "Paletrix");
    EXPECT_EQ(text, "First\nSecond");

    when_dialog_opens([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(platform.message_box("Save?", Platform::Buttons::YesNo, "Attention !!!"), Platform::Answer::No);
    EXPECT_EQ(title, "Attention !!!");
}

// A box asked for while a topmost dialog is open belongs to that dialog, so it is not hidden
// behind it; with no dialog open it belongs to the main window.
TEST(QtPlatform, MessageBoxesBelongToTheOpenDialogWhileThereIsOne) {
    QWidget main_window;
    main_window.show();
    QtPlatform platform(&main_window);
    const auto owner_of_next_box = [&] {
        QWidget* owner = nullptr;
        when_dialog_opens([&](QWidget* box) {
            owner = box->parentWidget();
            static_cast<QMessageBox*>(box)->accept();
        });
        platform.message_box("Note", Platform::Buttons::Ok);
        return owner;
    };

    QApplication::setActiveWindow(&main_window);
    EXPECT_EQ(owner_of_next_box(), &main_window);

    QWidget song_dialog;
    song_dialog.resize(200, 100);
    open_dialog(main_window, song_dialog);
    QApplication::setActiveWindow(&song_dialog);
    EXPECT_EQ(owner_of_next_box(), &song_dialog);
}

TEST(QtPlatform, InputBoxReturnsTheTextOrNothingWhenCancelled) {
    QtPlatform platform;
    when_dialog_opens([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>()->setText("-game cstrike -console");
        qobject_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(platform.input_box("Game Parameters:", "Launch Cs", "-game cstrike"), "-game cstrike -console");

    when_dialog_opens([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(platform.input_box("Game Parameters:", "Launch Cs", "-game cstrike"), "");
}

TEST(QtPlatform, ListsTheBundledWindowsFonts) {
    register_bundled_fonts();
    QtPlatform platform;
    const QStringList fonts = platform.installed_fonts();
    // fonts-wine is installed with the program's packages; its fonts are not known to fontconfig.
    EXPECT_TRUE(fonts.contains("Tahoma"));
    EXPECT_TRUE(fonts.contains("Marlett"));
}
