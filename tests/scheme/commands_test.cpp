// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"
#include "platform/game_paths.h"
#include "support/child_process.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// A started editor on a game whose scheme files the program wrote itself.
class CommandsTest : public SchemeModelTest {
protected:
    // The game folder tree that each test writes to and reads back from.
    TempGame game;

    void SetUp() override {
        SchemeModelTest::SetUp();
        platform.folder = game.program_folder();
        // The config file holds the path to hl followed by a line "0", both ending in CR LF, which
        // is enough for start and first activation to return Go.
        TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n0\r\n");
        ASSERT_EQ(session.start(), SchemeSession::Start::Go);
        ASSERT_EQ(session.first_activation(), SchemeSession::Start::Go);
        ASSERT_TRUE(platform.messages.isEmpty()) << platform.message_texts().join(" | ").toStdString();
        // Messages and view calls from the start are cleared, so each test sees only what its own
        // commands produce.
        platform.messages.clear();
        view.calls.clear();
    }

    QByteArray tracker_bytes() const { return TempGame::read(game.resource_file(kTrackerFile)); }
    QByteArray client_bytes() const { return TempGame::read(game.resource_file(kClientFile)); }
    void mark_files(const QByteArray& text) {
        // The same marker goes into both files, so a test can tell which of the two files a save
        // rewrote.
        TempGame::write(game.resource_file(kTrackerFile), text);
        TempGame::write(game.resource_file(kClientFile), text);
    }
};

const char* kSaved = "Cs Color Scheme Updated Successfully.";
// A \r inside a message text starts a new line in the message box.
const char* kCloseQuestion = "The Scheme Has Been Modified.\rDo You Want To Save Changes?";
const char* kRunQuestion = "The Scheme Has Been Modified.\rDo You Want To Save Changes Before Running The Game?";

} // namespace

// A save rewrites both files with CR LF line ends and tab indentation, clears modified and
// confirms with one message in the current language.
TEST_F(CommandsTest, SaveWritesBothFilesAndConfirms) {
    session.model().modified = true;
    mark_files("old");
    EXPECT_TRUE(session.save_scheme());
    EXPECT_FALSE(session.model().modified);
    EXPECT_EQ(platform.message_texts(), QStringList{kSaved});
    EXPECT_TRUE(tracker_bytes().contains("\r\nScheme\r\n{\r\n\tColors\r\n"));
    EXPECT_TRUE(client_bytes().contains("\t\t\"SelectionBG2\" \"255 255 255 16\"\r\n"));

    session.settings().language = Language::Spanish;
    platform.messages.clear();
    session.save_scheme();
    EXPECT_EQ(platform.message_texts(), QStringList{"Se Actualizo El Cs Scheme Correctamente."});
}

TEST_F(CommandsTest, FailedSaveNamesTheFilesKeepsThemAndStaysModified) {
    session.model().modified = true;
    mark_files("old");
    // When every write fails, each file gets its own message naming its native path, both files
    // keep "old", and the scheme stays modified.
    platform.writes_fail = true;
    EXPECT_FALSE(session.save_scheme());
    EXPECT_TRUE(session.model().modified);
    const QStringList messages = platform.message_texts();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith("Unable To Write TrackerScheme.res File:\r"));
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(game.resource_file(kTrackerFile))));
    EXPECT_TRUE(messages[1].startsWith("Unable To Write ClientScheme.res File:\r"));
    EXPECT_EQ(tracker_bytes(), "old");
    EXPECT_EQ(client_bytes(), "old");
}

