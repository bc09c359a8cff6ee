// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/game_paths.h"
#include "scheme/model_fixture.h"
#include "support/fake_steam.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The first start and later game changes with Steam installs in a fake home folder.
class GameFindTest : public SchemeModelTest {
protected:
    // Fake home folder in which the Steam roots, libraries and game installs of each test are
    // created.
    FakeSteam home;
    TempGame program; // only its program folder (config.dat) is used

    // Points config.dat at the TempGame program folder and offers two Steam roots under the fake
    // home, so finding installs never touches the real home folder.
    void SetUp() override {
        SchemeModelTest::SetUp();
        platform.folder = program.program_folder();
        platform.steam_folder_list = {home.path(".steam/steam"), home.path(".local/share/Steam")};
    }

    // The Steam root that receives the library list and the first install.
    QString steam() const { return home.path(".local/share/Steam"); }
    // Two installs: in Steam's own library and in a second one.
    QStringList two_installs() {
        // The second library has a non-ASCII name, so paths beyond ASCII are exercised; the
        // library list names both roots, and the returned order is the order the choice list
        // shows.
        const QString first = FakeSteam::add_game(home.folder(".local/share/Steam"));
        const QString library = home.folder(QString::fromUtf8("Second Library ñ"));
        const QString second = FakeSteam::add_game(library);
        FakeSteam::write_library_list(steam(), FakeSteam::new_form({steam(), library}));
        return {first, second};
    }
    // Raw bytes of config.dat: the executable path, then the language digit, each ended by CRLF,
    // for example the path followed by "\r\n0\r\n".
    QByteArray config() const { return TempGame::read(program.config_path()); }
    // start() can already end the program; otherwise first_activation() is where the game is found
    // or chosen, and it can still return Quit.
    SchemeSession::Start start_and_activate() {
        if (session.start() == SchemeSession::Start::Quit)
            return SchemeSession::Start::Quit;
        return session.first_activation();
    }
    // Cuts the executable name at the last native separator and appends the game's
    // cstrike/resource folder and the given file name.
    QString resource_file(const QString& hl_path, const QString& name) const {
        return hl_path.left(hl_path.lastIndexOf(QDir::separator())) + "/cstrike/resource/" + name;
    }
};

} // namespace

// With a single install nothing is asked; language 0 is stored because config.dat held nothing
// before.
TEST_F(GameFindTest, OneInstallIsTakenWithoutAQuestion) {
    const QString hl = FakeSteam::add_game(home.folder(".local/share/Steam"));
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    EXPECT_EQ(session.settings().game_executable, hl);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(platform.file_dialog_titles.isEmpty());
    EXPECT_TRUE(platform.list_choices.isEmpty());
    EXPECT_EQ(config(), hl.toLocal8Bit() + "\r\n0\r\n");
    // The rest of the start as after a choice in the dialog: factory files written, scheme loaded.
    EXPECT_TRUE(QFile::exists(resource_file(hl, kTrackerFile)));
    EXPECT_TRUE(QFile::exists(resource_file(hl, kClientFile)));
    // The background loader must be shown before the panel icon is loaded, and applying the
    // language texts is the last view call.
    const qsizetype background = view.calls.indexOf("show_background_loader");
    EXPECT_GE(background, 0);
    EXPECT_GT(view.calls.indexOf("load_panel_icon"), background);
    EXPECT_EQ(view.calls.last(), "apply_language_texts");
}

// The stored game lives outside any Steam library, yet it is kept over the install found while it
// still exists.
TEST_F(GameFindTest, AStoredGameIsKeptAndAGoneOneIsReplacedByTheInstallFound) {
    const QString hl = FakeSteam::add_game(home.folder(".local/share/Steam"));
    const QString other = FakeSteam::add_game(home.folder("Other"));
    TempGame::write(program.config_path(), other.toLocal8Bit() + "\r\n1\r\n");
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    EXPECT_EQ(session.settings().game_executable, other);
    EXPECT_EQ(config(), other.toLocal8Bit() + "\r\n1\r\n");

    // The stored game is gone: the install found takes its place; the language stays.
    QFile::remove(other);
    // A new session and view on the same platform act as a second program start reading the
    // config.dat written above.
    RecordingView fresh_view;
    SchemeSession fresh(platform, fresh_view);
    ASSERT_EQ(fresh.start(), SchemeSession::Start::Go);
    ASSERT_EQ(fresh.first_activation(), SchemeSession::Start::Go);
    EXPECT_EQ(fresh.settings().game_executable, hl);
    EXPECT_EQ(config(), hl.toLocal8Bit() + "\r\n1\r\n");
    EXPECT_TRUE(platform.file_dialog_titles.isEmpty());
}

