// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/codec/tga_codec.h"

#include "tga_file_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Pixels = std::vector<std::uint32_t>;

// Records a non-fatal failure when decoding fails and returns an empty Image, so the test
// continues and fails on its size or pixel checks instead of crashing.
tga::Image decoded(const TgaBytes& file) {
    auto image = tga::decode(file.bytes);
    EXPECT_TRUE(image.has_value());
    return image.value_or(tga::Image{});
}

// Pixels are row-major with the width as the row length; y is widened to size_t so the index is
// not computed in int.
std::uint32_t at(const tga::Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

// A colour that differs for every (x, y) of images up to 256 x 256.
std::uint32_t colour_of(int x, int y) {
    // Red holds x, green y and blue x ^ y, so (3, 5) gives 0x030506; below 256 the red and green
    // bytes alone tell every pixel apart.
    return (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8) | ((x ^ y) & 0xFF);
}

} // namespace

// Descriptor 0 stores rows bottom-up and 32 (bit 5) stores them top-down; the stored data is
// identical, so only the mapping from stored row to image row may differ.
TEST(TgaDecode, RowOrderFollowsDescriptorBit5) {
    for (const int descriptor : {0, 32}) {
        TgaBytes file({.width = 256, .height = 256, .descriptor = descriptor});
        for (int stored_row = 0; stored_row < 256; ++stored_row)
            for (int x = 0; x < 256; ++x)
                file.bgr(colour_of(x, stored_row));
        const tga::Image image = decoded(file);
        ASSERT_EQ(image.width, 256);
        ASSERT_EQ(image.height, 256);
        for (int y = 0; y < 256; ++y) {
            // Bottom-up, image row y comes from stored row 255 - y, so image row 0 shows the last
            // row written.
            const int stored_row = descriptor == 32 ? y : 255 - y;
            for (int x = 0; x < 256; ++x)
                ASSERT_EQ(at(image, x, y), opaque(colour_of(x, stored_row)))
                    << descriptor << " " << x << "," << y;
        }
    }
}

TEST(TgaDecode, OnePixelOfEveryDepth) {
    const struct {
        const char* name;
        int type;
        int depth;
        std::vector<std::uint8_t> pixel;
        std::uint32_t expected;
    } cases[] = {
        {"24-bit is blue green red", 2, 24, {0x10, 0x20, 0x30}, 0x302010},
        {"32-bit alpha 0 keeps full colour", 2, 32, {0x10, 0x20, 0x30, 0x00}, 0x302010},
        {"32-bit alpha 255", 2, 32, {0xFE, 0x80, 0x01, 0xFF}, 0x0180FE},
        {"16-bit white", 2, 16, {0xFF, 0x7F}, 0xFFFFFF},
        {"16-bit bit 15 ignored", 2, 16, {0xFF, 0xFF}, 0xFFFFFF},
        {"16-bit blue 31", 2, 16, {0x1F, 0x00}, 0x0000FF},
        {"16-bit red 16 green 1", 2, 16, {0x20, 0x40}, 0x840800},
        {"8-bit grayscale", 3, 8, {0x7A}, 0x7A7A7A},
        {"type 0 read as unpacked", 0, 24, {1, 2, 3}, 0x030201},
    };
    // 16-bit pixels are little-endian 1-5-5-5: {0x20, 0x40} is 0x4020, giving red 16, green 1,
    // blue 0; each 5-bit value v widens to (v << 3) | (v >> 2), so 16 becomes 0x84 and 1 becomes
    // 0x08, hence 0x840800.
    for (const auto& c : cases) {
        const tga::Image image = decoded(TgaBytes({.image_type = c.type, .depth = c.depth}).raw(c.pixel));
        ASSERT_EQ(image.pixels.size(), 1u) << c.name;
        // Expected is wrapped in opaque, so every case, the 32-bit one with alpha 0 included, must
        // decode with alpha 0xFF.
        EXPECT_EQ(image.pixels[0], opaque(c.expected)) << c.name;
    }
}

