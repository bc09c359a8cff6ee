// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native_path.h"
#include "session_fixture.h"
#include "support/child_process.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// A started editor on a game whose scheme files the program wrote itself.
class CommandsTest : public SessionTest {
protected:
    // Each test gets its own game install through this member; SetUp points the platform's program
    // folder at it, and the helpers below read and write that install's resource files.
    TempGame game;

    // config.dat is written before start() with the game path and the language line "0", which
    // config_language gives for English. Start-up and first activation must both return Go. Any
    // message shown while starting fails the test and prints the joined texts.
    void SetUp() override {
        SessionTest::SetUp();
        platform.folder = game.program_folder();
        TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n0\r\n");
        ASSERT_EQ(session.start(), EditorSession::Start::Go);
        ASSERT_EQ(session.first_activation(), EditorSession::Start::Go);
        ASSERT_TRUE(platform.messages.isEmpty()) << platform.message_texts().join(" | ").toStdString();
        // Clearing the recorded messages and view calls leaves each test a clean record, so its
        // expectations count only what the test itself triggers.
        platform.messages.clear();
        view.calls.clear();
    }

    // Reads the file fresh on every call, so a test sees the bytes on disk now, not a value
    // captured in SetUp.
    QByteArray tracker_bytes() const { return TempGame::read(game.resource_file(kTrackerFile)); }
    QByteArray client_bytes() const { return TempGame::read(game.resource_file(kClientFile)); }
    // Writes the same marker text to both files. Comparing against the marker afterwards shows
    // whether a save rewrote them.
    void mark_files(const QByteArray& text) {
        TempGame::write(game.resource_file(kTrackerFile), text);
        TempGame::write(game.resource_file(kClientFile), text);
    }
};

// Whole expected message texts; a \r inside one string separates the lines of a single message
// box.
const char* kSaved = "Cs Color Scheme Updated Successfully.";
const char* kCloseQuestion = "The Scheme Has Been Modified.\rDo You Want To Save Changes?";
const char* kRunQuestion =
    "The Scheme Has Been Modified.\rDo You Want To Save Changes Before Running The Game?";

} // namespace

TEST_F(CommandsTest, SaveWritesBothFilesAndConfirms) {
    edit();
    mark_files("old");
    // The marker is written after edit(), so any change to it can only come from this save.
    EXPECT_TRUE(session.save_scheme());
    EXPECT_FALSE(session.document().is_modified());
    EXPECT_EQ(platform.message_texts(), QStringList{kSaved});
    EXPECT_TRUE(tracker_bytes().contains("\r\nScheme\r\n{\r\n\tColors\r\n"));
    EXPECT_TRUE(client_bytes().contains("\t\t\"SelectionBG2\" \"255 255 255 16\"\r\n"));

    // Setting the language in settings is enough for the next message to be in Spanish, with no
    // new start.
    settings().language = Language::Spanish;
    platform.messages.clear();
    session.save_scheme();
    EXPECT_EQ(platform.message_texts(), QStringList{"Se Actualizo El Cs Scheme Correctamente."});
}

