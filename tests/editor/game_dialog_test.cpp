// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editing_strips.h"
#include "editor/game_dialog.h"
#include "editor/main_window.h"
#include "editor_fixture.h"
#include "platform/game_paths.h"
#include "support/fake_steam.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// An editor on its throw-away game, with Steam in a fake home folder holding that same game
// (through a link, as a library on another disk would be) and a second install.
#ifdef Q_OS_WIN
constexpr char kNeedsAFolderLink[] =
    "Steam's library reaches the game in use through a folder link, and QFile::link makes a "
    "shortcut (.lnk) on Windows, not a link the file system follows";
#endif

struct EditorWithSteam : ::testing::Test {
    std::unique_ptr<FakeSteam> fake_home;
    QString other; // the second install's executable
    std::unique_ptr<StartedEditor> editor;

    // Builds the editor first because the Steam link must point at its game folder. Steam's own
    // library then holds the game in use under "steamapps/common/Half-Life", and a second install
    // sits in "Second Library". Calling start() again, as the per-language loops do, replaces both
    // the editor and the fake home, so each pass begins fresh.
    void start(Language language) {
        editor = std::make_unique<StartedEditor>(language);
        // The fake home is held by pointer so that each start() can build a new one after the
        // editor.
        fake_home = std::make_unique<FakeSteam>();
        FakeSteam& home = *fake_home;
        const QString steam = home.folder("Steam");
        home.folder("Steam/steamapps/common");
        // QFile::link returns false when no link is made; without the link the first install is
        // missing and the expected list no longer matches.
        EXPECT_TRUE(QFile::link(editor->game.game_folder(), steam + "/steamapps/common/Half-Life"));
        // add_game returns the executable's path; the text up to its last '/' is the install
        // folder that the dialog lists and that the layout file below goes into.
        other = FakeSteam::add_game(home.folder("Second Library"));
        // A layout without tiles, as for the first game: the loader has nothing to complain about.
        TempGame::write(other.left(other.lastIndexOf('/')) + "/cstrike/resource/backgroundlayout.txt",
                        "resolution 800 600\r\n");
        // Steam's own folder comes first in the library list, and this order is the order the
        // dialog's rows are expected in.
        FakeSteam::write_library_list(steam, FakeSteam::new_form({steam, home.path("Second Library")}));
        // Points the scripted platform at the fake Steam folder; the test without this fixture,
        // which sets no folder, finds no install at all.
        editor->platform.steam_folder_list = {steam};
    }
    MainWindow& window() { return *editor->window; }
    // Clicking the Game button makes the window create the dialog, which is then fetched from the
    // window rather than found among the widgets.
    GameDialog& open_game_dialog() {
        window().game_button()->click();
        GameDialog* dialog = window().game_dialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Collects the row texts in row order so a whole list can be compared with one QStringList.
    static QStringList items_of(const QListWidget& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.item(i)->text();
        return items;
    }
    // Formats the configured executable's folder the way the prompt prints it: game_folder() of
    // the executable, passed through native_path, cleaned, then given native separators.
    QString in_use() const {
        return QDir::toNativeSeparators(
            QDir::cleanPath(native_path(game_folder(editor->session().settings().game_executable))));
    }
};

} // namespace

// The rectangle is checked in both languages, so the longer Spanish caption must fit in the same
// 82-pixel width.
TEST_F(EditorWithSteam, TheGameButtonSitsInTheTopRowBesideLanguage) {
    for (const Language language : {Language::English, Language::Spanish}) {
        start(language);
        // Exact pixel geometry: any change to the top row's layout has to update this rectangle.
        EXPECT_EQ(window().game_button()->geometry(), QRect(567, 6, 82, 17));
        EXPECT_FALSE(window().game_button()->geometry().intersects(window().song_button()->geometry()));
        EXPECT_FALSE(window().game_button()->geometry().intersects(window().language_button()->geometry()));
        EXPECT_EQ(window().game_button()->text(), language == Language::English ? "Game..." : "Juego...");
        EXPECT_EQ(window().game_button()->toolTip(),
                  language == Language::English ? "Choose The Game To Edit" : "Elige El Juego A Editar");
    }
}

TEST_F(EditorWithSteam, ShowsTheGameInUseAndTheInstallsFound) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << kNeedsAFolderLink;
#endif
    for (const Language language : {Language::English, Language::Spanish}) {
        // The loop runs twice, so the trace tags each failure with the language it happened in.
        SCOPED_TRACE(language_name(language));
        start(language);
        GameDialog& dialog = open_game_dialog();
        EXPECT_TRUE(dialog.isVisible());
        // While the dialog is open the main window is disabled; closing the dialog by any button
        // re-enables it.
        EXPECT_FALSE(window().isEnabled());
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        const QString steam_game =
            QDir::toNativeSeparators(fake_home->path("Steam/steamapps/common/Half-Life"));
        const QString other_game = QDir::toNativeSeparators(other.left(other.lastIndexOf('/')));
        // The first row shows the install by its path under the Steam library, not by the link's
        // target, yet it is matched to the game in use (row 0 selected).
        EXPECT_EQ(items_of(*dialog.list()), (QStringList{steam_game, other_game}));
        // The game in use is the first install (reached through its link), selected.
        EXPECT_EQ(dialog.list()->currentRow(), 0);
        if (language == Language::English) {
            EXPECT_EQ(dialog.windowTitle(), "Game");
            // The prompt's layout is a heading line, the path, a blank line, then the heading of
            // the list.
            EXPECT_EQ(dialog.prompt()->text(), "In Use:\n" + in_use() + "\n\nInstalls Found:");
            EXPECT_EQ(dialog.extra_button()->text(), "Browse...");
            // The English pass checks the Ok caption and the Spanish pass checks the Cancel
            // caption, so each language checks only one of the two buttons.
            EXPECT_EQ(dialog.ok_button()->text(), "Ok");
        } else {
            EXPECT_EQ(dialog.windowTitle(), "Juego");
            EXPECT_EQ(dialog.prompt()->text(), "En Uso:\n" + in_use() + "\n\nInstalaciones Encontradas:");
            EXPECT_EQ(dialog.extra_button()->text(), "Examinar...");
            EXPECT_EQ(dialog.cancel_button()->text(), "Cancelar");
        }
        // Ok on the game in use changes nothing.
        dialog.ok_button()->click();
        EXPECT_TRUE(window().isEnabled());
        // Ok on the install already in use leaves both the setting and the config file as they
        // were.
        EXPECT_EQ(editor->session().settings().game_executable, editor->game.hl_path());
        EXPECT_EQ(editor->config(), editor->expected_config(language));
    }
}