// A header byte with bit 7 set is a run repeating one pixel (low seven bits + 1) times; otherwise
// that many literal pixels follow. Packets here carry on across row ends.
TEST(TgaDecode, RunLengthPacketsCrossRowEnds) {
    // 4 x 3, bottom-up: stored row 0 is image row 2.
    TgaBytes file({.image_type = 10, .width = 4, .height = 3});
    file.raw({0x83}).bgr(0xA0A0A0);                             // 4 equal pixels: stored row 0
    file.raw({0x02}).bgr(0x0000B1).bgr(0x0000B2).bgr(0x0000B3); // 3 literals: stored row 1, x 0-2
    file.raw({0x81}).bgr(0xE0E0E0);                             // starts on row 1's last pixel
    file.raw({0x82}).bgr(0xF0F0F0);                             // rest of stored row 2
    const tga::Image image = decoded(file);
    // Stored row 2, written last, is image row 0, so the pixel 0x81 carried over ends image row 1
    // and begins image row 0.
    const Pixels expected = {
        opaque(0xE0E0E0), opaque(0xF0F0F0), opaque(0xF0F0F0), opaque(0xF0F0F0), // image row 0
        opaque(0x0000B1), opaque(0x0000B2), opaque(0x0000B3), opaque(0xE0E0E0), // image row 1
        opaque(0xA0A0A0), opaque(0xA0A0A0), opaque(0xA0A0A0), opaque(0xA0A0A0), // image row 2
    };
    EXPECT_EQ(image.pixels, expected);
}

TEST(TgaDecode, RunLengthPacketsAtDepths8_16And32) {
    {
        TgaBytes file({.image_type = 10, .depth = 16, .width = 3, .height = 1, .descriptor = 32});
        // 0x81 repeats 0x7C00 (red 31) twice and 0x00 is one literal 0x03E0 (green 31); 31 widens
        // to (31 << 3) | (31 >> 2) = 255.
        file.raw({0x81}).le16(0x7C00).raw({0x00}).le16(0x03E0);
        EXPECT_EQ(decoded(file).pixels, (Pixels{opaque(0xFF0000), opaque(0xFF0000), opaque(0x00FF00)}));
    }
    {
        TgaBytes file({.image_type = 10, .depth = 32, .width = 3, .height = 1, .descriptor = 32});
        // Depth-32 pixels are four bytes: 0x01 brings two literals and 0x80 a run of one, and the
        // alpha bytes 0, 7 and 0x80 do not reach the output.
        file.raw({0x01}).bgra(0x123456, 0).bgra(0x654321, 7).raw({0x80}).bgra(0xABCDEF, 0x80);
        EXPECT_EQ(decoded(file).pixels, (Pixels{opaque(0x123456), opaque(0x654321), opaque(0xABCDEF)}));
    }
    {
        TgaBytes file({.image_type = 9,
                       .depth = 8,
                       .width = 3,
                       .height = 1,
                       .descriptor = 32,
                       .color_map_type = 1,
                       .color_map_length = 2,
                       .color_map_bits = 24});
        // The two 24-bit map entries follow the header; then 0x81 repeats index 1 twice and 0x00
        // brings one literal index 0.
        file.bgr(0x111111).bgr(0x222222).raw({0x81, 1, 0x00, 0});
        EXPECT_EQ(decoded(file).pixels, (Pixels{opaque(0x222222), opaque(0x222222), opaque(0x111111)}));
    }
    {
        // Type 11 is run-length grayscale: 0x82 repeats gray 0x40 three times into red, green and
        // blue alike.
        TgaBytes file({.image_type = 11, .depth = 8, .width = 3, .height = 1, .descriptor = 32});
        file.raw({0x82, 0x40});
        EXPECT_EQ(decoded(file).pixels, Pixels(3, opaque(0x404040)));
    }
}