// Answer 1 picks the second of the two installs offered.
TEST_F(GameFindTest, ThePlayersChoiceAmongTwoIsKept) {
    const QStringList installs = two_installs();
    platform.list_answers.enqueue(1);
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    ASSERT_EQ(platform.list_choices.size(), 1);
    const Platform::ListChoice& choice = platform.list_choices[0];
    EXPECT_EQ(choice.title, "Locate hl.exe");
    // "\r" is the line break in message and prompt texts.
    EXPECT_EQ(choice.prompt, "Several Installs Of The Game Were Found.\rChoose The One To Edit:");
    // The items are the install folders (the executable's folder) in native separators, in
    // library-list order.
    EXPECT_EQ(choice.items,
              (QStringList{QDir::toNativeSeparators(installs[0].left(installs[0].lastIndexOf(QDir::separator()))),
                           QDir::toNativeSeparators(installs[1].left(installs[1].lastIndexOf(QDir::separator())))}));
    EXPECT_EQ(choice.extra_text, "Browse...");
    EXPECT_EQ(session.settings().game_executable, installs[1]);
    EXPECT_EQ(config(), installs[1].toLocal8Bit() + "\r\n0\r\n");
    EXPECT_TRUE(platform.file_dialog_titles.isEmpty());
    EXPECT_TRUE(platform.messages.isEmpty());
}

// The stored path does not exist and language 1 is stored, so the list and every message appear in
// Spanish.
TEST_F(GameFindTest, BrowseOpensTheFileDialogAndCancelEndsTheProgram) {
    two_installs();
    TempGame elsewhere;
    TempGame::write(program.config_path(), "/gone/hl.exe\r\n1\r\n");

    // Browse...: the dialog of the first start, whose choice is taken.
    platform.list_answers.enqueue(Platform::kChoiceExtra);
    platform.file_dialog_answers.enqueue(elsewhere.hl_path());
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    EXPECT_EQ(platform.list_choices[0].prompt,
              "Se Encontraron Varias Instalaciones Del Juego.\rElija La Que Desea Editar:");
    EXPECT_EQ(platform.list_choices[0].ok_text, "Aceptar");
    EXPECT_EQ(platform.list_choices[0].extra_text, "Examinar...");
    EXPECT_EQ(platform.file_dialog_titles, QVector<QString>{"Locate hl.exe"});
    EXPECT_EQ(session.settings().game_executable, elsewhere.hl_path());
    EXPECT_EQ(config(), elsewhere.hl_path().toLocal8Bit() + "\r\n1\r\n");

    // Cancel: as when the file dialog is cancelled; config.dat untouched, no file dialog.
    QFile::remove(elsewhere.hl_path());
    platform.file_dialog_titles.clear();
    const QByteArray before = config();
    RecordingView fresh_view;
    SchemeSession fresh(platform, fresh_view);
    ASSERT_EQ(fresh.start(), SchemeSession::Start::Go);
    // start() still succeeds; the program ends at first activation, before any view call.
    EXPECT_EQ(fresh.first_activation(), SchemeSession::Start::Quit);
    EXPECT_EQ(platform.message_texts(), QStringList{"No Se Encontro hl.exe"});
    EXPECT_TRUE(platform.file_dialog_titles.isEmpty());
    EXPECT_EQ(config(), before);
    EXPECT_TRUE(fresh_view.calls.isEmpty());
}

TEST_F(GameFindTest, NothingFoundShowsTheFileDialogAsBefore) {
    // Creates a Steam folder that holds no game, so nothing is found.
    home.folder(".local/share/Steam/steamapps/common"); // Steam without the game
    TempGame game;
    platform.file_dialog_answers.enqueue(game.hl_path());
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    EXPECT_TRUE(platform.list_choices.isEmpty());
    ASSERT_EQ(platform.file_dialog_titles, QVector<QString>{"Locate hl.exe"});
    // The filter text begins with a description, a "|" and the pattern.
    EXPECT_TRUE(platform.file_dialog_filters[0].startsWith("hl.exe (hl.exe)|hl.exe"));
    EXPECT_EQ(session.settings().game_executable, game.hl_path());
}

// ---- changing the game later ------------------------------------------------------------------

class GameChangeTest : public GameFindTest {
protected:
    // The two installs made in SetUp; the session starts on the first.
    QStringList installs;
    // Chooses the first install through answer 0, then clears view calls and messages so each test
    // sees only its own effects.
    void SetUp() override {
        GameFindTest::SetUp();
        installs = two_installs();
        platform.list_answers.enqueue(0);
        ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
        ASSERT_EQ(session.settings().game_executable, installs[0]);
        view.calls.clear();
        platform.messages.clear();
    }
    // An edit that is not saved yet.
    void edit() {
        // The model flag is set directly so the change prompt appears regardless of what
        // set_color_item does to it.
        session.set_color_item(0, 1, 2, 3, 255);
        session.model().modified = true;
    }
};

