// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/picture_box.h"
#include "images/tga_reader.h"
#include "images/tga_writer.h"

#include "support/child_process.h"
#include "support/scripted_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Each test paints a PictureBox surface and saves it with write_tga into a temporary folder, then
// checks the raw bytes or reads them back.
class SaveTgaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A borderless picture of w x h whose pixel (x, y) has its own colour.
    static void paint_pattern(PictureBox& pic, int w, int h) {
        // The outer size includes the border on each side, so the painted surface is exactly w x
        // h.
        pic.set_outer_size(QSize(w + 2 * pic.border_width(), h + 2 * pic.border_width()));
        QImage& s = pic.surface();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s.setPixel(x, y, colour(x, y));
    }
    // Red is x, green is y and blue is 0x80 ^ ((x + y) & 0x7F), so (0, 0) is qRgb(0, 0, 0x80).
    static QRgb colour(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, 0x80 ^ ((x + y) & 0x7F)); }

    static QByteArray read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static void write_file(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Casts through unsigned char so bytes of 0x80 and above read as 128-255, not as negative
    // values.
    static int byte(const QByteArray& bytes, int i) { return static_cast<unsigned char>(bytes[i]); }
    static QRgb pixel_at(const QByteArray& bytes, int offset) {
        // Each stored pixel is blue, green, red, so red sits at offset + 2.
        return qRgb(byte(bytes, offset + 2), byte(bytes, offset + 1), byte(bytes, offset));
    }

    ScriptedPlatform platform;
    QTemporaryDir dir;
};

} // namespace

TEST_F(SaveTgaTest, IconFileLayout) {
    PictureBox pic;
    paint_pattern(pic, 16, 16);
    const QString path = dir.filePath("icon_steam.tga");
    ASSERT_TRUE(write_tga(platform, path, pic.surface(), false));
    const QByteArray bytes = read(path);
    // 18 header bytes plus 16 x 16 x 3 pixel bytes.
    ASSERT_EQ(bytes.size(), 786);
    const int expected_header[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 16, 0, 24, 0};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(byte(bytes, i), expected_header[i]) << i;
    // Rows are written bottom-up, so the first pixel is (0, 15) and the last, at 786 - 3, is (15,
    // 0).
    EXPECT_EQ(pixel_at(bytes, 18), colour(0, 15));  // bottom-left first
    EXPECT_EQ(pixel_at(bytes, 783), colour(15, 0)); // top-right last
}

TEST_F(SaveTgaTest, OddWidthRowsHaveNoPadding) {
    PictureBox pic;
    paint_pattern(pic, 5, 4);
    const QString path = dir.filePath("five.tga");
    ASSERT_TRUE(write_tga(platform, path, pic.surface(), false));
    const QByteArray bytes = read(path);
    // Four rows of exactly 5 x 3 = 15 bytes; file row r holds image row 3 - r.
    ASSERT_EQ(bytes.size(), 18 + 4 * 15);
    for (int row = 0; row < 4; ++row)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixel_at(bytes, 18 + row * 15 + x * 3), colour(x, 3 - row)) << row << "," << x;
}

TEST_F(SaveTgaTest, BorderIsNotCaptured) {
    PictureBox pic;
    pic.set_border_width(2);
    paint_pattern(pic, 3, 2);
    // A border of 2 on each side around 3 x 2 makes 7 x 6, yet the file holds only the 3 x 2
    // surface, whose bottom-left pixel (0, 1) comes first.
    ASSERT_EQ(pic.size(), QSize(7, 6));
    const QString path = dir.filePath("b.tga");
    ASSERT_TRUE(write_tga(platform, path, pic.surface(), false));
    const QByteArray bytes = read(path);
    ASSERT_EQ(bytes.size(), 18 + 3 * 2 * 3);
    EXPECT_EQ(byte(bytes, 12), 3);
    EXPECT_EQ(byte(bytes, 14), 2);
    EXPECT_EQ(pixel_at(bytes, 18), colour(0, 1));
}

