// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/panel_icon.h"

#include "images/builtin_picture.h"
#include "images/picture_box.h"
#include "images/tga_reader.h"
#include "images/tga_writer.h"
#include "platform/game_paths.h"
#include "platform/platform.h"

#include <QPainter>

namespace panel_icon {

// The text ends in a backslash, so icon_path_text and disabled_path_text append bare file names to
// it.
QString folder_text(const QString& game_folder) {
    return game_folder + QStringLiteral("platform\\resource\\");
}

QString icon_path_text(const QString& game_folder) {
    return folder_text(game_folder) + QStringLiteral("icon_steam.tga");
}

QString disabled_path_text(const QString& game_folder) {
    return folder_text(game_folder) + QStringLiteral("icon_steam_disabled.tga");
}

QImage default_icon() {
    QImage icon =
        read_builtin_picture(QStringLiteral(":/images/panel_icon.png")).convertToFormat(QImage::Format_RGB32);
    // Only an exact 16x16 picture is accepted; any other size, a null image included, is replaced
    // by a flat tile in the colour 76, 88, 68.
    if (icon.size() != QSize(kSide, kSide)) { // never without the resource; a plain tile then
        icon = QImage(kSide, kSide, QImage::Format_RGB32);
        icon.fill(QColor(76, 88, 68));
    }
    return icon;
}

bool write_game_icon(Platform& platform, const QString& game_folder, const QImage& icon) {
    const QString icon_path = native_path(icon_path_text(game_folder));
    // The folder's result is not checked: a missing folder shows up as a failed write below.
    platform.create_folder(native_path(folder_text(game_folder)));
    // Through &&, the disabled icon is copied from the file just written, and only when that write
    // succeeded.
    return write_tga(platform, icon_path, icon, false) &&
           platform.copy_file(icon_path, native_path(disabled_path_text(game_folder)));
}

void load_game_icon(Platform& platform, const QString& game_folder, PictureBox& icon) {
    // Sizing first makes surface() below a 16x16 Format_RGB32 drawing, because surface() resyncs
    // to the inner size.
    icon.set_outer_size(QSize(kSide, kSide));
    const QString path = native_path(icon_path_text(game_folder));
    QImage& surface = icon.surface();
    if (platform.file_exists(path)) {
        // The file's image from its top-left corner, on black where it is smaller than the
        // icon or could not be decoded.
        const TgaFile file = read_tga(platform, path);
        surface.fill(Qt::black);
        if (file.image) {
            // Intersecting with the 16x16 rectangle cuts a larger image. A 32x8 image gives a 16x8
            // source, so rows 8 to 15 stay black.
            const QRect source = file.image->rect() & QRect(0, 0, kSide, kSide);
            if (!source.isEmpty()) {
                QPainter painter(&surface);
                // Source mode copies the file's pixels as they are instead of blending them onto
                // the black fill.
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(QPoint(0, 0), *file.image, source);
            }
        }
    } else {
        surface = default_icon();
        platform.create_folder(native_path(folder_text(game_folder)));
        // The icon is written from the surface that now holds the default icon. The result is
        // ignored, so a failed write still leaves the default shown.
        write_tga(platform, path, icon.surface(), false);
    }
    icon.update();
}

QImage shrink_to_icon(const QImage& picture) {
    if (picture.isNull())
        return QImage();
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage replace_colour(const QImage& icon, QRgb transparent, QRgb back) {
    QImage result = icon.convertToFormat(QImage::Format_RGB32);
    // Alpha is forced on both sides of the comparison, so only RGB counts. For example, a pixel
    // 0x004C5844 matches a `transparent` of 0xFF4C5844.
    transparent |= 0xFF000000u;
    back |= 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((row[x] | 0xFF000000u) == transparent)
                row[x] = back;
    }
    return result;
}

} // namespace panel_icon
