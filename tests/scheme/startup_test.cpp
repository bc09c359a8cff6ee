// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"
#include "support/child_process.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

namespace {

// Points the platform's program folder into a temporary game tree, so config.dat is read and
// written there.
class StartupTest : public SchemeModelTest {
protected:
    TempGame game;

    void SetUp() override {
        SchemeModelTest::SetUp();
        platform.folder = game.program_folder();
    }

    void write_config(const QByteArray& bytes) { TempGame::write(game.config_path(), bytes); }
    // A minimal scheme in each file, so the start finds both files present and writes neither.
    void write_both_scheme_files() {
        for (const QString& name : {kTrackerFile, kClientFile})
            TempGame::write(game.resource_file(name), "Scheme\r\n{\r\n}\r\n");
    }
    // Runs the two-step start the same way the program does, stopping when the first step says
    // Quit.
    SchemeSession::Start start_and_activate() {
        if (session.start() == SchemeSession::Start::Quit)
            return SchemeSession::Start::Quit;
        return session.first_activation();
    }
};

const char* kUnableToLocate = "Unable To Locate hl.exe";
const char* kMissingResource = "Missing \\cstrike\\resource\\ directory.";

} // namespace

// Both the width and the height must reach the minimum. When the size is accepted, the sorted
// installed fonts are loaded; when it is refused, one message titled "Error" names the actual
// size.
TEST_F(StartupTest, DesktopMustBeAtLeast1024x768) {
    const struct {
        QSize size;
        bool accepted;
    } cases[] = {{{1024, 768}, true}, {{1024, 767}, false}, {{1023, 768}, false}, {{800, 600}, false}};
    for (const auto& c : cases) {
        platform.messages.clear();
        platform.desktop = c.size;
        const auto result = session.start();
        EXPECT_EQ(result == SchemeSession::Start::Go, c.accepted) << c.size.width() << "x" << c.size.height();
        if (c.accepted) {
            EXPECT_TRUE(platform.messages.isEmpty());
            EXPECT_EQ(session.installed_fonts(), (QStringList{"Arial", "Tahoma", "Verdana"}));
            continue;
        }
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].title, "Error");
        EXPECT_EQ(
            platform.messages[0].text,
            QString("Your Desktop Resolution Is Too Low (%1x%2).\rYou Must Have At Least (1024x768) To Use "
                    "This Program.")
                .arg(c.size.width())
                .arg(c.size.height()));
    }
}

// The language line is trimmed and then compared exactly: "1" means Spanish, and "ru" and "pt_BR"
// must match in case. Anything else, including "2", "-1", "RU" and "pt_br", means English. An
// unchanged LF file proves that the stored path and language led to no rewrite.
TEST_F(StartupTest, StoredPathAndLanguageStartWithoutDialogOrRewrite) {
    write_both_scheme_files();
    const struct {
        QByteArray language_line;
        Language language;
    } cases[] = {{"1", Language::Spanish},       {" 1 ", Language::Spanish},
                 {"0", Language::English},       {"2", Language::English},
                 {"-1", Language::English},      {"", Language::English},
                 {"Spanish", Language::English}, {"ru", Language::Russian},
                 {" ru ", Language::Russian},    {"pt_BR", Language::BrazilianPortuguese},
                 {"RU", Language::English},      {"pt", Language::English},
                 {"pt_br", Language::English},   {"es", Language::English}};
    for (const auto& c : cases) {
        // LF line ends: a rewrite by the program would turn them into CR LF.
        const QByteArray config = game.hl_path().toUtf8() + "\n" + c.language_line + "\n";
        write_config(config);
        platform.dialog_languages.clear();
        // A fresh session on each pass, because a session reads config.dat only once at its start.
        RecordingView fresh_view;
        SchemeSession fresh(platform, fresh_view);
        fresh_view.session = &fresh;
        ASSERT_EQ(fresh.start(), SchemeSession::Start::Go);
        EXPECT_EQ(fresh.first_activation(), SchemeSession::Start::Go);
        EXPECT_EQ(fresh.settings().language, c.language) << c.language_line.constData();
        // Qt's standard texts (message-box buttons, file dialogs) follow the stored language.
        EXPECT_EQ(platform.dialog_languages, QVector<Language>{c.language});
        EXPECT_EQ(fresh.settings().game_executable, game.hl_path());
        // The resource folder is the game folder with the fixed resource suffix appended,
        // separators as the assertion shows.
        EXPECT_EQ(fresh.settings().resource_folder, game.game_folder() + "/cstrike\\resource\\");
        EXPECT_TRUE(platform.file_dialog_titles.isEmpty());
        EXPECT_EQ(TempGame::read(game.config_path()), config);
        // The rest of the start: background, Load (which repaints), then the texts.
        EXPECT_EQ(fresh_view.calls.first(), "show_background_loader");
        EXPECT_EQ(fresh_view.calls.last(), "apply_language_texts");
        EXPECT_TRUE(fresh_view.calls.contains("load_panel_icon"));
    }
}

