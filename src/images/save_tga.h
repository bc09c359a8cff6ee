#pragma once

#include <QString>

class Platform;
class PictureBox;

// Writes the persistent drawing of a picture as a 24-bit TGA file.
class SaveTGA {
public:
    explicit SaveTGA(Platform& platform);

    // Captures `pic`'s inner drawing area and writes it to `FileName`: uncompressed (image type
    // 2) or, with `compress`, run-length packed (image type 10); rows bottom-up, pixels
    // blue-green-red. The file is replaced atomically. Returns false when it could not be
    // written (read-only file, missing folder, full disk); the old file then stays intact.
    bool SaveTGAinFile(const QString& FileName, const PictureBox& pic, bool compress);

private:
    Platform& platform_;
};