TEST_F(SaveTgaTest, OverwritesALargerFileCompletely) {
    const QString path = dir.filePath("icon.tga");
    write_file(path, QByteArray(5000, 'x'));
    PictureBox pic;
    paint_pattern(pic, 16, 16);
    ASSERT_TRUE(write_tga(platform, path, pic.surface(), false));
    const QByteArray bytes = read(path);
    // The file shrinks from 5000 bytes to 786, so no old bytes remain past the new end.
    EXPECT_EQ(bytes.size(), 786);
    EXPECT_EQ(pixel_at(bytes, 783), colour(15, 0));
}

TEST_F(SaveTgaTest, FailuresAreReportedAndLeaveTheOldFile) {
    PictureBox pic;
    paint_pattern(pic, 4, 4);
    const QByteArray old_content(100, 'o');

    // A missing folder fails without creating the file.
    EXPECT_FALSE(write_tga(platform, dir.filePath("no/such/folder/a.tga"), pic.surface(), false));
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/a.tga")));

    ASSERT_TRUE(QDir(dir.path()).mkdir("a_folder"));
    // A path naming an existing folder cannot be written as a file.
    EXPECT_FALSE(write_tga(platform, dir.filePath("a_folder"), pic.surface(), false));

    const QString path = dir.filePath("kept.tga");
    write_file(path, old_content);
    platform.writes_fail = true; // a write that fails part way (full disk)
    // The scripted write failure must leave the previous 100 bytes in place.
    EXPECT_FALSE(write_tga(platform, path, pic.surface(), true));
    EXPECT_EQ(read(path), old_content);
    platform.writes_fail = false;

#ifdef Q_OS_WIN
    const bool read_only_holds = true; // the read-only attribute binds administrators too
#else
    const bool read_only_holds = geteuid() != 0; // root may write into read-only files
#endif
    // The permission case runs only where a read-only file blocks writing; write permission is
    // given back afterwards.
    if (read_only_holds) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        EXPECT_FALSE(write_tga(platform, path, pic.surface(), false));
        EXPECT_EQ(read(path), old_content);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(SaveTgaTest, AnIconWrittenOnAFullDiskKeepsTheOldFile) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write (a locked or read-only target) is tested instead";
#else
    PictureBox pic;
    paint_pattern(pic, 16, 16);
    const QString path = dir.filePath("icon_steam.tga");
    const QByteArray old_content(100, 'o');
    write_file(path, old_content);
    // The file-size limit is set inside a child process so it does not bind the test process; the
    // child returns 1 only if write_tga reports success.
    const int result = run_in_child([&] {
        limit_file_size(500); // a 16x16 icon takes 786 bytes
        return write_tga(platform, path, pic.surface(), false) ? 1 : 0;
    });
    EXPECT_EQ(result, 0) << "the short write was reported as success";
    EXPECT_EQ(read(path), old_content);
    // No other file, hidden ones included, may be left in the folder beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"icon_steam.tga"});
#endif
}

TEST_F(SaveTgaTest, WrittenFilesReadBackPixelForPixel) {
    std::mt19937 random(3);
    for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {16, 16}, {256, 256}}) {
        PictureBox pic;
        pic.set_outer_size(QSize(w, h));
        QImage& s = pic.surface();
        QRgb c = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Drawing a new colour only one pixel in four leaves runs of equal pixels for the
                // run-length mode.
                if (random() % 4 == 0) // runs of repeated colour between noise
                    c = qRgb(random() & 0xFF, random() & 0xFF, random() & 0xFF);
                s.setPixel(x, y, c);
            }
        for (const bool compress : {false, true}) {
            const QString path = dir.filePath(QStringLiteral("rt_%1_%2_%3.tga").arg(w).arg(h).arg(compress));
            ASSERT_TRUE(write_tga(platform, path, pic.surface(), compress));
            const TgaFile read = read_tga(platform, path);
            // The header's compressed flag must match the mode requested.
            EXPECT_EQ(read.header.compressed(), compress);
            ASSERT_TRUE(read.image);
            ASSERT_EQ(read.image->size(), QSize(w, h));
            // The image read back must equal the surface exactly, in both modes.
            EXPECT_TRUE(*read.image == pic.surface()) << w << "x" << h << (compress ? " packed" : "");
        }
    }
}