TEST_F(CommandsTest, FailedSaveNamesTheFilesKeepsThemAndStaysModified) {
    edit();
    mark_files("old");
    // Making the resource folder unwritable fails both writes. Each file then gets its own
    // message, the first also carrying the full native path, and both keep the marker.
    platform.unwritable_folder = game.resource_folder();
    EXPECT_FALSE(session.save_scheme());
    EXPECT_TRUE(session.document().is_modified());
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
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write "
                    "(a locked or read-only target) is tested instead";
#else
    edit();
    mark_files("old");
    // This listing is compared after the save, so the failed save must leave no extra, temporary
    // or partial file behind in the resource folder.
    const QStringList entries_before = QDir(game.resource_folder()).entryList(QDir::Files | QDir::Hidden);
    // The save runs in a child process whose files may not grow past 100 bytes, as on a full disk.
    // The disk of the data folder is full too: the version of the pair to be written cannot be
    // kept, so the game's files are not even tried.
    const int result = run_in_child([&] {
        // The limit is set only inside the child, so the parent's later reads are not limited.
        limit_file_size(100);
        const bool saved = session.save_scheme();
        const QStringList messages = platform.message_texts();
        const bool reported =
            messages.size() == 1 &&
            messages[0].startsWith("Unable To Keep A Copy Of The Scheme Files In:\r" +
                                   QDir::toNativeSeparators(session.context().scheme_versions().folder())) &&
            messages[0].endsWith("The Files Of The Game Were Not Changed.");
        if (!reported)
            fprintf(stderr, "messages: %s\n", qPrintable(messages.join(" | ")));
        // The three checks are packed as bits 1, 2 and 4, so a single exit code says which failed.
        // For example, a save reported as done but with the wrong messages returns 1|4 = 5.
        return (saved ? 1 : 0) | (session.document().is_modified() ? 0 : 2) | (reported ? 0 : 4);
    });
    EXPECT_EQ(result, 0) << "1: reported as saved, 2: marked unmodified, 4: wrong messages";
    EXPECT_EQ(tracker_bytes(), "old");
    EXPECT_EQ(client_bytes(), "old");
    EXPECT_EQ(QDir(game.resource_folder()).entryList(QDir::Files | QDir::Hidden), entries_before);
#endif
}

TEST_F(CommandsTest, AHalfSavedSchemeSaysWhichFileWasSavedAndWhichNot) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write "
                    "(a locked or read-only target) is tested instead";
#else
    const QString tracker_path = native_path(settings().resource_folder + kTrackerFile);
    const QString client_path = native_path(settings().resource_folder + kClientFile);
    // The Tracker file is the smaller one: a limit between the two sizes lets only it be written.
    ASSERT_TRUE(session.save_scheme());
    const qint64 tracker_size = tracker_bytes().size();
    const qint64 client_size = client_bytes().size();
    // The limit used below is the mean of the two sizes, and it lies between them only when
    // Tracker is smaller. For example, 30000 and 50000 give 40000: enough for Tracker, not enough
    // for Client.
    ASSERT_LT(tracker_size, client_size);
    edit();
    // The versions this save keeps exist already: the limit meets the game's files only.
    const QString date = platform.short_date();
    // These exact bytes, with the date the platform reports, are kept now. The save in the child
    // then reaches the game's files instead of stopping at the copy, as the full-disk test does.
    ASSERT_TRUE(session.context()
                    .scheme_versions()
                    .keep({scheme_file_bytes(model().tracker_lines.lines, date),
                           scheme_file_bytes(model().client_lines.lines, date)})
                    .ok);
    mark_files("old");
    // The marker pair written just before is kept as a version too, so nothing the save keeps has
    // to grow a file under the limit.
    ASSERT_TRUE(session.context().scheme_versions().keep({QByteArray("old"), QByteArray("old")}).ok);
    platform.messages.clear();
    const int result = run_in_child([&] {
        limit_file_size((tracker_size + client_size) / 2);
        const bool saved = session.save_scheme();
        const QStringList messages = platform.message_texts();
        // Client fails after Tracker was already written. The one message names Client with its
        // path, says the file on disk is unchanged, then says Tracker was saved.
        const QString expected = "Unable To Write ClientScheme.res File:\r" + client_path +
                                 "\rThe File On Disk Was Not Changed.\rTrackerScheme.res Was Saved.";
        if (messages != QStringList{expected})
            fprintf(stderr, "messages: %s\n", qPrintable(messages.join(" | ")));
        return (saved ? 1 : 0) | (session.document().is_modified() ? 0 : 2) |
               (messages == QStringList{expected} ? 0 : 4);
    });
    EXPECT_EQ(result, 0) << "1: reported as saved, 2: marked unmodified, 4: wrong messages";

    // The other way round, in Spanish: a read-only Tracker file keeps the old text, the Client file
    // is saved.
    settings().language = Language::Spanish;
    edit();
    mark_files("old");
    // Read-only for owner and group makes the Tracker write fail with no size limit, so this half
    // runs in the test process itself, in the reverse order.
    QFile::setPermissions(tracker_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    platform.messages.clear();
    EXPECT_FALSE(session.save_scheme());
    EXPECT_TRUE(session.document().is_modified());
    EXPECT_EQ(platform.message_texts(),
              QStringList{
                  "No Se Pudo Escribir El Archivo TrackerScheme.res:\r" + tracker_path +
                  "\rEl Archivo En Disco No Fue Modificado.\rEl Archivo ClientScheme.res Si Fue Guardado."});
    EXPECT_EQ(tracker_bytes(), "old");
    // Only compared as unequal to the marker; the exact bytes of the saved Client file are not
    // checked here.
    EXPECT_NE(client_bytes(), "old");
#endif
}

