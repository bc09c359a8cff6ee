// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/list_choice_dialog.h"
#include "platform/qt_platform.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Acts on the list dialog once it is open (choose_from_list waits inside its own event loop).
void when_list_opens(std::function<void(ListChoiceDialog*)> act) {
    // A zero-delay timer fires only once the event loop runs, which here is the loop inside
    // choose_from_list; until a visible ListChoiceDialog is among the top-level widgets, the
    // lambda schedules itself again, so it keeps polling on every pass and never stops if no
    // dialog appears.
    QTimer::singleShot(0, [act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ListChoiceDialog*>(widget);
            if (dialog && dialog->isVisible()) {
                act(dialog);
                return;
            }
        }
        when_list_opens(act);
    });
}

Platform::ListChoice two_games() {
    Platform::ListChoice choice;
    choice.title = "Locate hl.exe";
    // The prompt breaks its line with \r; the dialog shows it with \n, as the check after
    // choose_from_list expects.
    choice.prompt = "Several Installs Of The Game Were Found.\rChoose The One To Edit:";
    choice.items = {"/games/one/Half-Life", "/games/two/Half-Life"};
    choice.ok_text = "Ok";
    choice.cancel_text = "Cancel";
    choice.extra_text = "Browse...";
    return choice;
}

} // namespace

TEST(SteamFolders, AreTheKnownPlacesOfEachSystem) {
    // On Linux, four places under the home folder are given in this order, and an empty home gives
    // no folder at all.
    EXPECT_EQ(steam_folders_for(SteamLayout::Linux, "/home/ana", ""),
              (QStringList{"/home/ana/.steam/steam", "/home/ana/.local/share/Steam",
                           "/home/ana/.var/app/com.valvesoftware.Steam/.local/share/Steam",
                           "/home/ana/snap/steam/common/.local/share/Steam"}));
    EXPECT_TRUE(steam_folders_for(SteamLayout::Linux, "", "").isEmpty());
    // On Windows, the second argument comes first with its backslashes turned into forward slashes
    // and its case kept, followed by the default Program Files (x86) folder; an empty second
    // argument leaves only the default.
    EXPECT_EQ(steam_folders_for(SteamLayout::Windows, "C:/Users/ana", "d:\\games\\steam"),
              (QStringList{"d:/games/steam", "C:/Program Files (x86)/Steam"}));
    EXPECT_EQ(steam_folders_for(SteamLayout::Windows, "C:/Users/ana", ""),
              QStringList{"C:/Program Files (x86)/Steam"});
}

#ifndef Q_OS_WIN
TEST(SteamFolders, QtPlatformLooksUnderTheHomeFolder) {
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    // HOME is restored before any expectation runs, so later tests see the environment they
    // started with.
    qputenv("HOME", home.path().toUtf8());
    const QStringList folders = QtPlatform().steam_folders();
    qputenv("HOME", old_home);
    EXPECT_EQ(folders, steam_folders_for(SteamLayout::Linux, home.path(), ""));
}
#endif

TEST(ListChoice, ShowsThePromptAndTheEntriesAndReportsTheAnswer) {
    // Ok answers with the row index of the current entry, the third button with kChoiceExtra, and
    // Cancel, the close box and Escape all with kChoiceCancelled.
    const struct {
        const char* what;
        std::function<void(ListChoiceDialog*)> act;
        int answer;
    } cases[] = {
        {"Ok on the entry selected at first", [](ListChoiceDialog* d) { d->ok_button()->click(); }, 0},
        {"Ok on another entry",
         [](ListChoiceDialog* d) {
             d->list()->setCurrentRow(1);
             d->ok_button()->click();
         },
         1},
        {"Browse...", [](ListChoiceDialog* d) { d->extra_button()->click(); }, Platform::kChoiceExtra},
        {"Cancel", [](ListChoiceDialog* d) { d->cancel_button()->click(); }, Platform::kChoiceCancelled},
        {"close box", [](ListChoiceDialog* d) { d->close(); }, Platform::kChoiceCancelled},
        {"Escape",
         [](ListChoiceDialog* d) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(d, &escape);
         },
         Platform::kChoiceCancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own main window and platform, so a window left disabled by one case
        // cannot make another pass.
        QWidget main_window;
        main_window.resize(400, 300);
        main_window.show();
        QtPlatform platform(&main_window);
        QString title, prompt;
        QStringList items;
        bool main_enabled = true;
        bool modal = false;
        // The state is read inside the callback, while the dialog is still open, because once
        // choose_from_list returns the main window is enabled again.
        when_list_opens([&](ListChoiceDialog* dialog) {
            title = dialog->windowTitle();
            prompt = dialog->prompt()->text();
            for (int i = 0; i < dialog->list()->count(); ++i)
                items << dialog->list()->item(i)->text();
            main_enabled = main_window.isEnabled();
            modal = QApplication::activeModalWidget() == dialog;
            c.act(dialog);
        });
        // choose_from_list blocks in its own event loop until the callback's action answers; only
        // then do the checks below run.
        EXPECT_EQ(platform.choose_from_list(two_games()), c.answer);
        EXPECT_EQ(title, "Locate hl.exe");
        EXPECT_EQ(prompt, "Several Installs Of The Game Were Found.\nChoose The One To Edit:");
        EXPECT_EQ(items, two_games().items);
        EXPECT_FALSE(main_enabled); // the dialog convention: the main window waits
        EXPECT_TRUE(modal);         // and nothing else runs until the answer
        EXPECT_TRUE(main_window.isEnabled());
    }
}

TEST(ListChoice, OkNeedsAnEntryAndThereIsNoThirdButtonUnlessAsked) {
    Platform::ListChoice choice = two_games();
    // selected of -1 starts the list with no current entry, which keeps Ok disabled, and an empty
    // extra_text gives no third button, so extra_button() returns null.
    choice.selected = -1;
    choice.extra_text.clear();
    ListChoiceDialog dialog(choice);
    EXPECT_EQ(dialog.extra_button(), nullptr);
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    dialog.list()->setCurrentRow(1);
    EXPECT_TRUE(dialog.ok_button()->isEnabled());

    // One answer only, whatever follows it.
    QList<int> answers;
    // The answered signal is counted; close() after Ok must not add a second, cancelling answer,
    // so exactly one value, the row 1, is expected.
    QObject::connect(&dialog, &ListChoiceDialog::answered, [&](int answer) { answers << answer; });
    dialog.ok_button()->click();
    dialog.close();
    EXPECT_EQ(answers, QList<int>{1});
}