TEST_F(CommandsTest, SaveOnAFullDiskKeepsBothFilesAndReportsTheFailure) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write (a locked or read-only target) is tested instead";
#else
    session.model().modified = true;
    mark_files("old");
    const QStringList entries_before = QDir(game.resource_folder()).entryList(QDir::Files | QDir::Hidden);
    // The save runs in a child process whose files may not grow past 100 bytes, as on a full disk.
    const int result = run_in_child([&] {
        // The 100-byte limit is smaller than either scheme text, so both writes fail partway
        // through.
        limit_file_size(100);
        const bool saved = session.save_scheme();
        const QStringList messages = platform.message_texts();
        const bool reported = messages.size() == 2 &&
                              messages[0].startsWith("Unable To Write TrackerScheme.res File:\r") &&
                              messages[1].startsWith("Unable To Write ClientScheme.res File:\r") &&
                              messages[1].endsWith("The File On Disk Was Not Changed.");
        if (!reported)
            fprintf(stderr, "messages: %s\n", qPrintable(messages.join(" | ")));
        // The result packs three failures into bits (1 for reported as saved, 2 for marked
        // unmodified, 4 for wrong messages), so a 0 from the child means every check passed.
        return (saved ? 1 : 0) | (session.model().modified ? 0 : 2) | (reported ? 0 : 4);
    });
    EXPECT_EQ(result, 0) << "1: reported as saved, 2: marked unmodified, 4: wrong messages";
    EXPECT_EQ(tracker_bytes(), "old");
    EXPECT_EQ(client_bytes(), "old");
    // Comparing the folder listing shows that the failed writes leave no extra file behind, hidden
    // ones included.
    EXPECT_EQ(QDir(game.resource_folder()).entryList(QDir::Files | QDir::Hidden), entries_before);
#endif
}

TEST_F(CommandsTest, AHalfSavedSchemeSaysWhichFileWasSavedAndWhichNot) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write (a locked or read-only target) is tested instead";
#else
    const QString tracker_path = native_path(session.settings().resource_folder + kTrackerFile);
    const QString client_path = native_path(session.settings().resource_folder + kClientFile);
    // The Tracker file is the smaller one: a limit between the two sizes lets only it be written.
    ASSERT_TRUE(session.save_scheme());
    const qint64 tracker_size = tracker_bytes().size();
    const qint64 client_size = client_bytes().size();
    ASSERT_LT(tracker_size, client_size);
    mark_files("old");
    platform.messages.clear();
    const int result = run_in_child([&] {
        // With the midpoint as the limit, for example Tracker 1000 and Client 3000 bytes giving
        // 2000, the Tracker write fits and the Client write does not.
        limit_file_size((tracker_size + client_size) / 2);
        session.model().modified = true;
        const bool saved = session.save_scheme();
        const QStringList messages = platform.message_texts();
        // A half-saved scheme gives one message that names the failed file, says it was not
        // changed and then names the file that was saved.
        const QString expected = "Unable To Write ClientScheme.res File:\r" + client_path +
                                 "\rThe File On Disk Was Not Changed.\rTrackerScheme.res Was Saved.";
        if (messages != QStringList{expected})
            fprintf(stderr, "messages: %s\n", qPrintable(messages.join(" | ")));
        return (saved ? 1 : 0) | (session.model().modified ? 0 : 2) | (messages == QStringList{expected} ? 0 : 4);
    });
    EXPECT_EQ(result, 0) << "1: reported as saved, 2: marked unmodified, 4: wrong messages";

    // The other way round, in Spanish: a read-only Tracker file keeps the old text, the Client file
    // is saved.
    session.settings().language = Language::Spanish;
    session.model().modified = true;
    mark_files("old");
    // With only read permissions, the write of the Tracker file fails while the Client file is
    // still written, the reverse of the size-limit case.
    QFile::setPermissions(tracker_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    platform.messages.clear();
    EXPECT_FALSE(session.save_scheme());
    EXPECT_TRUE(session.model().modified);
    EXPECT_EQ(platform.message_texts(),
              QStringList{"No Se Pudo Escribir El Archivo TrackerScheme.res:\r" + tracker_path +
                          "\rEl Archivo En Disco No Fue Modificado.\rEl Archivo ClientScheme.res Si Fue Guardado."});
    EXPECT_EQ(tracker_bytes(), "old");
    EXPECT_NE(client_bytes(), "old");
#endif
}

