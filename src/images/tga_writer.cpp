// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/tga_writer.h"

#include "images/codec/tga_codec.h"
#include "platform/platform.h"

#include <QImage>

// The caller's image is left untouched; only the local copy is converted when needed.
std::optional<QByteArray> tga_bytes(const QImage& picture, bool compress) {
    QImage pixels = picture;
    // encode24 reads each pixel as one 32-bit word, so any other format is first converted to
    // RGB32; ARGB32 already has that layout and passes through as it is.
    if (pixels.format() != QImage::Format_RGB32 && pixels.format() != QImage::Format_ARGB32)
        pixels = pixels.convertToFormat(QImage::Format_RGB32);
    // The row stride is passed in 32-bit pixels, not bytes, hence bytesPerLine divided by 4.
    const auto bytes = tga::encode24(reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
                                     pixels.width(), pixels.height(), pixels.bytesPerLine() / 4, compress);
    if (!bytes)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

bool write_tga(Platform& platform, const QString& path, const QImage& picture, bool compress) {
    const std::optional<QByteArray> bytes = tga_bytes(picture, compress);
    // When encoding fails, nothing is written and the existing file is not touched.
    return bytes && platform.write_bytes(path, *bytes);
}