// Line 2 is written as every build reads it: "0" and "1" as they always were, so older builds
// keep reading them; Russian and Portuguese by their codes, which older builds read as English.
TEST_F(StartupTest, EachLanguageIsStoredAsItsOwnLine) {
    const struct {
        Language language;
        QByteArray line;
    } cases[] = {{Language::English, "0"},
                 {Language::Spanish, "1"},
                 {Language::Russian, "ru"},
                 {Language::BrazilianPortuguese, "pt_BR"}};
    for (const auto& c : cases) {
        // save_settings writes the path and the language line with CR LF, and GameSettings::load
        // returns the path and sets the language again from that line.
        session.settings().game_executable = game.hl_path();
        session.settings().language = c.language;
        ASSERT_TRUE(session.save_settings());
        EXPECT_EQ(TempGame::read(game.config_path()), game.hl_path().toUtf8() + "\r\n" + c.line + "\r\n");
        GameSettings read_back;
        EXPECT_EQ(read_back.load(platform), game.hl_path());
        EXPECT_EQ(read_back.language, c.language) << c.line.constData();
    }
}

// Without config.dat, or without its language line, the editor speaks the desktop's language
// when it has it, and English otherwise; the language is then stored with the game.
TEST_F(StartupTest, FirstStartFollowsTheDesktopLanguage) {
    write_both_scheme_files();
    const struct {
        const char* locale;
        bool config_without_language;
        Language language;
        QByteArray stored;
    } cases[] = {
        {"ru_RU", false, Language::Russian, "ru"},
        {"fr_FR", false, Language::English, "0"},
        {"pt_BR", false, Language::BrazilianPortuguese, "pt_BR"},
        {"es_AR", false, Language::Spanish, "1"},
        {"C", false, Language::English, "0"},
        {"ru_UA", true, Language::Russian, "ru"},
        {"de_DE", true, Language::English, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // With config.dat gone, or holding only a path to a missing game, the game is asked for,
        // so a dialog answer is queued.
        QFile::remove(game.config_path());
        if (c.config_without_language)
            write_config((game.root() + "/Old/hl.exe\r\n").toUtf8());
        platform.desktop_locale = QString::fromLatin1(c.locale);
        platform.dialog_languages.clear();
        platform.file_dialog_languages.clear();
        platform.file_dialog_answers.enqueue(game.hl_path());
        RecordingView fresh_view;
        SchemeSession fresh(platform, fresh_view);
        fresh_view.session = &fresh;
        ASSERT_EQ(fresh.start(), SchemeSession::Start::Go);
        ASSERT_EQ(fresh.first_activation(), SchemeSession::Start::Go);
        EXPECT_EQ(fresh.settings().language, c.language);
        EXPECT_EQ(platform.dialog_languages, QVector<Language>{c.language});
        // The dialog asking for the game already speaks it.
        EXPECT_EQ(platform.file_dialog_languages, QVector<Language>{c.language});
        // The language found is stored with the chosen path in the same form that save_settings
        // uses.
        EXPECT_EQ(TempGame::read(game.config_path()), game.hl_path().toUtf8() + "\r\n" + c.stored + "\r\n");
    }
}

// The stored path points at a missing file, so the game is asked for. The language line "1" is
// kept, and config.dat is rewritten with the new path.
TEST_F(StartupTest, DeletedGameIsAskedForAndTheOldLanguageKept) {
    write_both_scheme_files();
    write_config((game.root() + "/Old/hl.exe\r\n1\r\n").toUtf8());
    platform.file_dialog_answers.enqueue(game.hl_path());
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    ASSERT_EQ(platform.file_dialog_titles, QVector<QString>{"Locate hl.exe"});
    EXPECT_TRUE(platform.file_dialog_filters[0].startsWith("hl.exe (hl.exe)|hl.exe"));
    EXPECT_EQ(session.settings().language, Language::Spanish);
    // The file dialog that asks for the game already speaks the stored language.
    EXPECT_EQ(platform.file_dialog_languages, QVector<Language>{Language::Spanish});
    EXPECT_EQ(TempGame::read(game.config_path()), game.hl_path().toUtf8() + "\r\n1\r\n");
}

// No dialog answer is queued, so the dialog ends cancelled. One message is shown, config.dat is
// left as it was, and the view is never called.
TEST_F(StartupTest, CancelledDialogEndsTheProgramAndLeavesConfigAlone) {
    write_config("/nowhere/hl.exe\r\n0\r\n");
    EXPECT_EQ(start_and_activate(), SchemeSession::Start::Quit);
    EXPECT_EQ(platform.message_texts(), QStringList{kUnableToLocate});
    EXPECT_EQ(TempGame::read(game.config_path()), "/nowhere/hl.exe\r\n0\r\n");
    EXPECT_TRUE(view.calls.isEmpty());
}

// With a stored path, the start gives up without touching config.dat and leaves resource_folder
// empty.
TEST_F(StartupTest, MissingResourceFolderEndsTheProgram) {
    QDir(game.resource_folder()).removeRecursively();
    // Stored path: config.dat is not rewritten.
    write_config(game.hl_path().toUtf8() + "\r\n0\r\n");
    EXPECT_EQ(start_and_activate(), SchemeSession::Start::Quit);
    EXPECT_EQ(platform.message_texts(), QStringList{kMissingResource});
    EXPECT_EQ(session.settings().resource_folder, "");

    // Chosen path, including a file of another name whose 6-character cut gives another folder.
    for (const QString& chosen : {game.hl_path(), game.game_folder() + "/game.exe"}) {
        QFile::remove(game.config_path());
        // The chosen file must exist for the dialog answer to be accepted; "MZ" is enough content.
        TempGame::write(chosen, "MZ");
        platform.messages.clear();
        platform.file_dialog_answers.enqueue(chosen);
        RecordingView fresh_view;
        SchemeSession fresh(platform, fresh_view);
        ASSERT_EQ(fresh.start(), SchemeSession::Start::Go);
        // With a chosen path, start still says Go, but first_activation ends the program, and
        // config.dat is never created.
        EXPECT_EQ(fresh.first_activation(), SchemeSession::Start::Quit) << chosen.toStdString();
        EXPECT_EQ(platform.message_texts(), QStringList{kMissingResource});
        EXPECT_FALSE(QFile::exists(game.config_path()));
    }
}

// The stored language already applies to the messages shown before the game is found.
TEST_F(StartupTest, SpanishExitMessages) {
    write_config("/nowhere/hl.exe\r\n1\r\n");
    EXPECT_EQ(start_and_activate(), SchemeSession::Start::Quit);
    EXPECT_EQ(platform.message_texts(), QStringList{"No Se Encontro hl.exe"});
}

TEST_F(StartupTest, OnlyTheMissingSchemeFileIsWrittenFromTheFactoryLines) {
    // The existing Tracker file must stay byte for byte, comment included.
    const QByteArray tracker = "// mine\r\nScheme\r\n{\r\n}\r\n";
    TempGame::write(game.resource_file(kTrackerFile), tracker);
    write_config(game.hl_path().toUtf8() + "\r\n0\r\n");
    platform.date = "01/02/2026";
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);

    EXPECT_EQ(TempGame::read(game.resource_file(kTrackerFile)), tracker);
    QByteArray expected = "// Created With Paletrix 3.0 01/02/2026\r\n// Developed By Orvellan\r\n\r\n";
    // The factory Client text after its parse: WindowBG follows the command menu background.
    for (const QString& line : scheme_file_lines(client_after_load(), "x").mid(3))
        expected += line.toLatin1() + "\r\n";
    EXPECT_EQ(TempGame::read(game.resource_file(kClientFile)), expected);
}

