#pragma once

#include "images/codec/tga_codec.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <span>

class Platform;
class PictureBox;

// Reads a TGA file into the program-wide current bitmap (CBitmap) and answers questions about
// it. Depths 8, 16, 24 and 32 are decoded; any other depth, or an image above the codec's
// size limits, decodes nothing and leaves the current bitmap and the pixel size as they were,
// while the header (and so the twips size) follows the file.
class TgaReader {
public:
    explicit TgaReader(Platform& platform);

    // Reads `path` whole and decodes it. An unreadable file counts as an empty one (a zero
    // header). Returns true when an image was decoded into the current bitmap.
    bool load(const QString& path);
    // The same from bytes already in memory.
    bool load(std::span<const std::uint8_t> file);

    // Draws the current bitmap onto `target` (see CBitmap::draw), sized to this reader's
    // image when autoscale is on.
    void draw(PictureBox& target) const;

    // The image size in pixels with scale mode 0, in twips with scale mode 1, 0 otherwise.
    int scaled_width() const;
    int scaled_height() const;

    // 0 pixels, 1 twips. A value above 0 is stored as 1; a negative value is kept as it is.
    std::int16_t scale_mode() const { return scale_mode_; }
    void set_scale_mode(std::int16_t mode);

    bool autoscale() const { return autoscale_; }
    void set_autoscale(bool on) { autoscale_ = on; }

    int bits_per_pixel() const { return header_.pixel_depth; }
    bool is_compressed() const { return header_.compressed(); }
    bool is_tga() const { return header_.is_tga(); }

    const tga::Header& header() const { return header_; }
    // The size of the last image this reader decoded.
    QSize pixel_size() const { return pixel_size_; }

private:
    Platform& platform_;
    tga::Header header_;
    QSize pixel_size_{0, 0};
    QSize twips_size_{0, 0};
    std::int16_t scale_mode_ = 1;
    bool autoscale_ = true;
};
