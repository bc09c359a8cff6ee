// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Builds TGA files byte by byte for the reader and writer tests.

#include <cstdint>
#include <initializer_list>
#include <vector>

// The defaults describe a 1 x 1 uncompressed 24-bit bottom-up image with no ID or colour map, so
// tests set only the fields they need.
struct TgaHeaderFields {
    int image_type = 2;
    int depth = 24;
    int width = 1;
    int height = 1;
    int descriptor = 0;
    int id_length = 0;
    int color_map_type = 0;
    int color_map_length = 0;
    int color_map_bits = 0;
    int x_origin = 0;
    int y_origin = 0;
};

class TgaBytes {
public:
    // Writes the 18-byte header in file order, with 16-bit fields little-endian; each value keeps
    // only its low 8 or 16 bits.
    explicit TgaBytes(const TgaHeaderFields& f) {
        const auto u8 = [&](int v) { bytes.push_back(static_cast<std::uint8_t>(v)); };
        const auto u16 = [&](int v) {
            u8(v & 0xFF);
            u8((v >> 8) & 0xFF);
        };
        u8(f.id_length);
        u8(f.color_map_type);
        u8(f.image_type);
        // The colour map's first index is always written as 0.
        u16(0);
        u16(f.color_map_length);
        u8(f.color_map_bits);
        u16(f.x_origin);
        u16(f.y_origin);
        u16(f.width);
        u16(f.height);
        u8(f.depth);
        u8(f.descriptor);
    }

    TgaBytes& raw(std::initializer_list<int> values) {
        for (int v : values)
            bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    TgaBytes& raw(const std::vector<std::uint8_t>& values) {
        bytes.insert(bytes.end(), values.begin(), values.end());
        return *this;
    }
    // One pixel as stored: blue, green, red (and alpha at depth 32) from 0xRRGGBB.
    TgaBytes& bgr(std::uint32_t rgb) {
        // rgb >> 16 & 0xFF groups as (rgb >> 16) & 0xFF, the red byte; blue goes first, as stored
        // in the file.
        return raw({int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int(rgb >> 16 & 0xFF)});
    }
    TgaBytes& bgra(std::uint32_t rgb, int alpha) {
        bgr(rgb);
        return raw({alpha});
    }
    TgaBytes& le16(int v) { return raw({v & 0xFF, (v >> 8) & 0xFF}); }

    // Public so tests can hand the bytes to the decoder or read header bytes back directly.
    std::vector<std::uint8_t> bytes;
};

// The decoded form of 0xRRGGBB.
inline std::uint32_t opaque(std::uint32_t rgb) {
    // ORs alpha 0xFF over the colour, so 0x123456 becomes 0xFF123456.
    return 0xFF000000u | rgb;
}
