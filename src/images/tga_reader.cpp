#include "images/tga_reader.h"

#include "images/cbitmap.h"
#include "platform/platform.h"

#include <QImage>

namespace {

// The largest file worth reading: the biggest accepted image as run-length packets of one
// 32-bit pixel each (5 bytes a pixel), after the largest image ID and colour map, plus room
// for a footer. Anything a reader can use fits; a larger file is refused rather than read.
constexpr qint64 kMaxTgaFileBytes =
    qint64(tga::kHeaderSize) + 255 + 65535LL * 4 + tga::kMaxPixels * 5 + 1024 * 1024;

} // namespace

TgaReader::TgaReader(Platform& platform) : platform_(platform) {}

bool TgaReader::load(const QString& path) {
    const std::optional<QByteArray> bytes = platform_.read_bytes(path, kMaxTgaFileBytes);
    if (!bytes)
        return load(std::span<const std::uint8_t>());
    return load(std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                          static_cast<std::size_t>(bytes->size())));
}

bool TgaReader::load(std::span<const std::uint8_t> file) {
    header_ = tga::parse_header(file);
    twips_size_ = CBitmap::pixels_to_twips(QSize(header_.width, header_.height));
    if (!tga::can_decode(header_))
        return false;

    QImage image;
    if (header_.width > 0 && header_.height > 0) {
        image = QImage(header_.width, header_.height, QImage::Format_RGB32);
        if (image.isNull()) // out of memory: as if nothing were decoded
            return false;
        tga::Palette palette;
        tga::decode_into(file, header_, reinterpret_cast<std::uint32_t*>(image.bits()),
                         image.bytesPerLine() / 4, &palette);
        if (!palette.empty())
            CBitmap::load_palette(palette);
    }
    CBitmap::set_current(std::move(image));
    pixel_size_ = QSize(header_.width, header_.height);
    return true;
}

void TgaReader::draw(PictureBox& target) const {
    CBitmap::draw(target, pixel_size_, autoscale_);
}

void TgaReader::set_scale_mode(std::int16_t mode) {
    scale_mode_ = mode > 0 ? 1 : mode;
}

int TgaReader::scaled_width() const {
    if (scale_mode_ == 0)
        return pixel_size_.width();
    return scale_mode_ == 1 ? twips_size_.width() : 0;
}

int TgaReader::scaled_height() const {
    if (scale_mode_ == 0)
        return pixel_size_.height();
    return scale_mode_ == 1 ? twips_size_.height() : 0;
}
