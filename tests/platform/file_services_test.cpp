// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/game_paths.h"
#include "platform/qt_platform.h"
#include "platform/text_file.h"
#include "support/child_process.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#ifndef _WIN32
#include <sys/stat.h>
#endif

TEST(GamePaths, GameFolderCutsTheExecutableName) {
    const struct {
        const char* hl_path;
        const char* folder;
    } cases[] = {
        {"C:\\Games\\Half-Life\\hl.exe", "C:\\Games\\Half-Life\\"},
        {"C:\\Games\\Half-Life\\HL.EXE", "C:\\Games\\Half-Life\\"},
        // Another name keeps the plain 6-character cut, and so a folder that is not the game's.
        {"C:\\CS\\game.exe", "C:\\CS\\ga"},
#ifndef Q_OS_WIN // the launchers of a native Linux install
        {"/home/p/Steam/steamapps/common/Half-Life/hl_linux", "/home/p/Steam/steamapps/common/Half-Life/"},
        {"/home/p/Half-Life/hl.sh", "/home/p/Half-Life/"},
#endif
        {"hl.exe", ""},
        {"x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game_folder(QString::fromUtf8(c.hl_path)), QString::fromUtf8(c.folder)) << c.hl_path;
    EXPECT_EQ(resource_dir_of("C:\\Games\\Half-Life\\hl.exe"), "C:\\Games\\Half-Life\\cstrike\\resource\\");
}

TEST(GamePaths, NativePathMatchesComponentsWithoutRegardToCase) {
    QTemporaryDir dir;
    const QString root = dir.path();
    TempGame::write(root + "/Half-Life/cstrike/resource/trackerscheme.res", "x");
#ifdef Q_OS_WIN
    // Windows' own separators; its file system finds names in any case by itself.
    const QString asked = root + "\\half-life\\CSTRIKE\\Resource\\TrackerScheme.res";
    EXPECT_EQ(native_path(asked), QDir::toNativeSeparators(asked));
    EXPECT_EQ(TempGame::read(native_path(asked)), "x");
    EXPECT_EQ(native_path(root + "/half-life/cstrike/resource/"),
              QDir::toNativeSeparators(root + "/half-life/cstrike/resource/"));
    return;
#endif

    // Existing components are found under their real names.
    EXPECT_EQ(native_path(root + "\\half-life\\CSTRIKE\\Resource\\TrackerScheme.res"),
              root + "/Half-Life/cstrike/resource/trackerscheme.res");
    // A file that does not exist keeps the name it was asked for, inside the resolved folder.
    EXPECT_EQ(native_path(root + "\\HALF-LIFE\\cstrike\\resource\\ClientScheme.res"),
              root + "/Half-Life/cstrike/resource/ClientScheme.res");
    // Folders keep their closing separator.
    EXPECT_EQ(native_path(root + "\\half-life\\cstrike\\resource\\"), root + "/Half-Life/cstrike/resource/");
    // Nothing below a missing folder is guessed at.
    EXPECT_EQ(native_path(root + "\\missing\\cstrike"), root + "/missing/cstrike");
}

TEST(GamePaths, WritingThroughNativePathReplacesTheExistingFileOfOtherCase) {
    QTemporaryDir dir;
    TempGame::write(dir.path() + "/resource/trackerscheme.res", "old");
    ScriptedPlatform platform;
    ASSERT_TRUE(write_text_lines(platform, native_path(dir.path() + "\\resource\\TrackerScheme.res"), {"new"},
                                 TextEncoding::Latin1));
    EXPECT_EQ(QDir(dir.path() + "/resource").entryList(QDir::Files), QStringList{"trackerscheme.res"});
    EXPECT_EQ(TempGame::read(dir.path() + "/resource/trackerscheme.res"), "new\r\n");
}

TEST(FileServices, TextRoundTripsEveryByteWithCrLf) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    const QString path = dir.path() + "/t.res";
    QString high;
    for (int c = 128; c < 256; ++c)
        high.append(QChar(c));
    ASSERT_TRUE(write_text_lines(platform, path, {"a b", "", high}, TextEncoding::Latin1));
    QByteArray expected = "a b\r\n\r\n" + high.toLatin1() + "\r\n";
    EXPECT_EQ(TempGame::read(path), expected);
    EXPECT_EQ(read_text_lines(platform, path, TextEncoding::Latin1, 1 << 20), (QStringList{"a b", "", high}));
}

TEST(FileServices, FailedWritesLeaveTheOldFileIntact) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    const QString read_only = dir.path() + "/ro.res";
    TempGame::write(read_only, "old");
    QFile::setPermissions(read_only, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    TempGame::write(dir.path() + "/a-file", "f");

    const struct {
        QString path;
        const char* why;
    } cases[] = {
        {read_only, "read-only file"},
        {dir.path(), "a folder where the file should be"},
        {dir.path() + "/a-file/x.res", "parent is a file"},
        {dir.path() + "/gone/x.res", "folder missing"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(platform.write_bytes(c.path, "new")) << c.why;
    EXPECT_EQ(TempGame::read(read_only), "old");
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/gone"));
}

TEST(FileServices, ReadBytesRefusesFoldersMissingAndOversizedFiles) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    TempGame::write(dir.path() + "/big", QByteArray(100, 'x'));
    EXPECT_FALSE(platform.read_bytes(dir.path()).has_value());
    EXPECT_FALSE(platform.read_bytes(dir.path() + "/none").has_value());
    EXPECT_FALSE(platform.read_bytes(dir.path() + "/big", 99).has_value());
    EXPECT_EQ(platform.read_bytes(dir.path() + "/big", 100).value_or(QByteArray()).size(), 100);
}

TEST(FileServices, CopyReplacesTheTarget) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    TempGame::write(dir.path() + "/from", "abc");
    TempGame::write(dir.path() + "/to", "a much longer old content");
    ASSERT_TRUE(platform.copy_file(dir.path() + "/from", dir.path() + "/to"));
    EXPECT_EQ(TempGame::read(dir.path() + "/to"), "abc");
    EXPECT_FALSE(platform.copy_file(dir.path() + "/none", dir.path() + "/to"));
    EXPECT_EQ(TempGame::read(dir.path() + "/to"), "abc");

    // A read-only target is kept, as write_bytes keeps it.
    QFile::setPermissions(dir.path() + "/to", QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_FALSE(platform.copy_file(dir.path() + "/from", dir.path() + "/to"));
    EXPECT_EQ(TempGame::read(dir.path() + "/to"), "abc");
}

TEST(ProgramFolder, FallsBackWhenTheExecutableFolderIsNotWritable) {
    QTemporaryDir dir;
    TempGame::write(dir.path() + "/a-file", "f");
    const QString fallback = dir.path() + "/data/Paletrix";
    EXPECT_EQ(choose_program_folder(dir.path(), fallback), QDir::cleanPath(dir.path()));
    EXPECT_EQ(choose_program_folder(dir.path() + "/a-file/bin", fallback), fallback);
    EXPECT_TRUE(QFileInfo(fallback).isDir());
}

// An installed copy (on Linux bin/ under a prefix with the desktop entry in share/applications/,
// on Windows a folder with the installer's uninstaller) keeps config.dat and the song backup in
// the per-user folder even where it could write.
TEST(ProgramFolder, AnInstalledCopyUsesTheDataFolderEvenWhereItCouldWrite) {
    QTemporaryDir dir;
#ifdef Q_OS_WIN
    const QString bin = dir.path() + "/Program Files/Paletrix";
    const QString installer_mark = bin + "/Uninstall.exe";
#else
    const QString bin = dir.path() + "/usr/bin";
    const QString installer_mark = dir.path() + "/usr/share/applications/io.github.paletrix.Paletrix.desktop";
#endif
    const QString fallback = dir.path() + "/home/.local/share/Paletrix/Paletrix";
    QDir().mkpath(bin);
    EXPECT_EQ(choose_program_folder(bin, fallback), QDir::cleanPath(bin));
    TempGame::write(installer_mark, "installed\n");
    EXPECT_EQ(choose_program_folder(bin, fallback), fallback);
    EXPECT_EQ(QDir(bin).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QFileInfo(installer_mark).dir() == QDir(bin) ? QStringList{"Uninstall.exe"} : QStringList{});
}

TEST(QtPlatform, FilterTurnsIntoQtNameFilter) {
    EXPECT_EQ(qt_name_filter("hl.exe (hl.exe)|hl.exe"), "hl.exe (hl.exe) (hl.exe)");
    EXPECT_EQ(qt_name_filter("Pictures|*.bmp;*.jpg"), "Pictures (*.bmp *.jpg)");
}

namespace {

// Every entry of `folder`, hidden files and FIFOs included: a temporary file left by a failed
// write shows here.
QStringList folder_entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// A write that comes up short (here a file-size limit in a child process, as on a full disk) must
// report the failure and leave the old file whole: no write path may rename a short file into
// place. The song and its backup are copied with copy_file, the text files with write_text_lines.
TEST(FileServices, ShortWritesReportFailureAndKeepTheOldFile) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write (a locked or read-only target) is tested instead";
#else
    QTemporaryDir dir;
    ScriptedPlatform platform;
    const QString target = dir.path() + "/target";
    const QString song = dir.path() + "/song.mp3";
    const QByteArray big(5000, 'n');
    TempGame::write(song, big);
    const QStringList lines(100, QString(48, u'n'));

    const struct {
        const char* what;
        std::function<bool()> write;
    } cases[] = {
        {"write_bytes", [&] { return platform.write_bytes(target, big); }},
        {"copy_file", [&] { return platform.copy_file(song, target); }},
        {"write_text_lines", [&] { return write_text_lines(platform, target, lines, TextEncoding::Latin1); }},
    };
    for (const auto& c : cases) {
        TempGame::write(target, "old contents");
        const QStringList entries_before = folder_entries(dir.path());
        const int failed_under_limit = run_in_child([&] {
            limit_file_size(2000);
            return c.write() ? 1 : 0;
        });
        EXPECT_EQ(failed_under_limit, 0) << c.what << ": the short write was reported as success";
        EXPECT_EQ(TempGame::read(target), "old contents") << c.what;
        EXPECT_EQ(folder_entries(dir.path()), entries_before) << c.what;

        // The same write with room enough succeeds: the limit, not the harness, made it fail.
        const int written = run_in_child([&] {
            limit_file_size(1 << 20);
            return c.write() ? 0 : 1;
        });
        EXPECT_EQ(written, 0) << c.what;
        EXPECT_EQ(TempGame::read(target).size(), 5000) << c.what;
    }
#endif
}

// A FIFO (or any file that is not a regular file) reads as unreadable at once: opening it would
// block until some other program writes to it, which never happens.
TEST(FileServices, FifosAreNeitherReadNorCopied) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no FIFOs in the file system; device names Windows reserves (CON, NUL) are tested instead";
#else
    QTemporaryDir dir;
    ScriptedPlatform platform;
    const QString fifo = dir.path() + "/TrackerScheme.res";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const int result = run_in_child(
        [&] {
            int failures = 0;
            failures += platform.read_bytes(fifo).has_value();
            failures += read_text_lines(platform, fifo, TextEncoding::Latin1, 1 << 20).has_value();
            failures += platform.copy_file(fifo, dir.path() + "/copy");
            return failures;
        },
        10000);
    EXPECT_EQ(result, 0) << (result == kChildTimedOut ? "a read blocked" : "a FIFO was read");
    EXPECT_FALSE(QFile::exists(dir.path() + "/copy"));
#endif
}

#ifdef Q_OS_WIN
// Windows' form of a write that cannot land (besides a read-only target, tested above): a target
// another program holds open, as the game holds its scheme. Nothing changes and no temporary file
// is left.
TEST(FileServices, ALockedTargetOnWindowsKeepsTheOldFile) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    const QString target = dir.path() + "/TrackerScheme.res";
    TempGame::write(target, "old contents");
    const QStringList entries_before = folder_entries(dir.path());
    {
        QFile holder(target); // Qt opens without FILE_SHARE_DELETE: the file cannot be replaced
        ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
        EXPECT_FALSE(platform.write_bytes(target, "new contents"));
        EXPECT_FALSE(write_text_lines(platform, target, {"new"}, TextEncoding::Latin1));
    }
    EXPECT_EQ(TempGame::read(target), "old contents");
    EXPECT_EQ(folder_entries(dir.path()), entries_before);
    EXPECT_TRUE(platform.write_bytes(target, "new contents")); // released: it lands
    EXPECT_EQ(TempGame::read(target), "new contents");
}

// Names Windows reserves for devices open the device, whatever the folder: reading CON would
// wait for console input. They read as unreadable at once and are never copied.
TEST(FileServices, DeviceNamesOnWindowsAreNeitherReadNorCopied) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    for (const QString name : {"CON", "NUL", "COM1", "con.res", "AUX"}) {
        const QString path = dir.path() + "/" + name;
        EXPECT_FALSE(platform.read_bytes(path).has_value()) << name.toStdString();
        EXPECT_FALSE(read_text_lines(platform, path, TextEncoding::Latin1, 1 << 20).has_value()) << name.toStdString();
        EXPECT_FALSE(platform.copy_file(path, dir.path() + "/copy")) << name.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.path() + "/copy"));
}
#endif