TEST(TgaDecode, DamagedRunLengthStreamsNeverOverrunAndLeaveBlack) {
    const std::uint32_t k = opaque(0x000000);
    const std::uint32_t x = opaque(0x0A0B0C);
    // A run of 128 is cut at the image's fourth pixel and its trailing bytes are ignored; 128
    // literals with one whole pixel give one pixel; a run header two bytes short of its pixel
    // gives none; an empty stream gives none; a complete run of one followed by nothing gives one.
    const struct {
        const char* name;
        std::vector<std::uint8_t> stream;
        Pixels expected; // 2 x 2, top-down
    } cases[] = {
        {"run of 128 cut at the last pixel", {0xFF, 0x0C, 0x0B, 0x0A, 0xFF, 1, 2, 3}, {x, x, x, x}},
        {"literal count beyond the data", {0x7F, 0x0C, 0x0B, 0x0A, 0x0C, 0x0B}, {x, k, k, k}},
        {"run header without its pixel", {0x81, 0x0C, 0x0B}, {k, k, k, k}},
        {"nothing after the header", {}, {k, k, k, k}},
        {"stream ends between packets", {0x80, 0x0C, 0x0B, 0x0A}, {x, k, k, k}},
    };
    for (const auto& c : cases) {
        TgaBytes file({.image_type = 10, .width = 2, .height = 2, .descriptor = 32});
        EXPECT_EQ(decoded(file.raw(c.stream)).pixels, c.expected) << c.name;
    }
}

TEST(TgaDecode, OddWidth16BitHasNoSlant) {
    // A 16-bit row of 17 pixels is 34 bytes with no padding; reading rows at any other length
    // would shift each row further than the one above.
    TgaBytes file({.depth = 16, .width = 17, .height = 4, .descriptor = 32});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 17; ++x)
            file.le16((x << 5) | y); // green = x, blue = y
    const tga::Image image = decoded(file);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 17; ++x) {
            // Widens a 5-bit channel by repeating its top bits: 17 becomes 136 | 4 = 140 and 31
            // becomes 255.
            const auto expand = [](int v) { return std::uint32_t((v << 3) | (v >> 2)); };
            ASSERT_EQ(at(image, x, y), opaque((expand(x) << 8) | expand(y))) << x << "," << y;
        }
}

TEST(TgaDecode, OriginImageIdColourMapAndFooterDoNotMoveThePixels) {
    // The fixed seed gives the same random pixel bytes on every run; the plain decode below is the
    // reference every case must match.
    std::mt19937 random(7);
    std::vector<std::uint8_t> pixels(256 * 256 * 3);
    for (auto& b : pixels)
        b = static_cast<std::uint8_t>(random());
    const tga::Image plain = decoded(TgaBytes({.width = 256, .height = 256}).raw(pixels));

    // The y origin of 256 must not move rows, the 10-byte ID is skipped, 2 map entries of 24 bits
    // take 6 bytes and 3 entries of 15 bits also 6, and 26 bytes after the pixels are left unread.
    const struct {
        const char* name;
        TgaBytes file;
    } cases[] = {
        {"origin 0, 256",
         TgaBytes({.width = 256, .height = 256, .x_origin = 0, .y_origin = 256}).raw(pixels)},
        {"image ID of 10 bytes", TgaBytes({.width = 256, .height = 256, .id_length = 10})
                                     .raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                                     .raw(pixels)},
        {"colour map of 24-bit entries skipped",
         TgaBytes(
             {.width = 256, .height = 256, .color_map_type = 1, .color_map_length = 2, .color_map_bits = 24})
             .raw({9, 9, 9, 9, 9, 9})
             .raw(pixels)},
        {"15-bit entries take 2 bytes each",
         TgaBytes(
             {.width = 256, .height = 256, .color_map_type = 1, .color_map_length = 3, .color_map_bits = 15})
             .raw({9, 9, 9, 9, 9, 9})
             .raw(pixels)},
        {"footer after the pixels",
         TgaBytes({.width = 256, .height = 256}).raw(pixels).raw(std::vector<std::uint8_t>(26, 0xEE))},
    };
    for (const auto& c : cases) {
        const tga::Image image = decoded(c.file);
        EXPECT_EQ(image.width, 256) << c.name;
        EXPECT_EQ(image.height, 256) << c.name;
        // EXPECT_TRUE reports only the case name on a mismatch, not both 65536-pixel vectors.
        EXPECT_TRUE(image.pixels == plain.pixels) << c.name;
    }
}

