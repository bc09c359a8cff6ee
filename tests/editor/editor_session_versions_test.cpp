// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native_path.h"
#include "scheme/catalogue.h"
#include "session_fixture.h"
#include "support/child_process.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

// The versions the session keeps of the game's scheme files: at each save, at a restore, and what
// it notices at start when something else changed the files.

namespace {

const char* kNotice = "The Scheme Files Of The Game Were Changed Outside Paletrix (A Game Update?).\r"
                      "Do You Want To Open The History To Restore A Saved Scheme?";
const char* kRestoreQuestion =
    "The Scheme Has Been Modified.\rDo You Want To Save Changes Before Restoring The Version?";

QByteArray file_bytes(const QStringList& lines) {
    return lines.join("\r\n").toLatin1() + "\r\n";
}

// The player's own files: what the catalogue does not know (comments, another font, a key a mod
// added) around its own items, whose first colour is 10 20 30.
QByteArray players_tracker() {
    QStringList lines = factory_tracker_lines();
    lines.insert(0, "// my very own scheme");
    const qsizetype fonts = lines.indexOf("Fonts");
    EXPECT_GT(fonts, 0);
    lines.insert(fonts + 2,
                 "\"MyModFont\"\r\n{\r\n\"1\"\r\n{\r\n\"name\" \"Arial\" // a mod's font\r\n}\r\n}");
    return file_bytes(lines);
}
QByteArray players_client() {
    QStringList lines = factory_client_lines();
    lines.insert(0, "// tuned by hand, keep!");
    return file_bytes(lines);
}

class VersionsSessionTest : public SessionTest {
protected:
    TempGame game;

    void SetUp() override {
        SessionTest::SetUp();
        platform.folder = game.program_folder();
        platform.clock = QDateTime(QDate(2026, 3, 1), QTime(9, 0, 0));
        TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n0\r\n");
        TempGame::write(game.resource_file(kTrackerFile), players_tracker());
        TempGame::write(game.resource_file(kClientFile), players_client());
        ASSERT_EQ(session.start(), EditorSession::Start::Go);
        ASSERT_EQ(session.first_activation(), EditorSession::Start::Go);
        ASSERT_TRUE(platform.messages.isEmpty()) << platform.message_texts().join(" | ").toStdString();
        view.calls.clear();
    }

    SchemeFilePair on_disk() const {
        return {TempGame::read(game.resource_file(kTrackerFile)),
                TempGame::read(game.resource_file(kClientFile))};
    }
    QList<SchemeVersion> versions() { return session.context().scheme_versions().list(); }
    // The first colour item set to `red` 2 3.
    void edit_to(int red) {
        const ColorItem& item = model().color_items[0];
        session.document().change_color(0, red, 2, 3, 255,
                                        EditStep(EditKind::Color, item.name, item.in_tracker));
    }
    void save_at_next_second() {
        platform.advance_clock(1);
        platform.messages.clear();
        ASSERT_TRUE(session.save_scheme()) << platform.message_texts().join(" | ").toStdString();
    }
};

} // namespace

TEST_F(VersionsSessionTest, TheFirstSaveKeepsThePlayersPairAndTheSavedOne) {
    edit_to(1);
    save_at_next_second();
    const QList<SchemeVersion> kept = versions();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_TRUE(kept[1].original);
    EXPECT_EQ(kept[1].files, (SchemeFilePair{players_tracker(), players_client()}));
    EXPECT_FALSE(kept[0].original);
    EXPECT_EQ(kept[0].files, on_disk());
    EXPECT_NE(on_disk().tracker, players_tracker());
}

TEST_F(VersionsSessionTest, EachSaveWithAChangeKeepsOneVersionAndASaveWithoutNone) {
    for (int red = 1; red <= 3; ++red) {
        edit_to(red);
        save_at_next_second();
    }
    ASSERT_EQ(versions().size(), 4); // three saves and the original
    save_at_next_second();
    session.load_scheme();
    save_at_next_second();
    const QList<SchemeVersion> kept = versions();
    ASSERT_EQ(kept.size(), 4);
    EXPECT_EQ(kept[0].files, on_disk());
    EXPECT_TRUE(kept[3].original);
}

