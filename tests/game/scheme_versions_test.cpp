// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/scheme_versions.h"
#include "game/song_backup.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The versions store on its own: where versions lie, which are kept, and how it fails.

namespace {

// Builds a pair with both files present, tracker first and client second, so a test can name a
// version by its two contents in one call.
SchemeFilePair pair_of(const QByteArray& tracker, const QByteArray& client) {
    return {tracker, client};
}

// Each test gets a fresh game and a scripted platform with a fixed clock, so folder names and kept
// times can be predicted.
class VersionsTest : public ::testing::Test {
protected:
    TempGame game;
    ScriptedPlatform platform;

    void SetUp() override {
        platform.folder = game.program_folder();
        // Version folders are named from this clock to the second, so every later advance_clock
        // call shifts the next folder name by that many seconds.
        platform.clock = QDateTime(QDate(2026, 1, 31), QTime(18, 5, 9));
    }
    // Makes a new store on each call, so a test can check what another store over the same game
    // folder sees on disk.
    SchemeVersions versions() { return SchemeVersions(platform, game.game_folder()); }
    QStringList version_folders() {
        // Returns folder names only, sorted by name, so tests can compare what lies on disk before
        // and after a keep.
        return QDir(versions().folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

TEST_F(VersionsTest, APairIsKeptOnceAndTheFirstIsTheOriginal) {
    SchemeVersions store = versions();
    // The store's folder lies under versions in the program folder and is named from the last part
    // of the game folder followed by a hyphen.
    EXPECT_TRUE(store.folder().startsWith(game.program_folder() + "/versions/Half-Life-"));
    EXPECT_FALSE(store.any());

    // The first keep makes a folder named from the clock's time and writes the tracker bytes as
    // TrackerScheme.res and the client bytes as ClientScheme.res.
    const SchemeVersions::Kept first = store.keep(pair_of("mine T", "mine C"));
    ASSERT_TRUE(first.ok);
    EXPECT_TRUE(first.made);
    EXPECT_EQ(first.folder, store.folder() + "/2026-01-31 18-05-09");
    EXPECT_EQ(TempGame::read(first.folder + "/TrackerScheme.res"), "mine T");
    EXPECT_EQ(TempGame::read(first.folder + "/ClientScheme.res"), "mine C");

    // The same bytes again: nothing new.
    platform.advance_clock(5);
    // Although the clock has moved on, identical bytes match a kept version, so the existing
    // folder comes back with made false.
    const SchemeVersions::Kept again = store.keep(pair_of("mine T", "mine C"));
    EXPECT_TRUE(again.ok);
    EXPECT_FALSE(again.made);
    EXPECT_EQ(again.folder, first.folder);

    platform.advance_clock(5);
    ASSERT_TRUE(store.keep(pair_of("saved T", "saved C")).made);
    // An empty pair (no files on disk) has nothing to keep.
    const SchemeVersions::Kept empty = store.keep({});
    EXPECT_TRUE(empty.ok);
    EXPECT_FALSE(empty.made);

    const QList<SchemeVersion> listed = store.list();
    // There are two versions, not three, because the repeat and the empty pair made none; the list
    // is newest first, and only the oldest is flagged original.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].files, pair_of("saved T", "saved C"));
    EXPECT_FALSE(listed[0].original);
    // The kept time is the clock at the keep: the start plus two advances of five seconds, so
    // 18:05:09 becomes 18:05:19.
    EXPECT_EQ(listed[0].kept_at, QDateTime(QDate(2026, 1, 31), QTime(18, 5, 19)));
    EXPECT_EQ(listed[1].files, pair_of("mine T", "mine C"));
    EXPECT_TRUE(listed[1].original);
    EXPECT_EQ(store.find(pair_of("mine T", "mine C")), first.folder);
    // find needs both files to match; a pair that matches only the tracker file finds nothing and
    // returns an empty string.
    EXPECT_TRUE(store.find(pair_of("mine T", "other")).isEmpty());
}

// Two windows of the program on one game, saving in the same second: two versions, neither
// written over the other; the list keeps the order they were made in.
TEST_F(VersionsTest, VersionsOfTheSameSecondTakeFoldersOfTheirOwn) {
    // Two stores over one game folder stand for two windows; the clock never moves, so all eleven
    // keeps fall in the same second.
    SchemeVersions first_window = versions();
    SchemeVersions second_window = versions();
    ASSERT_TRUE(first_window.keep(pair_of("a", "a")).made);
    ASSERT_TRUE(second_window.keep(pair_of("b", "b")).made);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(first_window.keep(pair_of("c", QByteArray::number(i))).made);
    // The second folder of a second gets " (2)" appended and the eleventh gets " (11)", so no keep
    // writes into another's folder.
    EXPECT_TRUE(version_folders().contains("2026-01-31 18-05-09 (2)"));
    EXPECT_TRUE(version_folders().contains("2026-01-31 18-05-09 (11)"));
    // Sorted by name, "(11)" would come before "(2)", yet the list still gives creation order,
    // newest first: the last "c" pair first and the first window's "a" pair last.
    const QList<SchemeVersion> listed = second_window.list();
    ASSERT_EQ(listed.size(), 11);
    EXPECT_EQ(listed.first().files, pair_of("c", "8"));
    EXPECT_EQ(listed[9].files, pair_of("b", "b"));
    EXPECT_EQ(listed[10].files, pair_of("a", "a"));
}

TEST_F(VersionsTest, TheOriginalAndTheNewestFiftyAreKept) {
    SchemeVersions store = versions();
    // These are kKeptVersions plus ten keeps a minute apart, each with a different client file, so
    // every one is made.
    for (int i = 0; i < SchemeVersions::kKeptVersions + 10; ++i) {
        platform.advance_clock(60);
        ASSERT_TRUE(store.keep(pair_of("T", QByteArray::number(i))).made);
    }
    const QList<SchemeVersion> listed = store.list();
    // The newest kKeptVersions are clients 10 up to kKeptVersions plus 9; clients 1 to 9 are
    // dropped, and the original 0 stays, which makes kKeptVersions plus one in all.
    ASSERT_EQ(listed.size(), SchemeVersions::kKeptVersions + 1);
    EXPECT_EQ(listed.first().files.client, QByteArray::number(SchemeVersions::kKeptVersions + 9));
    // Index kKeptVersions minus one holds the oldest of the newest kept, client 10, and the
    // original follows it at the end.
    EXPECT_EQ(listed[SchemeVersions::kKeptVersions - 1].files.client, QByteArray("10"));
    EXPECT_TRUE(listed.last().original);
    EXPECT_EQ(listed.last().files.client, QByteArray("0"));
}

TEST_F(VersionsTest, AnUnwritableDataFolderKeepsNothingAndLeavesNothing) {
    SchemeVersions store = versions();
    ASSERT_TRUE(store.keep(pair_of("first", "first")).ok);
    const QStringList before = version_folders();
    // Two places are made unwritable in turn, the program folder and the game's own folder inside
    // it; each failed keep must return ok false and an empty folder, and leave the listing as it
    // was.
    const struct {
        const char* what;
        QString unwritable;
    } cases[] = {
        {"the data folder", game.program_folder()},
        {"the game's folder of versions", store.folder()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.unwritable_folder = c.unwritable;
        // Advancing the clock gives each attempt a new folder name, so anything left behind would
        // show up in the comparison.
        platform.advance_clock(1);
        const SchemeVersions::Kept kept = store.keep(pair_of("next", "next"));
        EXPECT_FALSE(kept.ok);
        EXPECT_TRUE(kept.folder.isEmpty());
        EXPECT_EQ(version_folders(), before);
    }
    // A game never kept before, in a read-only data folder: no folder of it is left either.
    platform.unwritable_folder = game.program_folder();
    TempGame other;
    SchemeVersions other_store(platform, other.game_folder());
    EXPECT_FALSE(other_store.keep(pair_of("x", "x")).ok);
    EXPECT_FALSE(QFileInfo::exists(other_store.folder()));
}

TEST_F(VersionsTest, AFileMissingOnDiskIsKeptMissingAndAZeroByteFileEmpty) {
    SchemeVersions store = versions();
    // std::nullopt stands for a file missing on disk and is kept as missing; an empty QByteArray
    // is a zero-byte file and is kept as such, so these two pairs are different versions.
    ASSERT_TRUE(store.keep({QByteArray("T"), std::nullopt}).made);
    platform.advance_clock(1);
    ASSERT_TRUE(store.keep({QByteArray(""), QByteArray("C")}).made);
    const QList<SchemeVersion> listed = store.list();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].files, (SchemeFilePair{QByteArray(""), QByteArray("C")}));
    EXPECT_EQ(listed[1].files, (SchemeFilePair{QByteArray("T"), std::nullopt}));
    // A file removed by hand reads as missing.
    QFile::remove(listed[0].folder + "/ClientScheme.res");
    EXPECT_EQ(store.list()[0].files, (SchemeFilePair{QByteArray(""), std::nullopt}));
}

// Every spelling of one game's path names one folder: a game path with letters beyond ASCII, one
// with "." and ".." and a closing separator, and on Windows one in another letter case.
TEST_F(VersionsTest, OneGameHasOneFolderHoweverItsPathIsSpelt) {
    QTemporaryDir root;
    const QString game_folder = root.path() + QString::fromUtf8("/Игры/Half-Life ñ");
    ASSERT_TRUE(QDir().mkpath(game_folder));
    SchemeVersions store(platform, game_folder);
    // The last part of the path, with its letters beyond ASCII and its space, appears unchanged in
    // the folder name.
    EXPECT_TRUE(store.folder().contains(QString::fromUtf8("/versions/Half-Life ñ-")));
    ASSERT_TRUE(store.keep(pair_of("T", "C")).made);

    // The "x/.." detour names no folder that exists, yet this spelling must still lead to the same
    // store folder and find the kept pair.
    QStringList spellings{root.path() + QString::fromUtf8("/Игры/./x/../Half-Life ñ/")};
#ifdef Q_OS_WIN
    spellings << game_folder.toUpper() << game_folder.toLower();
#endif
    for (const QString& spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        const SchemeVersions same(platform, spelling);
        EXPECT_EQ(same.folder(), store.folder());
        EXPECT_FALSE(same.find(pair_of("T", "C")).isEmpty());
    }
    // Only one folder exists under versions: no spelling created another, and the fixture's own
    // game kept nothing in this test.
    EXPECT_EQ(QDir(game.program_folder() + "/versions").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
              1);
    // Another game: another folder.
    EXPECT_NE(versions().folder(), store.folder());
}

TEST_F(VersionsTest, TwoGamesKeepTwoSongBackups) {
    TempGame other;
    const QString first_song = game.game_folder() + "/cstrike/media/gamestartup.mp3";
    const QString second_song = other.game_folder() + "/cstrike/media/gamestartup.mp3";
    TempGame::write(first_song, "first game's song");
    TempGame::write(second_song, "second game's song");

    ASSERT_TRUE(keep_song_backup(platform, game.hl_path(), first_song));
    ASSERT_TRUE(keep_song_backup(platform, other.hl_path(), second_song));
    const QString first_backup = song_backup_path(platform, game.hl_path());
    const QString second_backup = song_backup_path(platform, other.hl_path());
    EXPECT_NE(first_backup, second_backup);
    // The backup lies in the game's versions folder as music_backup.mp3, which is why two games
    // get two backups.
    EXPECT_EQ(first_backup, versions().folder() + "/music_backup.mp3");
    EXPECT_EQ(TempGame::read(first_backup), "first game's song");
    EXPECT_EQ(TempGame::read(second_backup), "second game's song");
    // Once made, a backup stays the game's own song.
    TempGame::write(first_song, "the player's song");
    // The second call returns true even though the song has changed, and it leaves the first
    // backup untouched.
    ASSERT_TRUE(keep_song_backup(platform, game.hl_path(), first_song));
    EXPECT_EQ(TempGame::read(first_backup), "first game's song");
    // The song backup is no version.
    EXPECT_FALSE(versions().any());
}

TEST_F(VersionsTest, TheSharedSongBackupOfEarlierBuildsMovesToTheConfiguredGame) {
    TempGame other;
    const QString shared = game.program_folder() + "/music_backup.mp3";
    TempGame::write(shared, "the old backup");
    // A backup lying directly in the program folder is moved into the game passed in, so the
    // shared file no longer exists.
    ASSERT_TRUE(adopt_shared_song_backup(platform, game.hl_path()));
    EXPECT_FALSE(QFile::exists(shared));
    EXPECT_EQ(TempGame::read(song_backup_path(platform, game.hl_path())), "the old backup");
    // It went to that game only.
    ASSERT_TRUE(adopt_shared_song_backup(platform, other.hl_path()));
    EXPECT_FALSE(QFile::exists(song_backup_path(platform, other.hl_path())));

    // Moving into a read-only data folder fails and leaves the old backup where it was.
    TempGame::write(shared, "another old backup");
    // Only the versions folder is read-only here, so the move fails, returns false, and the shared
    // file keeps its bytes.
    platform.unwritable_folder = game.program_folder() + "/versions";
    EXPECT_FALSE(adopt_shared_song_backup(platform, other.hl_path()));
    EXPECT_EQ(TempGame::read(shared), "another old backup");
}