// Type 1 is uncompressed colour-mapped; its map has 16 entries while pixel i holds index i for
// every i from 0 to 255.
TEST(TgaDecode, ColourMapOf16EntriesLeavesHigherIndicesBlack) {
    TgaBytes file({.image_type = 1,
                   .depth = 8,
                   .width = 256,
                   .height = 1,
                   .descriptor = 32,
                   .color_map_type = 1,
                   .color_map_length = 16,
                   .color_map_bits = 24});
    for (int i = 0; i < 16; ++i)
        file.bgr(0x101010u * (i + 1) - 1);
    for (int i = 0; i < 256; ++i)
        file.raw({i});
    const tga::Header header = tga::parse_header(file.bytes);
    Pixels pixels(256);
    tga::Palette palette;
    ASSERT_TRUE(tga::decode_into(file.bytes, header, pixels.data(), 256, &palette));
    // The palette covers all 256 one-byte indices; entries past the map's 16 are opaque black, as
    // are their pixels.
    ASSERT_EQ(palette.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t expected = i < 16 ? opaque(0x101010u * (i + 1) - 1) : opaque(0);
        EXPECT_EQ(pixels[i], expected) << i;
        EXPECT_EQ(palette[i], expected) << i;
    }
}

TEST(TgaDecode, ShortFilesLeaveMissingPixelsBlack) {
    // 4 x 2 bottom-up with 5 whole pixels and 2 bytes of a sixth.
    TgaBytes file({.width = 4, .height = 2});
    // Bottom-up, the first four pixels fill stored row 0 (image row 1) and the fifth starts image
    // row 0; the two trailing bytes are short of a pixel and are dropped.
    for (int i = 1; i <= 5; ++i)
        file.bgr(0x010101u * i);
    file.raw({0x66, 0x66});
    const Pixels expected = {opaque(0x050505), opaque(0),        opaque(0),        opaque(0),
                             opaque(0x010101), opaque(0x020202), opaque(0x030303), opaque(0x040404)};
    EXPECT_EQ(decoded(file).pixels, expected);
    // Decoding into a buffer that holds garbage still blackens every pixel not provided.
    Pixels into(8, 0x12345678u);
    // decode_into must itself write black to the pixels the file lacks, since this buffer starts
    // as garbage.
    ASSERT_TRUE(tga::decode_into(file.bytes, tga::parse_header(file.bytes), into.data(), 4));
    EXPECT_EQ(into, expected);

    // An image ID longer than the file: no pixel data at all.
    EXPECT_EQ(decoded(TgaBytes({.width = 2, .height = 1, .id_length = 200}).raw({1, 2, 3})).pixels,
              Pixels(2, opaque(0)));
}

TEST(TgaDecode, ShortHeaderReadsZeros) {
    // With only five header bytes, every field from the colour map length onward reads as zero.
    const std::vector<std::uint8_t> five = {4, 1, 10, 0x34, 0x12};
    const tga::Header h = tga::parse_header(five);
    EXPECT_EQ(h.id_length, 4);
    EXPECT_EQ(h.color_map_type, 1);
    EXPECT_EQ(h.image_type, 10);
    // Bytes 3 and 4 read little-endian, 0x34 then 0x12, give 0x1234.
    EXPECT_EQ(h.color_map_first, 0x1234);
    EXPECT_EQ(h.color_map_length, 0);
    EXPECT_EQ(h.width, 0);
    EXPECT_EQ(h.pixel_depth, 0);
    EXPECT_FALSE(tga::decode(five).has_value());
    EXPECT_FALSE(tga::decode({}).has_value());
}

