#include "images/cbitmap.h"
#include "images/picture_box.h"
#include "images/tga_reader.h"

#include "support/scripted_platform.h"
#include "tga_file_builder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LoadTgaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        CBitmap::release_current();
    }

    QString write(const QString& name, const TgaBytes& file) {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reinterpret_cast<const char*>(file.bytes.data()), qint64(file.bytes.size()));
        return path;
    }

    // A w x h top-down file (24-bit, or 32-bit with alpha 0) whose pixel (x, y) is 0x40XXYY.
    static TgaBytes pattern(int w, int h, int depth = 24) {
        TgaBytes file({.depth = depth, .width = w, .height = h, .descriptor = 32});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (depth == 32)
                    file.bgra(colour(x, y), 0);
                else
                    file.bgr(colour(x, y));
            }
        return file;
    }
    static std::uint32_t colour(int x, int y) { return 0x400000u | (x << 8) | y; }

    ScriptedPlatform platform;
    QTemporaryDir dir;
};

} // namespace

TEST_F(LoadTgaTest, StartsInTwipsWithAutoscaleAndReportsTheHeader) {
    TgaReader reader(platform);
    EXPECT_EQ(reader.scale_mode(), 1);
    EXPECT_TRUE(reader.autoscale());
    EXPECT_EQ(reader.scaled_width(), 0);

    TgaBytes file({.image_type = 10, .depth = 32, .width = 20, .height = 7});
    file.raw({0xFF}).bgra(0x010203, 9);
    ASSERT_TRUE(reader.load(write("a.tga", file)));
    EXPECT_EQ(reader.bits_per_pixel(), 32);
    EXPECT_TRUE(reader.is_compressed());
    EXPECT_TRUE(reader.is_tga());
    ASSERT_EQ(CBitmap::twips_per_pixel_x(), 15); // the offscreen screen is 96 dpi
    EXPECT_EQ(reader.scaled_width(), 20 * 15);
    EXPECT_EQ(reader.scaled_height(), 7 * 15);
    EXPECT_EQ(CBitmap::current().size(), QSize(20, 7));
}

TEST_F(LoadTgaTest, ScaleModeValues) {
    TgaReader reader(platform);
    ASSERT_TRUE(reader.load(write("a.tga", pattern(3, 2))));
    const struct {
        std::int16_t set, stored;
        int width, height;
    } cases[] = {
        {5, 1, 45, 30}, {0, 0, 3, 2}, {1, 1, 45, 30}, {-1, -1, 0, 0}, {-300, -300, 0, 0},
    };
    for (const auto& c : cases) {
        reader.set_scale_mode(c.set);
        EXPECT_EQ(reader.scale_mode(), c.stored) << c.set;
        EXPECT_EQ(reader.scaled_width(), c.width) << c.set;
        EXPECT_EQ(reader.scaled_height(), c.height) << c.set;
    }
}

TEST_F(LoadTgaTest, AutoscaleDrawsUnscaledAtTheImageSize) {
    TgaReader reader(platform);
    ASSERT_TRUE(reader.load(write("a.tga", pattern(17, 9, 32))));
    PictureBox target;
    target.set_outer_size(QSize(100, 3));
    reader.draw(target);
    EXPECT_EQ(target.size(), QSize(17, 9));
    const QImage& s = target.surface();
    ASSERT_EQ(s.size(), QSize(17, 9));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_EQ(s.pixel(x, y), 0xFF000000u | colour(x, y)) << x << "," << y;
}

TEST_F(LoadTgaTest, WithoutAutoscaleTheImageIsStretchedOntoTheTarget) {
    TgaReader reader(platform);
    reader.set_autoscale(false);
    ASSERT_TRUE(reader.load(write("a.tga", pattern(4, 3))));
    PictureBox target;
    target.set_outer_size(QSize(8, 6));
    reader.draw(target);
    EXPECT_EQ(target.size(), QSize(8, 6));
    const QImage& s = target.surface();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(s.pixel(x, y), 0xFF000000u | colour(x / 2, y / 2)) << x << "," << y;
}

TEST_F(LoadTgaTest, BorderedTargetGrowsSoItsInnerAreaHoldsTheImage) {
    TgaReader reader(platform);
    ASSERT_TRUE(reader.load(write("a.tga", pattern(5, 4))));
    PictureBox target;
    target.set_border_width(2);
    target.set_outer_size(QSize(30, 30));
    reader.draw(target);
    EXPECT_EQ(target.size(), QSize(9, 8));
    EXPECT_EQ(target.inner_size(), QSize(5, 4));
    EXPECT_EQ(target.surface().pixel(4, 3), 0xFF000000u | colour(4, 3));

    // Without Autoscale the inner area becomes the outer size the target had.
    reader.set_autoscale(false);
    target.set_outer_size(QSize(10, 8));
    reader.draw(target);
    EXPECT_EQ(target.size(), QSize(14, 12));
    EXPECT_EQ(target.inner_size(), QSize(10, 8));
    EXPECT_EQ(target.surface().pixel(9, 7), 0xFF000000u | colour(4, 3));
}

