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