TEST_F(EditorWithSteam, ChoosingAnotherInstallLoadsIt) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << kNeedsAFolderLink;
#endif
    start(Language::Spanish);
    GameDialog& dialog = open_game_dialog();
    // Row 1 is the second install, listed after Steam's own library.
    dialog.list()->setCurrentRow(1);
    dialog.ok_button()->click();
    EXPECT_FALSE(dialog.isVisible());
    // The switch finishes through the event loop; the window being enabled again marks its end.
    EXPECT_TRUE(process_events_until([&] { return window().isEnabled(); }));
    EXPECT_EQ(editor->session().settings().game_executable, other);
    // The config holds the executable path, a CRLF, a digit line and a CRLF; here the digit is 1,
    // while the Browse case below writes 0.
    EXPECT_EQ(editor->config(), other.toUtf8() + "\r\n1\r\n");
    // The new game's scheme files were written from the factory lines and loaded.
    const QString resource = other.left(other.lastIndexOf('/')) + "/cstrike/resource/";
    EXPECT_TRUE(QFile::exists(resource + "TrackerScheme.res"));
    EXPECT_TRUE(QFile::exists(resource + "ClientScheme.res"));
    // More than 20 colour items shows that the new scheme really loaded.
    EXPECT_GT(window().color_strip()->item_list()->count(), 20);
    EXPECT_FALSE(editor->session().model().modified);
}

TEST_F(EditorWithSteam, UnsavedChangesAreOfferedBeforeTheSwitch) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << kNeedsAFolderLink;
#endif
    start(Language::English);
    // Marks the scheme as changed and queues a No, so the save prompt is answered without saving
    // and without a real dialog.
    editor->session().model().modified = true;
    editor->platform.yes_no_answers.enqueue(Platform::Answer::No);
    GameDialog& dialog = open_game_dialog();
    dialog.list()->setCurrentRow(1);
    dialog.ok_button()->click();
    // Exactly one message is expected; on failure, all recorded texts are printed joined by '|'.
    ASSERT_EQ(editor->platform.messages.size(), 1)
        << editor->platform.message_texts().join("|").toStdString();
    EXPECT_EQ(editor->platform.messages[0].text,
              "The Scheme Has Been Modified.\rDo You Want To Save Changes?");
    // Declining to save still goes ahead with the switch.
    EXPECT_EQ(editor->session().settings().game_executable, other);
}

TEST_F(EditorWithSteam, BrowseOpensTheFileDialog) {
    start(Language::English);
    // A second game that no Steam library knows, so it can be reached only through Browse.
    TempGame elsewhere;
    // Cancelled: nothing changes.
    open_game_dialog().extra_button()->click();
    // No answer is queued yet, so the file dialog returns as cancelled; only its title is
    // recorded.
    EXPECT_EQ(editor->platform.file_dialog_titles, QVector<QString>{"Locate hl.exe"});
    EXPECT_EQ(editor->session().settings().game_executable, editor->game.hl_path());
    EXPECT_TRUE(window().isEnabled());

    editor->platform.file_dialog_answers.enqueue(elsewhere.hl_path());
    open_game_dialog().extra_button()->click();
    EXPECT_TRUE(process_events_until([&] { return window().isEnabled(); }));
    EXPECT_EQ(editor->session().settings().game_executable, elsewhere.hl_path());
    // The browsed game is stored with 0 on the second line of the config.
    EXPECT_EQ(editor->config(), elsewhere.hl_path().toUtf8() + "\r\n0\r\n");
}

TEST_F(EditorWithSteam, CancelOrClosingChangesNothing) {
    start(Language::English);
    open_game_dialog().cancel_button()->click();
    EXPECT_TRUE(window().isEnabled());
    // Closing the dialog through its window behaves like Cancel: the window is enabled and no
    // message is shown.
    open_game_dialog().close();
    EXPECT_TRUE(window().isEnabled());
    EXPECT_EQ(editor->session().settings().game_executable, editor->game.hl_path());
    EXPECT_TRUE(editor->platform.messages.isEmpty());

    // Closing the main window closes the dialog with it.
    GameDialog& dialog = open_game_dialog();
    window().close();
    EXPECT_FALSE(dialog.isVisible());
}

// No fixture here, so no Steam folder is configured: the list is empty, the prompt ends in "None",
// Ok is disabled and only Browse remains usable.
TEST(GameDialog, SaysWhenNoInstallIsFound) {
    StartedEditor editor(Language::English);
    editor.window->game_button()->click();
    GameDialog& dialog = *editor.window->game_dialog();
    EXPECT_EQ(dialog.list()->count(), 0);
    EXPECT_TRUE(dialog.prompt()->text().endsWith("\n\nInstalls Found: None"));
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    EXPECT_TRUE(dialog.extra_button()->isEnabled());
}
