// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Truevision TGA decoding and encoding on plain byte buffers. No Qt, no widgets: the reader
// class, the benchmark and the fuzz target all use this core directly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tga {

// The 18-byte file header, field by field (little-endian in the file).
struct Header {
    std::uint8_t id_length = 0;
    std::uint8_t color_map_type = 0;
    std::uint8_t image_type = 0;
    std::uint16_t color_map_first = 0; // not used: the first map entry is always palette index 0
    std::uint16_t color_map_length = 0;
    std::uint8_t color_map_entry_bits = 0;
    std::uint16_t x_origin = 0; // not used
    std::uint16_t y_origin = 0; // not used
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t pixel_depth = 0;
    std::uint8_t descriptor = 0;

    bool top_down() const { return (descriptor & 0x20) != 0; }
    // Image types 9 and 10 carry run-length packed pixels.
    bool compressed() const { return image_type == 9 || image_type == 10; }
    // One of the standard image types with one of the depths this reader decodes.
    bool is_tga() const;
};

constexpr std::size_t kHeaderSize = 18;

// Images larger than this are refused: a header can claim 65535 x 65535 pixels while the file
// holds a few bytes, and the missing pixels would all have to be allocated.
constexpr int kMaxSide = 16384;
constexpr std::int64_t kMaxPixels = 64LL * 1024 * 1024;

// Reads the header from the start of `file`; bytes missing from a short file read as zero.
Header parse_header(std::span<const std::uint8_t> file);

// True for the depths the decoder handles (8, 16, 24, 32) at a size within the limits above.
bool can_decode(const Header& header);

// A pixel is 0xFFRRGGBB (opaque; the file's alpha is never kept). Black is 0xFF000000.
constexpr std::uint32_t kBlack = 0xFF000000u;

// The 256-entry palette used at depth 8, as 0xFFRRGGBB values.
using Palette = std::vector<std::uint32_t>;

// Decodes the pixels of `file` (whose header is `header`, as parse_header gives it) into
// `pixels`: header.width x header.height pixels, rows top to bottom, `stride` pixels from one
// row start to the next. Every pixel is written; those the file does not provide are kBlack.
// Returns false, touching nothing, when can_decode(header) is false.
// At depth 8, `palette` (when given) receives the 256 entries built from the colour map.
bool decode_into(std::span<const std::uint8_t> file, const Header& header, std::uint32_t* pixels,
                 std::ptrdiff_t stride, Palette* palette = nullptr);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width * height, rows top to bottom
};

// Convenience form of decode_into with its own buffer. Nothing when the header's depth is not
// decoded or the image is over the size limits.
std::optional<Image> decode(std::span<const std::uint8_t> file);

// An uncompressed (image type 2) or run-length packed (image type 10) 24-bit file with rows
// stored bottom-up and no image ID, colour map or footer. `pixels` are 0x??RRGGBB, rows top to
// bottom, `stride` pixels apart. Nothing when a side does not fit the header's 16-bit fields.
std::optional<std::vector<std::uint8_t>> encode24(const std::uint32_t* pixels, int width, int height,
                                                  std::ptrdiff_t stride, bool compress);

} // namespace tga
