// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "images/codec/tga_codec.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

class Platform;

// A TGA file as the reader sees it.
struct TgaFile {
    // The header as the file states it; all zeros for a file that cannot be read.
    tga::Header header;
    // The decoded image (Format_RGB32, rows top to bottom; a null image for a width or height
    // of 0). Empty when nothing was decoded: a depth other than 8, 16, 24 or 32, an image above
    // the codec's size limits, or no memory for it.
    std::optional<QImage> image;
};

// Reads `path` whole and decodes it. An unreadable file counts as an empty one (a zero header).
TgaFile read_tga(Platform& platform, const QString& path);
// The same from bytes already in memory.
TgaFile decode_tga(std::span<const std::uint8_t> file);
