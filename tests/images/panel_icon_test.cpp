// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/codec/tga_codec.h"
#include "images/panel_icon.h"
#include "images/picture_box.h"
#include "platform/game_paths.h"

#include "support/child_process.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFileInfo>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

namespace {

// A w x h 24-bit TGA whose pixel (x, y) is 0xRRGGBB = (x, y, 7).
QByteArray pattern_tga(int w, int h) {
    // Pixels are stored row by row, with row y starting at y * w; each value is qRgb(x, y, 7), so
    // a pixel's colour tells where it came from.
    std::vector<std::uint32_t> pixels(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[std::size_t(y) * w + x] = qRgb(x, y, 7);
    const auto bytes = tga::encode24(pixels.data(), w, h, w, false);
    // Copies the encoded bytes into a QByteArray so the file can be written with TempGame::write.
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

class PanelIconTest : public ::testing::Test {
protected:
    QString icon_file() const {
        return game.game_folder() + QStringLiteral("/platform/resource/icon_steam.tga");
    }
    // Loads the game's icon into a new PictureBox through the platform, checks on every load that
    // it is 16 by 16, and returns a copy of its surface.
    QImage load() {
        PictureBox icon;
        panel_icon::load_game_icon(platform, game_folder(game.hl_path()), icon);
        EXPECT_EQ(icon.surface().size(), QSize(16, 16));
        return icon.surface().copy();
    }

    TempGame game;
    ScriptedPlatform platform;
};

} // namespace

TEST_F(PanelIconTest, WithoutAnIconFileTheDefaultIconIsWrittenIntoTheGame) {
    const QImage icon = load();
    EXPECT_EQ(icon, panel_icon::default_icon());
    const QByteArray file = TempGame::read(icon_file());
    // 786 bytes are an 18-byte TGA header plus 16 by 16 pixels of three bytes each, which is 768.
    ASSERT_EQ(file.size(), 786);
    // Header bytes 12 to 16 hold width 16 and height 16 as little-endian 16-bit values, followed
    // by 24 bits per pixel.
    EXPECT_EQ(file.mid(12, 5), QByteArray("\x10\x00\x10\x00\x18", 5));
    // The file holds the icon: its first pixel is the bottom-left one, blue-green-red.
    const QRgb bottom_left = icon.pixel(0, 15);
    // TGA rows run from the bottom and each pixel is stored blue, green, red, so byte 18 is the
    // blue of pixel (0, 15) and byte 20 its red.
    EXPECT_EQ(quint8(file[18]), qBlue(bottom_left));
    EXPECT_EQ(quint8(file[20]), qRed(bottom_left));
    // Only the enabled icon file is written; no disabled icon is made.
    EXPECT_FALSE(
        QFileInfo::exists(game.game_folder() + QStringLiteral("/platform/resource/icon_steam_disabled.tga")));
    EXPECT_TRUE(platform.messages.isEmpty());

    // A game whose folder cannot be written keeps working: the default icon still shows.
    platform.writes_fail = true;
    QFile::remove(icon_file());
    EXPECT_EQ(load(), panel_icon::default_icon());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(PanelIconTest, TheGamesIconIsCutToItsTopLeft16x16) {
    // The sizes cover a larger file, an exact one, and one narrower but taller than 16; only
    // pixels inside the file keep their pattern colour.
    const struct { int w, h; } sizes[] = {{32, 32}, {16, 16}, {8, 20}};
    for (const auto& s : sizes) {
        TempGame::write(icon_file(), pattern_tga(s.w, s.h));
        const QImage icon = load();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Beyond a smaller file the icon is black.
                const QRgb expected = x < s.w && y < s.h ? qRgb(x, y, 7) : qRgb(0, 0, 0);
                ASSERT_EQ(icon.pixel(x, y), expected) << s.w << "x" << s.h << " at " << x << "," << y;
            }
    }
    // A file the reader cannot decode shows black, whatever the reader decoded before.
    TempGame::write(icon_file(), QByteArray("\0\0\2\0\0\0\0\0\0\0\0\0\x10\0\x10\0\x0F\0", 18));
    EXPECT_EQ(load().pixel(3, 3), qRgb(0, 0, 0));
}

TEST_F(PanelIconTest, AFifoNamedLikeTheIconShowsBlackWithoutBlocking) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no FIFOs in the file system; device names Windows reserves (CON, NUL) are tested instead";
#else
    QDir().mkpath(QFileInfo(icon_file()).path());
    // Opening a FIFO for reading waits for a writer, so the load runs in a child process with a
    // time limit; the child returns 0 only when pixel (3, 3) is black.
    ASSERT_EQ(mkfifo(QFile::encodeName(icon_file()).constData(), 0600), 0);
    PictureBox icon;
    const int result = run_in_child(
        [&] {
            panel_icon::load_game_icon(platform, game_folder(game.hl_path()), icon);
            return icon.surface().pixel(3, 3) == qRgb(0, 0, 0) ? 0 : 1;
        },
        10000);
    EXPECT_EQ(result, 0) << (result == kChildTimedOut ? "the icon read blocked" : "the icon was not black");
#endif
}

TEST(PanelIcon, ShrinkingKeepsThePicturesOwnColours) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(qRgb(250, 0, 250));
    for (int y = 12; y < 36; ++y)
        for (int x = 16; x < 48; ++x)
            picture.setPixel(x, y, qRgb(10, 200, 30));
    // A 64 by 48 picture shrinks to 16 by 16, and every pixel must be one of the two input
    // colours, so no colours are blended.
    const QImage icon = panel_icon::shrink_to_icon(picture);
    ASSERT_EQ(icon.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_TRUE(icon.pixel(x, y) == qRgb(250, 0, 250) || icon.pixel(x, y) == qRgb(10, 200, 30));
    EXPECT_EQ(icon.pixel(0, 0), qRgb(250, 0, 250));
    // Pixel (8, 8) of the icon falls inside the inner block, while (0, 0) falls in the border
    // around it.
    EXPECT_EQ(icon.pixel(8, 8), qRgb(10, 200, 30));
}

TEST(PanelIcon, ReplacesExactlyTheTransparentColour) {
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(qRgb(76, 88, 68));
    icon.setPixel(1, 0, qRgb(77, 88, 68)); // one unit off in one channel
    icon.setPixel(2, 0, qRgb(76, 88, 69));
    icon.setPixel(3, 0, qRgb(1, 2, 3));
    // Only pixels equal to the given colour in all three channels are replaced; those one unit off
    // in red or blue stay as they were.
    const QImage result = panel_icon::replace_colour(icon, qRgb(76, 88, 68), qRgb(200, 10, 20));
    EXPECT_EQ(result.pixel(0, 0), qRgb(200, 10, 20));
    EXPECT_EQ(result.pixel(15, 15), qRgb(200, 10, 20));
    EXPECT_EQ(result.pixel(1, 0), qRgb(77, 88, 68));
    EXPECT_EQ(result.pixel(2, 0), qRgb(76, 88, 69));
    EXPECT_EQ(result.pixel(3, 0), qRgb(1, 2, 3));
}