// Scheme files are looked up without regard to case: files named in another case count as present,
// and no second copy is written.
TEST_F(StartupTest, SchemeFilesOfOtherCaseAreNotWrittenAgain) {
    TempGame::write(game.resource_folder() + "/trackerscheme.res", "Scheme\r\n{\r\n}\r\n");
    TempGame::write(game.resource_folder() + "/CLIENTSCHEME.RES", "Scheme\r\n{\r\n}\r\n");
    write_config(game.hl_path().toUtf8() + "\r\n0\r\n");
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    EXPECT_EQ(QDir(game.resource_folder()).entryList(QDir::Files),
              (QStringList{"CLIENTSCHEME.RES", "trackerscheme.res"}));
    EXPECT_EQ(TempGame::read(game.resource_folder() + "/trackerscheme.res"), "Scheme\r\n{\r\n}\r\n");
}

TEST_F(StartupTest, UnwritableSchemeFolderIsReportedAndTheEditorStillStarts) {
    write_config(game.hl_path().toUtf8() + "\r\n0\r\n");
    // Every write fails, so the start reports both files it could not write and then goes on.
    platform.writes_fail = true;
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    const QStringList messages = platform.message_texts();
    ASSERT_GE(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith("Unable To Write TrackerScheme.res File:\r"));
    EXPECT_TRUE(messages[1].startsWith("Unable To Write ClientScheme.res File:\r"));
    EXPECT_FALSE(QFile::exists(game.resource_file(kTrackerFile)));
    // Load then reports the missing files and falls back to the factory scheme.
    EXPECT_TRUE(messages.contains(
        "(I/O Error) Unable To Read TrackerScheme.res File.\rSetting Default Color Scheme."));
    EXPECT_EQ(session.model().tracker_lines.lines, tracker_after_load());
}