// Restoring the factory scheme changes only what is in memory: it marks the scheme modified and
// repaints both previews, with no message.
TEST_F(CommandsTest, FactoryDefaultChangesNothingOnDiskButMarksTheScheme) {
    mark_files("mine");
    session.restore_factory_scheme();
    EXPECT_TRUE(session.model().modified);
    EXPECT_EQ(tracker_bytes(), "mine");
    EXPECT_EQ(view.calls.mid(view.calls.size() - 2),
              (QStringList{"repaint_preview_colors", "repaint_preview_fonts"}));
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(CommandsTest, LoadClearsTheModifiedFlagAndRepaints) {
    session.model().modified = true;
    session.load_scheme();
    // Loading clears modified, and its last view calls repaint both previews and then load the
    // panel icon.
    EXPECT_FALSE(session.model().modified);
    EXPECT_EQ(view.calls.mid(view.calls.size() - 3),
              (QStringList{"repaint_preview_colors", "repaint_preview_fonts", "load_panel_icon"}));
}

TEST_F(CommandsTest, ReadErrorOnTrackerStillReadsClient) {
    // An empty Tracker file counts as a read error: the message says so and that the default
    // colours are used.
    TempGame::write(game.resource_file(kTrackerFile), "");
    session.load_scheme();
    EXPECT_EQ(platform.message_texts(),
              QStringList{"(I/O Error) Unable To Read TrackerScheme.res File.\rSetting Default Color Scheme."});
    // Both lists end as the factory text carrying the items; the Client file was read normally.
    EXPECT_EQ(session.model().client_lines.lines.size(), factory_client_lines().size());
}

TEST_F(CommandsTest, ClosingAsksOnlyWhenModified) {
    mark_files("old");
    // An unmodified scheme closes without any question.
    session.closing();
    EXPECT_TRUE(platform.messages.isEmpty());

    const struct {
        Platform::Answer answer;
        bool written;
    } cases[] = {{Platform::Answer::No, false}, {Platform::Answer::Yes, true}};
    for (const auto& c : cases) {
        mark_files("old");
        platform.messages.clear();
        session.model().modified = true;
        platform.yes_no_answers.enqueue(c.answer);
        session.closing();
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, kCloseQuestion);
        EXPECT_EQ(platform.messages[0].title, "Attention !!!");
        EXPECT_EQ(platform.messages[0].buttons, Platform::Buttons::YesNo);
        // Yes saves both files and No leaves both as "old". The Yes/No question is always asked
        // with the same text, title and buttons.
        EXPECT_EQ(tracker_bytes() != "old", c.written);
        EXPECT_EQ(client_bytes() != "old", c.written);
    }

    session.settings().language = Language::Spanish;
    platform.messages.clear();
    session.closing();
    EXPECT_EQ(platform.messages.value(0).title, QString::fromUtf8("Atención !!!"));
    EXPECT_EQ(platform.messages.value(0).text, "El Scheme Ha Sido Modificado.\rDesea Guardar Los Cambios?");
}

TEST_F(CommandsTest, ClosingAfterFactoryDefaultAsks) {
    // A factory restore alone is enough to make closing ask.
    session.restore_factory_scheme();
    session.closing();
    EXPECT_EQ(platform.message_texts(), QStringList{kCloseQuestion});
}

