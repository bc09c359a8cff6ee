// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/background_composer.h"

#include "images/background_layout.h"
#include "images/tga_reader.h"
#include "platform/game_paths.h"
#include "platform/platform.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

QImage black_image(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(Qt::black);
    return image;
}

} // namespace

BackgroundComposer::BackgroundComposer(Platform& platform, QString game_folder)
    : platform_(platform), game_folder_(std::move(game_folder)), canvas_store_(black_image(kStartCanvas)) {}

void BackgroundComposer::ensure_background_folder() {
    const QString folder = native_path(game_folder_ + QStringLiteral("cstrike\\resource\\background"));
    if (!platform_.folder_exists(folder))
        platform_.create_folder(folder); // only a convenience for the game: no tile needs it
}

BackgroundComposer::Layout BackgroundComposer::read_layout() {
    const QString path =
        native_path(game_folder_ + QStringLiteral("cstrike\\resource\\backgroundlayout.txt"));
    Layout layout;
    if (!platform_.file_exists(path)) {
        layout.lines = background_layout::factory_layout();
        return layout;
    }
    const auto lines =
        read_text_lines(platform_, path, TextEncoding::Latin1, background_layout::kMaxFileBytes);
    if (!lines) {
        // A layout that exists but cannot be read (no permission, far too large) is reported
        // like a damaged one rather than silently replaced.
        layout.source = Layout::Source::Unreadable;
        return layout;
    }
    layout.source = Layout::Source::File;
    layout.lines = background_layout::kept_lines(*lines);
    return layout;
}

BackgroundComposer::Outcome BackgroundComposer::compose(const QStringList& layout,
                                                        const std::function<void()>& tile_done) {
    using background_layout::TileLine;
    const auto line_error = [](int line) { return Outcome{Outcome::Kind::LineError, line, {}}; };

    if (!background_layout::header_accepted(layout))
        return line_error(0);

    // The last tile image decoded; a tile whose image cannot be decoded paints this one again.
    QImage tile_image;
    bool store_reserved = false;
    for (int i = 1; i < layout.size(); ++i) {
        const TileLine tile = background_layout::parse_tile_line(layout.at(i));
        if (tile.status == TileLine::Status::BadLine)
            return line_error(i);

        // Only a plain file is a tile: a folder, a device or a pipe named by the layout is not
        // read (reading a pipe would never end).
        const QString path = native_path(background_layout::tile_path_text(game_folder_, tile.file));
        if (!platform_.file_exists(path) || !QFileInfo(path).isFile())
            return Outcome{Outcome::Kind::MissingTile, 0, path};
        if (tile.status != TileLine::Status::Ok)
            return line_error(i);

        TgaFile file = read_tga(platform_, path);
        if (file.image)
            tile_image = std::move(*file.image);
        if (!store_reserved && file.header.width > 0 && file.header.height > 0) {
            reserve_store(foreseen_canvas(layout, QSize(file.header.width, file.header.height)));
            store_reserved = true;
        }
        // The canvas grows by the tile's size as its header states it, decoded or not.
        const QSize needed(std::min<qint64>(qint64(tile.x) + file.header.width, kMaxCanvasSide),
                           std::min<qint64>(qint64(tile.y) + file.header.height, kMaxCanvasSide));
        grow_canvas(needed);

        if (!tile_image.isNull() && !canvas_store_.isNull()) {
            QPainter painter(&canvas_store_);
            painter.setClipRect(QRect(QPoint(0, 0), canvas_size_));
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(tile.x, tile.y), tile_image);
        }
        if (tile_done)
            tile_done();
    }
    return {};
}

QSize BackgroundComposer::foreseen_canvas(const QStringList& layout, QSize tile_size) {
    int right = 0;
    int bottom = 0;
    for (int i = 1; i < layout.size(); ++i) {
        const auto tile = background_layout::parse_tile_line(layout.at(i));
        if (tile.status != background_layout::TileLine::Status::Ok)
            break; // composing stops at this line
        right = std::max(right, tile.x);
        bottom = std::max(bottom, tile.y);
    }
    return QSize(std::min(right + tile_size.width(), kMaxCanvasSide),
                 std::min(bottom + tile_size.height(), kMaxCanvasSide));
}

void BackgroundComposer::reserve_store(QSize size) {
    const QSize capacity = canvas_store_.size().expandedTo(size);
    if (capacity == canvas_store_.size() || qint64(capacity.width()) * capacity.height() > kMaxReservedPixels)
        return;
    QImage reserved = grown_store(capacity);
    if (!reserved.isNull()) // without memory for it the canvas simply grows tile by tile
        canvas_store_ = std::move(reserved);
}

void BackgroundComposer::grow_canvas(QSize size) {
    const QSize wanted = canvas_size_.expandedTo(size);
    if (wanted == canvas_size_)
        return;
    const QSize store = canvas_store_.size();
    if (wanted.width() > store.width() || wanted.height() > store.height()) {
        // Only a side that is too short grows, by at least a quarter (up to the cap), so that a
        // layout whose tiles widen the canvas a little at a time does not copy the whole canvas
        // for every tile, while tiles laid in 256-pixel steps (as the game's are) give a store of
        // exactly the canvas's size.
        const auto grown_side = [](int current, int needed) {
            if (needed <= current)
                return current;
            return std::min(std::max(needed, current + current / 4), kMaxCanvasSide);
        };
        const QSize capacity(grown_side(store.width(), wanted.width()),
                             grown_side(store.height(), wanted.height()));
        QImage grown = grown_store(capacity);
        if (grown.isNull() && capacity != wanted)
            grown = grown_store(wanted);
        if (grown.isNull())
            return; // out of memory: the canvas stays as it is and the tile is cut to it
        canvas_store_ = std::move(grown);
    }
    canvas_size_ = wanted;
}

QImage BackgroundComposer::grown_store(QSize size) const {
    QImage grown(size, QImage::Format_RGB32);
    if (grown.isNull())
        return grown;
    // The old store's rows are copied as they are; only the area beyond them is made black.
    const int kept_width = std::min(canvas_store_.width(), size.width());
    const int kept_height = std::min(canvas_store_.height(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grown.scanLine(y));
        const int kept = y < kept_height ? kept_width : 0;
        if (kept > 0)
            std::memcpy(row, canvas_store_.constScanLine(y), std::size_t(kept) * sizeof(QRgb));
        std::fill(row + kept, row + size.width(), qRgb(0, 0, 0));
    }
    return grown;
}

QImage BackgroundComposer::canvas() const {
    return canvas_store_.copy(QRect(QPoint(0, 0), canvas_size_));
}

QImage BackgroundComposer::preview() const {
    if (canvas_store_.isNull())
        return black_image(kPreviewSize);
    // The stretched canvas covers every pixel of the preview and replaces what is there, so the
    // preview is not made black first.
    QImage preview(kPreviewSize, QImage::Format_RGB32);
    if (preview.isNull())
        return preview;
    QPainter painter(&preview);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), kPreviewSize), canvas_store_, QRect(QPoint(0, 0), canvas_size_));
    return preview;
}

void BackgroundComposer::release_canvas() {
    canvas_store_ = QImage();
    canvas_size_ = QSize(0, 0);
}