// A factory restore replaces both line lists in memory with what a load of the factory text gives,
// repaints once and marks the document modified. It writes neither file and shows no message.
TEST_F(CommandsTest, FactoryDefaultChangesNothingOnDiskButMarksTheScheme) {
    // A saved scheme of the player's own.
    edit();
    ASSERT_TRUE(session.save_scheme());
    // The saved scheme must differ from the factory one, so the later equality shows that the
    // restore really changed the lists.
    ASSERT_NE(model().tracker_lines.lines, tracker_after_load());
    platform.messages.clear();
    view.calls.clear();
    mark_files("mine");
    session.restore_factory_scheme();
    EXPECT_TRUE(session.document().is_modified());
    EXPECT_EQ(tracker_bytes(), "mine");
    EXPECT_EQ(view.calls, QStringList{"show_scheme"});
    EXPECT_EQ(model().tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(model().client_lines.lines, client_after_load());
    EXPECT_TRUE(platform.messages.isEmpty());
}

// Load drops the edit, clears the modified flag and repaints the scheme, then the panel icon. It
// is recorded as an undo step of kind Load, so the dropped edit can be restored.
TEST_F(CommandsTest, LoadClearsTheModifiedFlagAndRepaints) {
    edit();
    session.load_scheme();
    EXPECT_FALSE(session.document().is_modified());
    EXPECT_EQ(view.calls, (QStringList{"show_scheme", "load_panel_icon"}));
    // The edit it threw away can be had back.
    ASSERT_NE(session.document().undo_step(), nullptr);
    EXPECT_EQ(session.document().undo_step()->kind, EditKind::Load);
}

TEST_F(CommandsTest, ReadErrorOnTrackerStillReadsClient) {
    // An empty Tracker file is reported as a read error, unlike the comment-only file below, which
    // is reported as empty. The Client file, left as SetUp saw it, adds no message.
    TempGame::write(game.resource_file(kTrackerFile), "");
    session.load_scheme();
    EXPECT_EQ(
        platform.message_texts(),
        QStringList{"(I/O Error) Unable To Read TrackerScheme.res File.\rSetting Default Color Scheme."});
    // Both lists end as the factory text carrying the items; the Client file was read normally.
    EXPECT_EQ(model().client_lines.lines.size(), factory_client_lines().size());
}

// Each fault met is told in its own message, in the order met (the Tracker file first), and the
// file is answered by the factory text.
TEST_F(CommandsTest, LoadShowsEachFaultInTheOrderMet) {
    // The files as SetUp left them, used for the side of a case that should load without fault.
    const QByteArray good_tracker = tracker_bytes();
    const QByteArray good_client = client_bytes();
    // Two header lines plus 2100 key lines make 2102 lines, past the 2002-line limit the expected
    // message names.
    QByteArray too_many_lines = "Scheme\r\n{\r\n";
    for (int i = 0; i < 2100; ++i)
        too_many_lines += "\"Key\" \"1\"\r\n";
    QStringList damaged_colour = factory_tracker_lines();
    // A colour component of 99999 is out of range; it is expected to give the generic processing
    // error, not an error naming a line.
    damaged_colour[position_of(damaged_colour, "\"BaseText\" ")] = "\"BaseText\" \"216 99999 211 255\"";
    const char* fallback = "\rSetting Default Color Scheme.";
    // Each case gives both files' contents and the messages expected, in order with Tracker first.
    // A file that loads cleanly adds no message.
    const struct {
        const char* what;
        QByteArray tracker, client;
        QStringList messages;
    } cases[] = {
        {"both files",
         "Scheme\r\n{\r\n}\r\n",
         "",
         {QString("Error In Line 1 On File TrackerScheme.res") + fallback,
          QString("(I/O Error) Unable To Read ClientScheme.res File.") + fallback}},
        {"only comments",
         "// nothing\r\n\r\n// else\r\n",
         good_client,
         {QString("TrackerScheme.res File Is Empty.") + fallback}},
        {"not a scheme",
         good_tracker,
         "<html>\r\n<body>\r\n",
         {QString("Not A Valid ClientScheme.res File Or File Damaged.") + fallback}},
        {"too many lines",
         too_many_lines,
         good_client,
         {QString(
              "Its Seems To Be a Problem Your TrackerScheme.res File, Has More Than 2002 Lines.\rA Normal "
              "File Would Have No More Than 850 Lines.") +
          fallback}},
        {"a colour out of range",
         damaged_colour.join("\r\n").toLatin1(),
         "Scheme\r\n{\r\n}\r\n",
         {QString("Unknown Processing Error On File TrackerScheme.res") + fallback,
          QString("Error In Line 1 On File ClientScheme.res") + fallback}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempGame::write(game.resource_file(kTrackerFile), c.tracker);
        TempGame::write(game.resource_file(kClientFile), c.client);
        platform.messages.clear();
        session.load_scheme();
        EXPECT_EQ(platform.message_texts(), c.messages);
        for (const auto& message : platform.messages) {
            // Every load fault is shown with only an Ok button and an empty title, unlike the
            // close and run questions.
            EXPECT_EQ(message.buttons, Platform::Buttons::Ok);
            EXPECT_EQ(message.title, "");
        }
        // Falling back to the factory text does not count as a modification.
        EXPECT_FALSE(session.document().is_modified());
    }
    // Both files answered by the factory text: the scheme Load leaves from it.
    EXPECT_EQ(model().tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(model().client_lines.lines, client_after_load());

    // The Client file still holds the empty braces from the last case. So the empty Tracker file
    // and the Client file each give a Spanish message, in that order.
    settings().language = Language::Spanish;
    TempGame::write(game.resource_file(kTrackerFile), "");
    platform.messages.clear();
    session.load_scheme();
    EXPECT_EQ(
        platform.message_texts(),
        (QStringList{"(I/O Error) Error De Lectura En Archivo TrackerScheme.res.\rSe Usara El Scheme "
                     "Predeterminado.",
                     "Error En Linea 1 En Archivo ClientScheme.res\rSe Usara El Scheme Predeterminado."}));
}

TEST_F(CommandsTest, ClosingAsksOnlyWhenModified) {
    mark_files("old");
    session.closing();
    EXPECT_TRUE(platform.messages.isEmpty());
    // An edit undone, or saved, leaves nothing to ask about.
    edit();
    session.document().undo();
    session.closing();
    EXPECT_TRUE(platform.messages.isEmpty());
    edit();
    ASSERT_TRUE(session.save_scheme());
    platform.messages.clear();
    session.closing();
    EXPECT_TRUE(platform.messages.isEmpty());

    // Each pass edits first, so the scheme is modified. No closes without writing; Yes writes both
    // files, so only Yes replaces the marker.
    const struct {
        Platform::Answer answer;
        bool written;
    } cases[] = {{Platform::Answer::No, false}, {Platform::Answer::Yes, true}};
    for (const auto& c : cases) {
        mark_files("old");
        platform.messages.clear();
        edit();
        platform.yes_no_answers.enqueue(c.answer);
        session.closing();
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, kCloseQuestion);
        EXPECT_EQ(platform.messages[0].title, "Attention !!!");
        EXPECT_EQ(platform.messages[0].buttons, Platform::Buttons::YesNo);
        EXPECT_EQ(tracker_bytes() != "old", c.written);
        EXPECT_EQ(client_bytes() != "old", c.written);
    }

    settings().language = Language::Spanish;
    platform.messages.clear();
    session.closing();
    EXPECT_EQ(platform.messages.value(0).title, QString::fromUtf8("Atención !!!"));
    EXPECT_EQ(platform.messages.value(0).text, "El Scheme Ha Sido Modificado.\rDesea Guardar Los Cambios?");
}

TEST_F(CommandsTest, ClosingAfterAFailedSaveKeepsTheEditsAndAsksAgain) {
    mark_files("old");
    edit();
    // With writes failing, the Yes answer leads to a save that fails, so closing returns false and
    // the edit stays marked modified.
    platform.writes_fail = true;
    platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    EXPECT_FALSE(session.closing());
    // The question, then why nothing could be saved (on a full disk not even the copy that a save
    // keeps first).
    ASSERT_EQ(platform.messages.size(), 2);
    EXPECT_EQ(platform.messages[0].text, kCloseQuestion);
    EXPECT_TRUE(platform.messages[1].text.startsWith("Unable To Keep A Copy Of The Scheme Files In:"));
    EXPECT_TRUE(session.document().is_modified());
    EXPECT_EQ(tracker_bytes(), "old");

    // A later close asks again; No closes without saving, a save that succeeds closes too.
    platform.messages.clear();
    platform.yes_no_answers.enqueue(Platform::Answer::No);
    // No lets the close go ahead, returning true, without any write.
    EXPECT_TRUE(session.closing());
    EXPECT_EQ(platform.message_texts(), QStringList{kCloseQuestion});
    platform.writes_fail = false;
    platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    // With writes working again, the same Yes saves the files and the close goes ahead.
    EXPECT_TRUE(session.closing());
    EXPECT_NE(tracker_bytes(), "old");
}

TEST_F(CommandsTest, ClosingAfterFactoryDefaultAsks) {
    // A factory restore alone, with no edit, is enough for the close question.
    session.restore_factory_scheme();
    session.closing();
    EXPECT_EQ(platform.message_texts(), QStringList{kCloseQuestion});
}

#ifndef Q_OS_WIN
TEST_F(CommandsTest, RunStartsTheGameTheWayLinuxPlayersDo) {
    // Steam on the path wins over the launcher script: the game starts through steam with
    // -applaunch 10 ahead of the typed words. Without Steam, hl.sh in the game folder runs with
    // the typed words alone, and an empty answer gives it none.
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
        {"quoted words",
         true,
         false,
         "-game cstrike +name \"Big Joe\"; rm -rf ~",
         "/usr/bin/steam",
         {"-applaunch", "10", "-game", "cstrike", "+name", "Big Joe;", "rm", "-rf", "~"}},
    };
    for (const auto& c : cases) {
        // Removed first, so each case alone decides whether the script exists.
        QFile::remove(hl_sh);
        if (c.launcher)
            TempGame::write(hl_sh, "#!/bin/sh\n");
        platform.executables_on_path = c.steam ? QStringList{"steam"} : QStringList{};
        platform.started.clear();
        platform.input_boxes.clear();
        platform.input_box_answers.enqueue(c.entered);
        session.run_game();
        ASSERT_EQ(platform.input_boxes.size(), 1) << c.what;
        // The box always shows prompt, title and default text in that order, whatever was typed
        // the time before.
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
    // Neither Steam nor hl.sh exists on this install, so nothing is started and one failure
    // message is shown.
    session.run_game();
    EXPECT_TRUE(platform.started.isEmpty());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.startsWith("Unable To Start The Game:\r"));

    // The start itself fails.
    platform.messages.clear();
    platform.executables_on_path = {"steam"};
    // program_starts = false makes the start itself fail, and the message then names the program
    // that was tried.
    platform.program_starts = false;
    settings().language = Language::Spanish;
    session.run_game();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(platform.messages[0].text, "No Se Pudo Iniciar El Juego:\r/usr/bin/steam");
}
#else
// On Windows hl.exe itself is started, in its own folder, with the words the player typed (split
// as a shell would, but no shell runs them); a start that fails names it.
TEST_F(CommandsTest, CancelInTheParameterBoxStartsNothingAndOkWithNothingTypedStartsTheGame) {
    platform.executables_on_path = {"steam"};
    // nullopt is a cancelled box: nothing starts and nothing is shown. An empty string is Ok with
    // nothing typed, which still starts the game.
    platform.input_box_answers.enqueue(std::nullopt);
    session.run_game();
    EXPECT_EQ(platform.input_boxes.size(), 1);
    EXPECT_TRUE(platform.started.isEmpty());
    EXPECT_TRUE(platform.messages.isEmpty());

    platform.input_box_answers.enqueue(QString());
    session.run_game();
    ASSERT_EQ(platform.started.size(), 1);
#ifdef Q_OS_WIN
    EXPECT_TRUE(platform.started[0].arguments.isEmpty());
#else
    EXPECT_EQ(platform.started[0].arguments, (QStringList{"-applaunch", "10"}));
#endif
}

TEST_F(CommandsTest, RunStartsHlExeItselfOnWindows) {
    const QString hl = QDir::toNativeSeparators(settings().game_executable);
    platform.input_box_answers.enqueue("-game cstrike +name \"Big Joe\"; del *");
    session.run_game();
    ASSERT_EQ(platform.started.size(), 1);
    EXPECT_EQ(platform.started[0].program, hl);
    EXPECT_EQ(platform.started[0].arguments,
              (QStringList{"-game", "cstrike", "+name", "Big Joe;", "del", "*"}));
    // Dropping the last six characters, the name hl.exe, leaves its folder with the trailing
    // separator; for example C:\Game\hl.exe gives C:\Game\.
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
        // A factory restore serves as the change because it marks the scheme modified without
        // touching either file.
        session.restore_factory_scheme();
        platform.yes_no_answers.enqueue(c.answer);
        session.run_game();
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, kRunQuestion);
        EXPECT_EQ(platform.messages[0].title, "Attention !!!");
        EXPECT_EQ(session.document().is_modified(), !c.saved);
        EXPECT_EQ(tracker_bytes() != "old", c.saved);
    }
    // A save that fails keeps the changes marked as unsaved, and the game still starts.
    platform.unwritable_folder = game.resource_folder();
    platform.messages.clear();
    platform.started.clear();
    session.restore_factory_scheme();
    platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    session.run_game();
    EXPECT_TRUE(session.document().is_modified());
    // Three messages: the question, then one failure message for each of the two files, as in the
    // failed-save test. The game still starts afterwards.
    EXPECT_EQ(platform.messages.size(), 3);
    EXPECT_EQ(platform.started.size(), 1);

    settings().language = Language::Spanish;
    platform.messages.clear();
    // The failed save left the scheme modified, so the question comes again, now with the Spanish
    // title and text.
    platform.yes_no_answers.enqueue(Platform::Answer::No);
    session.run_game();
    EXPECT_EQ(platform.messages.value(0).title, "Atencion !!!");
    EXPECT_EQ(platform.messages.value(0).text,
              "El Scheme Fue Modificado.\rDesea Guardar Los Cambios Antes De Ejecutar El Juego?");
}