// Language is switched before the change, so the config written afterwards records digit 1: the
// current language is saved together with the new game.
TEST_F(GameChangeTest, AnotherInstallIsLoadedAsAtStartAndKept) {
    session.settings().language = Language::Spanish;
    EXPECT_TRUE(session.change_game(installs[1]));
    EXPECT_EQ(session.settings().game_executable, installs[1]);
    EXPECT_EQ(session.settings().resource_folder, resource_dir_of(installs[1]));
    EXPECT_EQ(config(), installs[1].toLocal8Bit() + "\r\n1\r\n");
    EXPECT_TRUE(QFile::exists(resource_file(installs[1], kTrackerFile)));
    EXPECT_TRUE(QFile::exists(resource_file(installs[1], kClientFile)));
    const qsizetype background = view.calls.indexOf("show_background_loader");
    EXPECT_GE(background, 0);
    EXPECT_GT(view.calls.indexOf("load_panel_icon"), background);
    EXPECT_TRUE(platform.messages.isEmpty()); // nothing was modified: nothing asked
}

TEST_F(GameChangeTest, UnsavedChangesAreOfferedForSavingFirst) {
    const QString old_tracker = resource_file(installs[0], kTrackerFile);
    // Per case: the answer to the save prompt, whether writes fail, whether the game changes, and
    // whether the old game's Tracker file is rewritten.
    const struct {
        const char* what;
        Platform::Answer answer;
        bool writes_fail;
        bool changed;
        bool saved;
    } cases[] = {
        {"No: discarded", Platform::Answer::No, false, true, false},
        {"Yes: saved into the old game", Platform::Answer::Yes, false, true, true},
        {"Yes but the save fails: nothing lost", Platform::Answer::Yes, true, false, false},
    };
    // The cases run on one session; each round first goes back to the first install, which is
    // refused when it is already the game in use.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.change_game(installs[0]);
        ASSERT_EQ(session.settings().game_executable, installs[0]);
        // Snapshot of the old game's Tracker file, to tell whether the answer saved into it.
        const QByteArray before = TempGame::read(old_tracker);
        edit();
        platform.messages.clear();
        // Drops any answer left unused so only this case's answer is consumed.
        platform.yes_no_answers.clear();
        platform.yes_no_answers.enqueue(c.answer);
        platform.writes_fail = c.writes_fail;
        EXPECT_EQ(session.change_game(installs[1]), c.changed);
        // Reset at once so the next round's change back and file reads are not affected.
        platform.writes_fail = false;
        ASSERT_GE(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, "The Scheme Has Been Modified.\rDo You Want To Save Changes?");
        EXPECT_EQ(platform.messages[0].title, "Attention !!!");
        EXPECT_EQ(TempGame::read(old_tracker) != before, c.saved);
        EXPECT_EQ(session.settings().game_executable, c.changed ? installs[1] : installs[0]);
        // The scheme stays modified only when the change is refused, so a failed save loses no
        // edit.
        EXPECT_EQ(session.model().modified, !c.changed);
    }
}

TEST_F(GameChangeTest, TheGameInUseOrABrokenOneChangesNothing) {
    const QByteArray stored = config();
    // The same game, also through another spelling of its path.
    home.folder(".steam");
    EXPECT_FALSE(session.change_game(installs[0]));
    EXPECT_FALSE(
        session.change_game(home.path(".steam/../.local/share/Steam/steamapps/common/Half-Life/") +
                            FakeSteam::native_executable()));
    EXPECT_TRUE(platform.messages.isEmpty());

    // A game without cstrike/resource: the message of the first start, and the editor goes on.
    TempGame broken;
    // Removing the resource folder makes the game unusable; change_game refuses it and shows a
    // message.
    QDir(broken.resource_folder()).removeRecursively();
    EXPECT_FALSE(session.change_game(broken.hl_path()));
    EXPECT_EQ(platform.message_texts(), QStringList{"Missing \\cstrike\\resource\\ directory."});

    // Browse... cancelled.
    session.browse_for_game();
    EXPECT_EQ(platform.file_dialog_titles.last(), "Locate hl.exe");

    // After all three refusals the game, config.dat and the view are exactly as SetUp left them.
    EXPECT_EQ(session.settings().game_executable, installs[0]);
    EXPECT_EQ(config(), stored);
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(GameChangeTest, BrowseTakesTheChosenGame) {
    TempGame elsewhere;
    platform.file_dialog_answers.enqueue(elsewhere.hl_path());
    session.browse_for_game();
    EXPECT_EQ(session.settings().game_executable, elsewhere.hl_path());
    // Language digit 0 is the one SetUp's start stored.
    EXPECT_EQ(config(), elsewhere.hl_path().toLocal8Bit() + "\r\n0\r\n");
}