// A game update put the game's own files back: the next start says so once, offers the History
// window, and the last saved pair is one restore away.
TEST_F(VersionsSessionTest, FilesPutBackBySomethingElseAreNoticedAtStartAndTheLastSavedPairRestores) {
    edit_to(7);
    save_at_next_second();
    const SchemeFilePair saved = on_disk();
    const QString saved_version = versions().first().folder;
    const QByteArray updated_tracker = file_bytes(factory_tracker_lines());
    const QByteArray updated_client = file_bytes(factory_client_lines());
    TempGame::write(game.resource_file(kTrackerFile), updated_tracker);
    TempGame::write(game.resource_file(kClientFile), updated_client);

    ScriptedPlatform next_platform;
    next_platform.folder = game.program_folder();
    next_platform.clock = platform.clock->addSecs(3600);
    next_platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    RecordingView next_view;
    EditorSession next_start(next_platform, next_view);
    next_view.session = &next_start;
    ASSERT_EQ(next_start.start(), EditorSession::Start::Go);
    ASSERT_EQ(next_start.first_activation(), EditorSession::Start::Go);
    ASSERT_EQ(next_platform.messages.size(), 1);
    EXPECT_EQ(next_platform.messages[0].text, kNotice);
    EXPECT_EQ(next_platform.messages[0].buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(next_platform.messages[0].title, "History");
    EXPECT_TRUE(next_view.calls.contains("show_history"));
    // Nothing was written without the player's word; the same files are not noticed twice.
    EXPECT_EQ(on_disk(), (SchemeFilePair{updated_tracker, updated_client}));
    next_start.load_scheme();
    EXPECT_EQ(next_platform.messages.size(), 1);

    ASSERT_TRUE(next_start.restore_version(saved_version));
    EXPECT_EQ(on_disk(), saved);
    EXPECT_EQ(next_start.document().model().color_items[0].red, 7);
    // The updated pair is a version now, and files Paletrix restored are no news.
    EXPECT_FALSE(next_start.context().scheme_versions().find({updated_tracker, updated_client}).isEmpty());
    next_start.load_scheme();
    EXPECT_EQ(next_platform.messages.size(), 1);
    // A game without versions has nothing to notice.
    EXPECT_EQ(platform.message_texts().filter("Outside Paletrix").size(), 0);
}

TEST_F(VersionsSessionTest, RestorePutsBackTheVersionsBytesKeepsTheReplacedPairAndLoadsIt) {
    edit_to(9);
    save_at_next_second();
    const QString original = versions().last().folder;
    // Changed by hand since: a pair no version holds.
    const QByteArray by_hand = file_bytes(factory_tracker_lines());
    TempGame::write(game.resource_file(kTrackerFile), by_hand);
    const SchemeFilePair replaced = on_disk();
    platform.advance_clock(1);
    platform.messages.clear();
    view.calls.clear();

    ASSERT_TRUE(session.restore_version(original));
    // The player's bytes, what the editor does not know included: never parsed and written again.
    EXPECT_EQ(on_disk(), (SchemeFilePair{players_tracker(), players_client()}));
    EXPECT_TRUE(on_disk().tracker->contains("MyModFont"));
    EXPECT_FALSE(session.context().scheme_versions().find(replaced).isEmpty());
    EXPECT_EQ(versions().size(), 3);
    // The editor shows the restored scheme as Load does: one undo step, nothing unsaved.
    EXPECT_TRUE(view.calls.contains("show_scheme"));
    EXPECT_NE(model().color_items[0].red, 9);
    EXPECT_FALSE(session.document().is_modified());
    ASSERT_NE(session.document().undo_step(), nullptr);
    EXPECT_EQ(session.document().undo_step()->kind, EditKind::Load);
    EXPECT_TRUE(platform.messages.isEmpty()) << platform.message_texts().join(" | ").toStdString();

    // The restore itself can be taken back from the history: the pair it replaced restores.
    const QString replaced_version = session.context().scheme_versions().find(replaced);
    ASSERT_TRUE(session.restore_version(replaced_version));
    EXPECT_EQ(on_disk(), replaced);
}

TEST_F(VersionsSessionTest, UnsavedChangesAreOfferedForSavingBeforeARestore) {
    edit_to(5);
    save_at_next_second();
    const QString saved_version = versions().first().folder;
    const QString original = versions().last().folder;

    // Yes, but the save fails: nothing is restored and the changes stay.
    edit_to(6);
    platform.messages.clear();
    platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    platform.unwritable_folder = game.resource_folder();
    EXPECT_FALSE(session.restore_version(original));
    ASSERT_GE(platform.messages.size(), 2);
    EXPECT_EQ(platform.messages[0].text, kRestoreQuestion);
    EXPECT_EQ(platform.messages[0].title, "Attention !!!");
    EXPECT_TRUE(session.document().is_modified());
    EXPECT_EQ(on_disk(), session.context().scheme_versions().files_of(saved_version));

    // No: the changes are left in the editor's history and the version comes back.
    platform.unwritable_folder.clear();
    platform.messages.clear();
    platform.yes_no_answers.enqueue(Platform::Answer::No);
    ASSERT_TRUE(session.restore_version(original));
    EXPECT_EQ(platform.message_texts(), QStringList{kRestoreQuestion});
    EXPECT_EQ(on_disk(), (SchemeFilePair{players_tracker(), players_client()}));
    session.document().undo();
    EXPECT_EQ(model().color_items[0].red, 6);
}

TEST_F(VersionsSessionTest, AVersionThatNoLongerReadsIsNotRestored) {
    edit_to(5);
    save_at_next_second();
    const QString saved_version = versions().first().folder;
    const SchemeFilePair before = on_disk();
    const struct {
        const char* what;
        std::optional<QByteArray> client; // nothing: the file removed
        const char* fault;
    } cases[] = {
        {"a file removed", std::nullopt, "(I/O Error) Unable To Read ClientScheme.res File."},
        // An empty file is an unreadable one to the scheme reader: it has not even a first line.
        {"a 0-byte file", QByteArray(), "(I/O Error) Unable To Read ClientScheme.res File."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(saved_version + "/ClientScheme.res");
        if (c.client)
            TempGame::write(saved_version + "/ClientScheme.res", *c.client);
        platform.messages.clear();
        EXPECT_FALSE(session.restore_version(saved_version));
        EXPECT_EQ(
            platform.message_texts(),
            QStringList{QString("Unable To Restore This Version:\r%1\rNothing Was Changed.").arg(c.fault)});
        EXPECT_EQ(on_disk(), before);
    }
}

TEST_F(VersionsSessionTest, AReadOnlyDataFolderReplacesNothingAndSaysWhy) {
    edit_to(4);
    const SchemeFilePair before = on_disk();
    platform.unwritable_folder = game.program_folder();
    EXPECT_FALSE(session.save_scheme());
    EXPECT_TRUE(session.document().is_modified());
    EXPECT_EQ(on_disk(), before);
    const QString folder = QDir::toNativeSeparators(session.context().scheme_versions().folder());
    EXPECT_EQ(
        platform.message_texts(),
        QStringList{"Unable To Keep A Copy Of The Scheme Files In:\r" + folder +
                    "\rThe Data Folder May Be Read-Only Or Full.\rThe Files Of The Game Were Not Changed."});

    settings().language = Language::Spanish;
    platform.messages.clear();
    EXPECT_FALSE(session.save_scheme());
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].text.contains(folder));
    EXPECT_FALSE(platform.messages[0].text.startsWith("Unable To Keep"));
    EXPECT_EQ(on_disk(), before);
}

