#pragma once

#include <QString>

class Platform;
class QImage;

// Writes `picture` to `path` as a 24-bit TGA file: uncompressed (image type 2) or, with
// `compress`, run-length packed (image type 10); rows bottom-up, pixels blue-green-red. The file
// is replaced atomically. Returns false when it could not be written (read-only file, missing
// folder, full disk); the old file then stays intact.
bool write_tga(Platform& platform, const QString& path, const QImage& picture, bool compress);
