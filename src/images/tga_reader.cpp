// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/tga_reader.h"

#include "platform/platform.h"

namespace {

// The largest file worth reading: the biggest accepted image as run-length packets of one
// 32-bit pixel each (5 bytes a pixel), after the largest image ID and colour map, plus room
// for a footer. Anything the reader can use fits; a larger file is refused rather than read.
constexpr qint64 kMaxTgaFileBytes =
    qint64(tga::kHeaderSize) + 255 + 65535LL * 4 + tga::kMaxPixels * 5 + 1024 * 1024;

} // namespace

TgaFile read_tga(Platform& platform, const QString& path) {
    const std::optional<QByteArray> bytes = platform.read_bytes(path, kMaxTgaFileBytes);
    if (!bytes)
        return decode_tga(std::span<const std::uint8_t>());
    return decode_tga(std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                static_cast<std::size_t>(bytes->size())));
}

TgaFile decode_tga(std::span<const std::uint8_t> file) {
    TgaFile result{tga::parse_header(file), std::nullopt};
    const tga::Header& header = result.header;
    if (!tga::can_decode(header))
        return result;

    QImage image;
    if (header.width > 0 && header.height > 0) {
        image = QImage(header.width, header.height, QImage::Format_RGB32);
        if (image.isNull()) // out of memory: as if nothing were decoded
            return result;
        tga::decode_into(file, header, reinterpret_cast<std::uint32_t*>(image.bits()),
                         image.bytesPerLine() / 4, nullptr);
    }
    result.image = std::move(image);
    return result;
}