TEST_F(VersionsSessionTest, AGameFileThatCannotBeReadIsNotReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << "FIFOs are POSIX only";
#else
    edit_to(4);
    const QString tracker = game.resource_file(kTrackerFile);
    QFile::remove(tracker);
    ASSERT_EQ(mkfifo(QFile::encodeName(tracker).constData(), 0600), 0);
    EXPECT_FALSE(session.save_scheme());
    EXPECT_EQ(platform.message_texts(),
              QStringList{"Unable To Read TrackerScheme.res To Keep A Copy Of It:\r" + native_path(tracker) +
                          "\rThe Files Of The Game Were Not Changed."});
    EXPECT_FALSE(QFileInfo(tracker).isFile());
    EXPECT_EQ(TempGame::read(game.resource_file(kClientFile)), players_client());
#endif
}

// Two windows of the program on one game, both saving within one second: each pair is a version.
TEST_F(VersionsSessionTest, TwoWindowsSavingInTheSameSecondKeepBothPairs) {
    RecordingView second_view;
    EditorSession second_window(platform, second_view);
    second_view.session = &second_window;
    ASSERT_EQ(second_window.start(), EditorSession::Start::Go);
    ASSERT_EQ(second_window.first_activation(), EditorSession::Start::Go);

    edit_to(1);
    ASSERT_TRUE(session.save_scheme());
    const SchemeFilePair first = on_disk();
    const ColorItem& item = second_window.document().model().color_items[0];
    second_window.document().change_color(0, 50, 2, 3, 255,
                                          EditStep(EditKind::Color, item.name, item.in_tracker));
    ASSERT_TRUE(second_window.save_scheme());
    const QList<SchemeVersion> kept = versions();
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept[0].files, on_disk());
    EXPECT_EQ(kept[1].files, first);
    EXPECT_TRUE(kept[2].original);
    EXPECT_EQ(QFileInfo(kept[0].folder).fileName(), "2026-03-01 09-00-00 (3)");
    EXPECT_EQ(QFileInfo(kept[1].folder).fileName(), "2026-03-01 09-00-00 (2)");
}

// The one song backup earlier builds kept for every game belongs to the game config.dat names when
// this build first starts.
TEST_F(SessionTest, TheSharedSongBackupMovesToTheConfiguredGameAtStart) {
    TempGame game;
    platform.folder = game.program_folder();
    TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n0\r\n");
    TempGame::write(game.program_folder() + "/music_backup.mp3", "the game's own song");
    ASSERT_EQ(session.start(), EditorSession::Start::Go);
    ASSERT_EQ(session.first_activation(), EditorSession::Start::Go);
    EXPECT_FALSE(QFile::exists(game.program_folder() + "/music_backup.mp3"));
    EXPECT_EQ(TempGame::read(session.context().scheme_versions().folder() + "/music_backup.mp3"),
              "the game's own song");
    EXPECT_TRUE(platform.messages.isEmpty()) << platform.message_texts().join(" | ").toStdString();
}
