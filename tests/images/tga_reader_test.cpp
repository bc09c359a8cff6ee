// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/tga_reader.h"

#include "support/scripted_platform.h"
#include "tga_file_builder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test writes its bytes to a file in a fresh temporary folder and reads it back through
// read_tga with a scripted platform.
class ReadTgaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns the path even if opening fails, which only records a non-fatal failure.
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
    // x goes in bits 8-15 and y in bits 0-7 over red 0x40, so (4, 3) gives 0x400403.
    static std::uint32_t colour(int x, int y) { return 0x400000u | (x << 8) | y; }

    ScriptedPlatform platform;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ReadTgaTest, ReportsTheHeaderAndTheImage) {
    TgaBytes file({.image_type = 10, .depth = 32, .width = 20, .height = 7});
    // One run of 128 copies of 0x010203 (alpha 9). Bottom-up, stored row 0 is image row 6, so (19,
    // 6) is stored pixel 19, inside the run; the other 12 of 140 pixels stay uncovered.
    file.raw({0xFF}).bgra(0x010203, 9);
    const TgaFile read = read_tga(platform, write("a.tga", file));
    EXPECT_EQ(read.header.pixel_depth, 32);
    EXPECT_TRUE(read.header.compressed());
    EXPECT_TRUE(read.header.is_tga());
    EXPECT_EQ(read.header.width, 20);
    EXPECT_EQ(read.header.height, 7);
    ASSERT_TRUE(read.image);
    EXPECT_EQ(read.image->size(), QSize(20, 7));
    // RGB32 keeps no alpha, so the file's alpha of 9 does not matter.
    EXPECT_EQ(read.image->format(), QImage::Format_RGB32);
    EXPECT_EQ(read.image->pixel(19, 6), qRgb(1, 2, 3));
}

TEST_F(ReadTgaTest, PixelsAreOpaqueWhateverTheFilesAlpha) {
    // The file's alpha is 0 throughout, yet each pixel must read with alpha 0xFF.
    const TgaFile read = read_tga(platform, write("a.tga", pattern(17, 9, 32)));
    ASSERT_TRUE(read.image);
    ASSERT_EQ(read.image->size(), QSize(17, 9));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_EQ(read.image->pixel(x, y), 0xFF000000u | colour(x, y)) << x << "," << y;
}

TEST_F(ReadTgaTest, BytesInMemoryReadAsTheFile) {
    const TgaBytes file = pattern(5, 4);
    const TgaFile from_bytes = decode_tga(file.bytes);
    const TgaFile from_file = read_tga(platform, write("a.tga", file));
    ASSERT_TRUE(from_bytes.image);
    ASSERT_TRUE(from_file.image);
    // decode_tga on the bytes and read_tga on the written file must give equal images.
    EXPECT_EQ(*from_bytes.image, *from_file.image);
    EXPECT_EQ(from_bytes.image->pixel(4, 3), 0xFF000000u | colour(4, 3));
}

TEST_F(ReadTgaTest, UndecodedDepthOrSizeGivesNoImageButTheHeader) {
    // Depth 15 is refused, and 65535 x 65535 exceeds the size limit; 21 bytes is the 18-byte
    // header plus one pixel.
    const struct {
        const char* name;
        TgaBytes file;
    } refused[] = {
        {"depth 15", TgaBytes({.depth = 15, .width = 40, .height = 2}).raw({1, 2, 3, 4})},
        {"65535 x 65535 in 21 bytes", TgaBytes({.width = 65535, .height = 65535}).bgr(0xFFFFFF)},
    };
    for (const auto& c : refused) {
        const TgaFile read = read_tga(platform, write("bad.tga", c.file));
        EXPECT_FALSE(read.image) << c.name;
        // The header is still reported: width, height and depth are checked against bytes 12-13,
        // 14-15 and 16, the words little-endian.
        EXPECT_EQ(read.header.width, c.file.bytes[12] + c.file.bytes[13] * 256) << c.name;
        EXPECT_EQ(read.header.height, c.file.bytes[14] + c.file.bytes[15] * 256) << c.name;
        EXPECT_EQ(read.header.pixel_depth, c.file.bytes[16]) << c.name;
    }
    EXPECT_FALSE(read_tga(platform, write("15.tga", refused[0].file)).header.is_tga());
}

TEST_F(ReadTgaTest, AnEmptyImageIsDecodedAsANullImage) {
    // Width 0 gives an image that exists but is null, while the header keeps height 5.
    const TgaFile read = read_tga(platform, write("0.tga", TgaBytes({.width = 0, .height = 5})));
    ASSERT_TRUE(read.image);
    EXPECT_TRUE(read.image->isNull());
    EXPECT_EQ(read.header.height, 5);
}

TEST_F(ReadTgaTest, MissingFileReadsAsAnEmptyHeader) {
    // With no file, the header reads as all zeros and no image is made.
    const TgaFile read = read_tga(platform, dir.filePath("none.tga"));
    EXPECT_FALSE(read.image);
    EXPECT_EQ(read.header.pixel_depth, 0);
    EXPECT_EQ(read.header.width, 0);
    EXPECT_EQ(read.header.height, 0);
}

TEST_F(ReadTgaTest, ColourMappedImageTakesItsColoursFromTheMap) {
    TgaBytes file({.image_type = 1,
                   .depth = 8,
                   .width = 2,
                   .height = 1,
                   .descriptor = 32,
                   .color_map_type = 1,
                   .color_map_length = 2,
                   .color_map_bits = 24});
    // Two map entries, then index 1 for pixel 0 and index 0 for pixel 1.
    file.bgr(0x102030).bgr(0x405060).raw({1, 0});
    const TgaFile read = read_tga(platform, write("p.tga", file));
    ASSERT_TRUE(read.image);
    EXPECT_EQ(read.image->pixel(0, 0), qRgb(0x40, 0x50, 0x60));
    EXPECT_EQ(read.image->pixel(1, 0), qRgb(0x10, 0x20, 0x30));
}