TEST(TgaDecode, UnsupportedDepthsAndOversizedImagesDecodeNothing) {
    // Each depth is refused despite enough bytes for 2 x 2; the depths decoded elsewhere in these
    // tests are 8, 16, 24 and 32.
    for (const int depth : {0, 1, 4, 15, 31, 64}) {
        TgaBytes file({.depth = depth, .width = 2, .height = 2});
        file.raw(std::vector<std::uint8_t>(32, 0x55));
        EXPECT_FALSE(tga::decode(file.bytes).has_value()) << depth;
    }
    // Accepted sizes keep each side within 16384 and the area within 16384 x 4096 = 8192 x 8192.
    // 16384 x 4097 fails on area alone, and 0 x 65535 fails on its height although its area is 0.
    const struct {
        int width, height;
        bool accepted;
    } sizes[] = {
        {16384, 4096, true},  {8192, 8192, true},    {16385, 1, false}, {1, 16385, false},
        {16384, 4097, false}, {65535, 65535, false}, {0, 65535, false}, {16384, 0, true},
    };
    for (const auto& s : sizes) {
        const TgaBytes file({.width = s.width, .height = s.height});
        EXPECT_EQ(tga::can_decode(tga::parse_header(file.bytes)), s.accepted) << s.width << "x" << s.height;
    }
    // A tiny file claiming the largest size is refused before anything is allocated.
    EXPECT_FALSE(tga::decode(TgaBytes({.width = 65535, .height = 65535}).bgr(1).bytes).has_value());
    // A wide image within the limits from a tiny file is all black.
    const auto wide = tga::decode(TgaBytes({.width = 16384, .height = 2}).bgr(0x123456).bytes);
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->pixels[16384], opaque(0x123456)); // first stored row is the bottom one
    EXPECT_EQ(std::count(wide->pixels.begin(), wide->pixels.end(), opaque(0)), 2 * 16384 - 1);
}

// In this table only types 9 and 10 report compressed, and is_tga is false for types 0 and 4 and
// for depths 15 and 12.
TEST(TgaHeader, TypeAndDepthFlags) {
    const struct {
        int type, depth;
        bool compressed, is_tga;
    } cases[] = {
        {1, 8, false, true},   {2, 24, false, true},  {3, 8, false, true},   {9, 8, true, true},
        {10, 32, true, true},  {11, 16, false, true}, {32, 24, false, true}, {33, 24, false, true},
        {10, 15, true, false}, {0, 24, false, false}, {4, 24, false, false}, {2, 12, false, false},
    };
    for (const auto& c : cases) {
        const tga::Header h = tga::parse_header(TgaBytes({.image_type = c.type, .depth = c.depth}).bytes);
        EXPECT_EQ(h.compressed(), c.compressed) << c.type << "/" << c.depth;
        EXPECT_EQ(h.is_tga(), c.is_tga) << c.type << "/" << c.depth;
    }
}

// ---- writing ------------------------------------------------------------------------------

TEST(TgaEncode, UncompressedLayout) {
    // 16 x 16 pixels at three bytes each plus the 18-byte header make 786 bytes.
    Pixels pixels(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels[y * 16 + x] = opaque(colour_of(x, y));
    // The fourth argument is the source row length in pixels, and the last one asks for run-length
    // packets.
    const auto file = tga::encode24(pixels.data(), 16, 16, 16, false).value();
    ASSERT_EQ(file.size(), 786u);
    const std::vector<std::uint8_t> header(file.begin(), file.begin() + 18);
    // Type 2 sits at offset 2, the little-endian width and height at 12 and 14, depth 24 at 16,
    // and descriptor 0 marks bottom-up rows.
    EXPECT_EQ(header, (std::vector<std::uint8_t>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 16, 0, 24, 0}));
    // First the bottom-left pixel, last the top-right one, each blue, green, red.
    const std::uint32_t bottom_left = colour_of(0, 15), top_right = colour_of(15, 0);
    EXPECT_EQ(file[18], bottom_left & 0xFF);
    EXPECT_EQ(file[19], (bottom_left >> 8) & 0xFF);
    EXPECT_EQ(file[20], bottom_left >> 16);
    EXPECT_EQ(file[783], top_right & 0xFF);
    EXPECT_EQ(file[784], (top_right >> 8) & 0xFF);
    EXPECT_EQ(file[785], top_right >> 16);

    // Width 5: rows of exactly 15 bytes, no padding, from a source with a longer stride.
    Pixels five(8 * 3, opaque(0xFFFFFF));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            five[y * 8 + x] = opaque(colour_of(x, y));
    // With stride 8 the encoder takes five pixels from each source row and skips the three white
    // ones; 3 rows of 15 bytes follow the header.
    const auto narrow = tga::encode24(five.data(), 5, 3, 8, false).value();
    ASSERT_EQ(narrow.size(), 18u + 45u);
    for (int row = 0; row < 3; ++row)
        for (int x = 0; x < 5; ++x) {
            const std::uint32_t c = colour_of(x, 2 - row);
            const std::size_t o = 18 + row * 15 + x * 3;
            EXPECT_EQ(narrow[o] | (narrow[o + 1] << 8) | (narrow[o + 2] << 16), c) << row << "," << x;
        }
}