#ifndef Q_OS_WIN
TEST_F(CommandsTest, RunStartsTheGameTheWayLinuxPlayersDo) {
    const QString hl_sh = game.game_folder() + "/hl.sh";
    const struct {
        const char* what;
        bool steam;
        bool launcher;
        QString entered;
        QString program;
        QStringList arguments;
    } cases[] = {
        {"steam", true, true, "-game cstrike", "/usr/bin/steam", {"-applaunch", "10", "-game", "cstrike"}},
        {"launcher script", false, true, "-game cstrike", hl_sh, {"-game", "cstrike"}},
        {"cancelled parameters", false, true, "", hl_sh, {}},
        // Words are split as a shell would, but no shell runs them.
        {"quoted words", true, false, "-game cstrike +name \"Big Joe\"; rm -rf ~",
         "/usr/bin/steam",
         {"-applaunch", "10", "-game", "cstrike", "+name", "Big Joe;", "rm", "-rf", "~"}},
    };
    for (const auto& c : cases) {
        QFile::remove(hl_sh);
        if (c.launcher)
            TempGame::write(hl_sh, "#!/bin/sh\n");
        platform.executables_on_path = c.steam ? QStringList{"steam"} : QStringList{};
        platform.started.clear();
        platform.input_boxes.clear();
        platform.input_box_answers.enqueue(c.entered);
        session.run_game();
        ASSERT_EQ(platform.input_boxes.size(), 1) << c.what;
        // The parameter box always shows the same prompt and title, with "-game cstrike" offered
        // as the default.
        EXPECT_EQ(platform.input_boxes[0], (QStringList{"Game Parameters:", "Launch Cs", "-game cstrike"}));
        ASSERT_EQ(platform.started.size(), 1) << c.what;
        EXPECT_EQ(platform.started[0].program, c.program) << c.what;
        EXPECT_EQ(platform.started[0].arguments, c.arguments) << c.what;
        // The working folder is the game folder with a trailing slash.
        EXPECT_EQ(platform.started[0].working_folder, game.game_folder() + "/") << c.what;
    }
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(CommandsTest, RunReportsAGameThatCannotStart) {
    // No Steam and no launcher script: nothing to start.
    platform.input_box_answers.enqueue("-game cstrike");
    session.run_game();
    EXPECT_TRUE(platform.started.isEmpty());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.startsWith("Unable To Start The Game:\r"));

    // The start itself fails.
    platform.messages.clear();
    platform.executables_on_path = {"steam"};
    // Here steam is found but starting it fails, and the message names the program that could not
    // start.
    platform.program_starts = false;
    session.settings().language = Language::Spanish;
    session.run_game();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, "No Se Pudo Iniciar El Juego:\r/usr/bin/steam");
}
#else
// On Windows hl.exe itself is started, in its own folder, with the words the player typed (split
// as a shell would, but no shell runs them); a start that fails names it.
TEST_F(CommandsTest, RunStartsHlExeItselfOnWindows) {
    const QString hl = QDir::toNativeSeparators(session.settings().game_executable);
    platform.input_box_answers.enqueue("-game cstrike +name \"Big Joe\"; del *");
    session.run_game();
    ASSERT_EQ(platform.started.size(), 1);
    EXPECT_EQ(platform.started[0].program, hl);
    EXPECT_EQ(platform.started[0].arguments,
              (QStringList{"-game", "cstrike", "+name", "Big Joe;", "del", "*"}));
    // Dropping the last 6 characters removes "hl.exe" and keeps the separator, so for example
    // C:\Game\hl.exe is started in C:\Game\.
    EXPECT_EQ(platform.started[0].working_folder, hl.left(hl.size() - 6));
    EXPECT_TRUE(platform.messages.isEmpty());

    platform.program_starts = false;
    platform.input_box_answers.enqueue("-game cstrike");
    session.run_game();
    EXPECT_EQ(platform.message_texts(), QStringList{"Unable To Start The Game:\r" + hl});
}
#endif

TEST_F(CommandsTest, RunAsksToSaveAModifiedSchemeFirst) {
    platform.executables_on_path = {"steam"};
    // Not modified: no question.
    session.run_game();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(platform.started.size(), 1);

    const struct {
        Platform::Answer answer;
        bool saved;
    } cases[] = {{Platform::Answer::No, false}, {Platform::Answer::Yes, true}};
    for (const auto& c : cases) {
        mark_files("old");
        platform.messages.clear();
        session.restore_factory_scheme();
        platform.yes_no_answers.enqueue(c.answer);
        session.run_game();
        ASSERT_EQ(platform.messages.size(), 1);
        // After a factory restore, running asks first. No leaves the scheme modified and the files
        // as "old"; Yes saves them and clears modified.
        EXPECT_EQ(platform.messages[0].text, kRunQuestion);
        EXPECT_EQ(platform.messages[0].title, "Attention !!!");
        EXPECT_EQ(session.model().modified, !c.saved);
        EXPECT_EQ(tracker_bytes() != "old", c.saved);
    }
    // A save that fails keeps the changes marked as unsaved, and the game still starts.
    platform.writes_fail = true;
    platform.messages.clear();
    platform.started.clear();
    session.restore_factory_scheme();
    platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    session.run_game();
    EXPECT_TRUE(session.model().modified);
    // Three messages are expected: the question, then one write failure for each file.
    EXPECT_EQ(platform.messages.size(), 3);
    EXPECT_EQ(platform.started.size(), 1);

    session.settings().language = Language::Spanish;
    platform.messages.clear();
    platform.yes_no_answers.enqueue(Platform::Answer::No);
    session.run_game();
    // The Spanish title of this question is spelled without the accent used by the closing
    // question.
    EXPECT_EQ(platform.messages.value(0).title, "Atencion !!!");
    EXPECT_EQ(platform.messages.value(0).text,
              "El Scheme Fue Modificado.\rDesea Guardar Los Cambios Antes De Ejecutar El Juego?");
}
