/*
 * Takes a picture's persistent drawing, brings it to 32-bit pixels when needed, and packs it with
 * tga::encode24. The resulting bytes go to the platform's writer.
 */
#include "images/save_tga.h"

#include "images/codec/tga_codec.h"
#include "images/picture_box.h"
#include "platform/platform.h"

#include <QByteArray>
#include <QImage>

SaveTGA::SaveTGA(Platform& platform) : platform_(platform) {}

bool SaveTGA::SaveTGAinFile(const QString& FileName, const PictureBox& pic, bool compress) {
    QImage picture = pic.surface();
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const auto bytes = tga::encode24(reinterpret_cast<const std::uint32_t*>(picture.constBits()),
                                     picture.width(), picture.height(), picture.bytesPerLine() / 4, compress);
    if (!bytes)
        return false;
    return platform_.write_bytes(
        FileName, QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())));
}