TEST(TgaEncode, RunLengthPacketsFollowTheStandard) {
    const std::uint32_t a = 0x0000AA, b = 0x00BB00, c = 0xCC0000, d = 0x0D0D0D;
    // a, a, a becomes run 0x82; b, c becomes a literal packet 0x01 of two; d, d becomes run 0x81.
    // A lone pixel is literal 0x00, and pixels that differ only in alpha share one run.
    const struct {
        const char* name;
        Pixels row;
        std::vector<std::uint8_t> packets;
    } cases[] = {
        {"run, literals, run",
         {a, a, a, b, c, d, d},
         {0x82, 0xAA, 0, 0, 0x01, 0, 0xBB, 0, 0, 0, 0xCC, 0x81, 0x0D, 0x0D, 0x0D}},
        {"single pixel", {b}, {0x00, 0, 0xBB, 0}},
        {"alpha byte ignored when comparing", {a, a | 0xFF000000u}, {0x81, 0xAA, 0, 0}},
    };
    for (const auto& t : cases) {
        const auto file = tga::encode24(t.row.data(), int(t.row.size()), 1, int(t.row.size()), true).value();
        EXPECT_EQ(file[2], 10) << t.name;
        EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + 18, file.end()), t.packets) << t.name;
    }
    // 130 equal pixels: a full packet of 128 then one of 2; packets stop at each row end.
    const Pixels long_row(130, a);
    // A run holds at most 128 pixels, so 130 splits into 0xFF (128) and 0x81 (2); the 2 x 2 square
    // gives one run per row.
    const auto long_file = tga::encode24(long_row.data(), 130, 1, 130, true).value();
    EXPECT_EQ(std::vector<std::uint8_t>(long_file.begin() + 18, long_file.end()),
              (std::vector<std::uint8_t>{0xFF, 0xAA, 0, 0, 0x81, 0xAA, 0, 0}));
    const Pixels square(4, a);
    const auto square_file = tga::encode24(square.data(), 2, 2, 2, true).value();
    EXPECT_EQ(std::vector<std::uint8_t>(square_file.begin() + 18, square_file.end()),
              (std::vector<std::uint8_t>{0x81, 0xAA, 0, 0, 0x81, 0xAA, 0, 0}));
}

TEST(TgaEncode, RoundTripsThroughTheReader) {
    std::mt19937 random(42);
    for (const auto& [w, h] : {std::pair{1, 1}, {5, 3}, {16, 16}, {256, 256}, {300, 2}}) {
        Pixels pixels(static_cast<std::size_t>(w) * h);
        // Noise with stretches of repeated colour, so both packet kinds occur.
        std::uint32_t colour = 0;
        for (auto& p : pixels) {
            // Two times in three a new colour is drawn; otherwise the last one repeats, forming
            // runs.
            if (random() % 3 != 0)
                colour = random() & 0xFFFFFF;
            p = opaque(colour);
        }
        for (const bool compress : {false, true}) {
            const auto file = tga::encode24(pixels.data(), w, h, w, compress).value();
            const auto back = tga::decode(file).value();
            EXPECT_EQ(back.width, w);
            EXPECT_EQ(back.height, h);
            EXPECT_TRUE(back.pixels == pixels) << w << "x" << h << (compress ? " packed" : "");
        }
    }
}

TEST(TgaEncode, RefusesSidesBeyondTheHeaderFields) {
    const std::uint32_t pixel = 0;
    // 65536 does not fit a 16-bit header field, so it is refused even with the other side 0; a 0 x
    // 0 image is just the 18-byte header.
    EXPECT_FALSE(tga::encode24(&pixel, 65536, 0, 65536, false).has_value());
    EXPECT_FALSE(tga::encode24(&pixel, 0, 65536, 0, true).has_value());
    EXPECT_EQ(tga::encode24(&pixel, 0, 0, 0, false).value().size(), 18u);
}
