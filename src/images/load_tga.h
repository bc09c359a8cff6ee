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
class LoadTGA {
public:
    explicit LoadTGA(Platform& platform);

    // Reads `FileName` whole and decodes it. An unreadable file counts as an empty one (a zero
    // header). Returns true when an image was decoded into the current bitmap.
    bool Load(const QString& FileName);
    // The same from bytes already in memory.
    bool Load(std::span<const std::uint8_t> file);

    // Draws the current bitmap onto `target` (see CBitmap::draw), sized to this reader's
    // image when Autoscale is on.
    void DrawTGA(PictureBox& target) const;

    // The image size in pixels with ScaleMode 0, in twips with ScaleMode 1, 0 otherwise.
    int TGAWidth() const;
    int TGAHeight() const;

    // 0 pixels, 1 twips. A value above 0 is stored as 1; a negative value is kept as it is.
    std::int16_t ScaleMode() const { return scale_mode_; }
    void setScaleMode(std::int16_t mode);

    bool Autoscale() const { return autoscale_; }
    void setAutoscale(bool on) { autoscale_ = on; }

    int Bpp() const { return header_.pixel_depth; }
    bool Compressed() const { return header_.compressed(); }
    bool IsTGA() const { return header_.is_tga(); }

    const tga::Header& header() const { return header_; }
    // The size of the last image this reader decoded.
    QSize pixelSize() const { return pixel_size_; }

private:
    Platform& platform_;
    tga::Header header_;
    QSize pixel_size_{0, 0};
    QSize twips_size_{0, 0};
    std::int16_t scale_mode_ = 1;
    bool autoscale_ = true;
};