// Each damaged form of config.dat leads to exactly one dialog asking for the game, and the answer
// is taken.
TEST_F(StartupTest, DamagedConfigFilesAskForTheGameAgain) {
    write_both_scheme_files();
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 37);
    const struct {
        const char* what;
        QByteArray bytes;
        bool folder;
    } cases[] = {
        {"empty", "", false},
        {"binary", binary, false},
        {"100 KB first line", QByteArray(100 * 1024, 'a') + "\r\n1\r\n", false},
        {"a folder named config.dat", "", true},
    };
    for (const auto& c : cases) {
        // Both removals run because the previous case may have left either a folder or a file at
        // that path.
        QDir(game.config_path()).removeRecursively();
        QFile::remove(game.config_path());
        if (c.folder)
            QDir().mkpath(game.config_path());
        else
            write_config(c.bytes);
        platform.file_dialog_titles.clear();
        platform.file_dialog_answers.enqueue(game.hl_path());
        RecordingView fresh_view;
        SchemeSession fresh(platform, fresh_view);
        ASSERT_EQ(fresh.start(), SchemeSession::Start::Go) << c.what;
        EXPECT_EQ(fresh.first_activation(), SchemeSession::Start::Go) << c.what;
        EXPECT_EQ(platform.file_dialog_titles.size(), 1) << c.what;
        EXPECT_EQ(fresh.settings().game_executable, game.hl_path()) << c.what;
    }
}

