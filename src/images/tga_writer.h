// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class Platform;
class QImage;

// `picture` as a 24-bit TGA file: uncompressed (image type 2) or, with `compress`, run-length
// packed (image type 10); rows bottom-up, pixels blue-green-red. Nothing when it cannot be encoded.
std::optional<QByteArray> tga_bytes(const QImage& picture, bool compress);

// Writes tga_bytes(picture, compress) to `path`. The file is replaced atomically. Returns false
// when it could not be written (read-only file, missing folder, full disk); the old file then
// stays intact.
bool write_tga(Platform& platform, const QString& path, const QImage& picture, bool compress);