TEST_F(LoadTgaTest, UndecodedDepthKeepsThePreviousImageButNotItsTwips) {
    // On a fresh reader: nothing to draw, the target shrinks to nothing.
    {
        TgaReader reader(platform);
        EXPECT_FALSE(reader.load(
            write("15.tga", TgaBytes({.depth = 15, .width = 40, .height = 2}).raw({1, 2, 3, 4}))));
        EXPECT_EQ(reader.bits_per_pixel(), 15);
        EXPECT_FALSE(reader.is_tga());
        EXPECT_EQ(reader.scaled_width(), 40 * 15);
        reader.set_scale_mode(0);
        EXPECT_EQ(reader.scaled_width(), 0);
        PictureBox target;
        target.set_outer_size(QSize(10, 10));
        reader.draw(target);
        EXPECT_EQ(target.size(), QSize(0, 0));
        EXPECT_TRUE(CBitmap::current().isNull());
    }
    // After a decode: the current bitmap and pixel size stay; the twips size follows the file.
    const struct {
        const char* name;
        TgaBytes file;
    } refused[] = {
        {"depth 15", TgaBytes({.depth = 15, .width = 40, .height = 2})},
        {"65535 x 65535 in 21 bytes", TgaBytes({.width = 65535, .height = 65535}).bgr(0xFFFFFF)},
    };
    for (const auto& c : refused) {
        TgaReader reader(platform);
        ASSERT_TRUE(reader.load(write("ok.tga", pattern(3, 2))));
        EXPECT_FALSE(reader.load(write("bad.tga", c.file))) << c.name;
        EXPECT_EQ(CBitmap::current().size(), QSize(3, 2)) << c.name;
        EXPECT_EQ(reader.pixel_size(), QSize(3, 2)) << c.name;
        EXPECT_EQ(reader.scaled_width(), c.file.bytes[12] * 15 + c.file.bytes[13] * 256 * 15) << c.name;
        PictureBox target;
        reader.draw(target);
        EXPECT_EQ(target.size(), QSize(3, 2)) << c.name;
        EXPECT_EQ(target.surface().pixel(2, 1), 0xFF000000u | colour(2, 1)) << c.name;
    }
}

TEST_F(LoadTgaTest, MissingFileReadsAsAnEmptyHeader) {
    TgaReader reader(platform);
    ASSERT_TRUE(reader.load(write("ok.tga", pattern(3, 2))));
    EXPECT_FALSE(reader.load(dir.filePath("none.tga")));
    EXPECT_EQ(reader.bits_per_pixel(), 0);
    EXPECT_EQ(reader.scaled_width(), 0);
    EXPECT_EQ(CBitmap::current().size(), QSize(3, 2));
}

TEST_F(LoadTgaTest, TheCurrentBitmapIsSharedByAllReaders) {
    TgaReader first(platform), second(platform);
    ASSERT_TRUE(first.load(write("a.tga", pattern(6, 6))));
    TgaBytes red({.width = 2, .height = 2});
    for (int i = 0; i < 4; ++i)
        red.bgr(0xFF0000);
    ASSERT_TRUE(second.load(write("b.tga", red)));

    // The first reader still sizes to 6 x 6 but draws the 2 x 2 bitmap; the rest is the back colour.
    PictureBox target;
    target.set_back_color(QColor(0, 0, 255));
    first.draw(target);
    ASSERT_EQ(target.size(), QSize(6, 6));
    EXPECT_EQ(target.surface().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.surface().pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(target.surface().pixel(5, 5), qRgb(0, 0, 255));
}

TEST_F(LoadTgaTest, DrawingClearsToBackColorFirst) {
    TgaReader reader(platform);
    reader.set_autoscale(false);
    PictureBox target;
    target.set_back_color(QColor(10, 20, 30));
    target.set_outer_size(QSize(4, 4));
    target.surface().fill(Qt::white);
    reader.draw(target); // no current bitmap: only the clearing
    EXPECT_EQ(target.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(target.surface().pixel(x, y), qRgb(10, 20, 30));
}

TEST_F(LoadTgaTest, ColourMappedImageLoadsThePalette) {
    TgaBytes file({.image_type = 1,
                   .depth = 8,
                   .width = 2,
                   .height = 1,
                   .descriptor = 32,
                   .color_map_type = 1,
                   .color_map_length = 2,
                   .color_map_bits = 24});
    file.bgr(0x102030).bgr(0x405060).raw({1, 0});
    TgaReader reader(platform);
    ASSERT_TRUE(reader.load(write("p.tga", file)));
    EXPECT_EQ(CBitmap::palette()[0], qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(CBitmap::palette()[1], qRgb(0x40, 0x50, 0x60));
    EXPECT_EQ(CBitmap::palette()[2], qRgb(0, 0, 0));
    EXPECT_EQ(CBitmap::current().pixel(0, 0), qRgb(0x40, 0x50, 0x60));
}

TEST(CBitmapUnits, PixelsAndTwips) {
    ASSERT_EQ(CBitmap::twips_per_pixel_y(), 15);
    EXPECT_EQ(CBitmap::pixels_to_twips(QSize(16, 3)), QSize(240, 45));
    EXPECT_EQ(CBitmap::twips_to_pixels(QSize(240, 45)), QSize(16, 3));
    EXPECT_EQ(CBitmap::twips_to_pixels(QSize(22, 23)), QSize(1, 2)); // nearest pixel
}