TEST_F(StartupTest, ConfigOnAFullDiskKeepsTheOldFile) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write (a locked or read-only target) is tested instead";
#else
    write_config("old config\r\n");
    // Runs in a child process so the file-size limit does not affect the test process. The child
    // returns 1 only if save reports success.
    const int result = run_in_child([&] {
        limit_file_size(10);
        return session.settings().save(platform, game.hl_path()) ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "the short write was reported as success";
    // The failed save leaves the old config.dat unchanged, and no other file, hidden or not, stays
    // in the program folder.
    EXPECT_EQ(TempGame::read(game.config_path()), "old config\r\n");
    EXPECT_EQ(QDir(game.program_folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"config.dat"});
#endif
}

// A FIFO named like a file the start reads is an unreadable file, at once: a scheme file falls back
// to the factory scheme with its message, config.dat asks for the game again.
TEST_F(StartupTest, FifosAtGameFilesReadAsUnreadableWithoutBlocking) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no FIFOs in the file system; device names Windows reserves (CON, NUL) are tested instead";
#else
    const struct {
        const char* name;
        QString path;
        // The tests pass an empty expected_message to show that the game is asked for again.
        const char* expected_message; // empty: the game is asked for again instead
    } cases[] = {
        {"TrackerScheme.res", game.resource_file(kTrackerFile),
         "(I/O Error) Unable To Read TrackerScheme.res File.\rSetting Default Color Scheme."},
        {"ClientScheme.res", game.resource_file(kClientFile),
         "(I/O Error) Unable To Read ClientScheme.res File.\rSetting Default Color Scheme."},
        {"config.dat", game.config_path(), ""},
    };
    for (const auto& c : cases) {
        write_both_scheme_files();
        write_config(game.hl_path().toUtf8() + "\r\n0\r\n");
        QFile::remove(c.path);
        // A FIFO with no writer; a blocking open or read would hang the start, and the child's
        // time limit catches that.
        ASSERT_EQ(mkfifo(QFile::encodeName(c.path).constData(), 0600), 0) << c.name;
        platform.file_dialog_answers.enqueue(game.hl_path());
        // The whole start runs in a child process, with 10000 given as the limit; a child that
        // runs past it returns kChildTimedOut.
        const int result = run_in_child(
            [&] {
                const bool started = start_and_activate() == SchemeSession::Start::Go;
                const bool as_expected =
                    *c.expected_message ? platform.message_texts().contains(c.expected_message)
                                        : platform.file_dialog_titles == QVector<QString>{"Locate hl.exe"};
                if (!as_expected)
                    fprintf(stderr, "%s: messages: %s\n", c.name,
                            qPrintable(platform.message_texts().join(" | ")));
                // Bit 1 means the start did not reach Go, and bit 2 means the expected message or
                // dialog did not happen; 0 means both held.
                return (started ? 0 : 1) | (as_expected ? 0 : 2);
            },
            10000);
        EXPECT_EQ(result, 0) << c.name << (result == kChildTimedOut ? ": the start blocked" : "");
        // The scheme-file cases never use the queued answer, so it is dropped before the next
        // case.
        platform.file_dialog_answers.clear();
        QFile::remove(c.path);
    }
#endif
}

// The path is held as UTF-8 in config.dat, so accented letters read back unchanged together with
// the language.
TEST_F(StartupTest, ConfigRoundTripsANonAsciiPath) {
    const QString path = QString::fromUtf8("/home/josé/Juegos/Ñandú/Half-Life/hl.exe");
    GameSettings settings;
    settings.language = Language::Spanish;
    ASSERT_TRUE(settings.save(platform, path));
    GameSettings read_back;
    EXPECT_EQ(read_back.load(platform), path);
    EXPECT_EQ(read_back.language, Language::Spanish);
}

// A second activation calls no more of the view and does not read config.dat again, so the
// rewritten file has no effect.
TEST_F(StartupTest, ActivatingAgainChangesNothing) {
    write_both_scheme_files();
    write_config(game.hl_path().toUtf8() + "\r\n0\r\n");
    ASSERT_EQ(start_and_activate(), SchemeSession::Start::Go);
    const QStringList calls = view.calls;
    TempGame::write(game.config_path(), "/elsewhere/hl.exe\r\n1\r\n");
    EXPECT_EQ(session.first_activation(), SchemeSession::Start::Go);
    EXPECT_EQ(view.calls, calls);
    EXPECT_EQ(session.settings().game_executable, game.hl_path());
}
