#include "images/background_composer.h"

#include "images/background_layout.h"
#include "images/tga_reader.h"
#include "platform/game_paths.h"
#include "platform/platform.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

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
                                                        const std::function<void(int)>& before_line,
                                                        const std::function<void()>& tile_done) {
    using background_layout::TileLine;
    const auto line_error = [](int line) { return Outcome{Outcome::Kind::LineError, line, {}}; };

    if (!background_layout::header_accepted(layout))
        return line_error(0);

    // The last tile image decoded; a tile whose image cannot be decoded paints this one again.
    QImage tile_image;
    for (int i = 1; i < layout.size(); ++i) {
        if (before_line)
            before_line(i);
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

void BackgroundComposer::grow_canvas(QSize size) {
    const QSize wanted = canvas_size_.expandedTo(size);
    if (wanted == canvas_size_)
        return;
    if (wanted.width() > canvas_store_.width() || wanted.height() > canvas_store_.height()) {
        // The store grows by doubling (up to the cap) so a layout whose tiles widen the canvas a
        // little at a time does not copy the whole canvas for every tile.
        const QSize doubled = (canvas_store_.size() * 2).boundedTo(QSize(kMaxCanvasSide, kMaxCanvasSide));
        QImage grown = black_image(wanted.expandedTo(doubled));
        if (grown.isNull())
            grown = black_image(wanted);
        if (grown.isNull())
            return; // out of memory: the canvas stays as it is and the tile is cut to it
        QPainter painter(&grown);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), canvas_store_);
        painter.end();
        canvas_store_ = std::move(grown);
    }
    canvas_size_ = wanted;
}

QImage BackgroundComposer::canvas() const {
    return canvas_store_.copy(QRect(QPoint(0, 0), canvas_size_));
}

QImage BackgroundComposer::preview() const {
    QImage preview = black_image(kPreviewSize);
    if (preview.isNull() || canvas_store_.isNull())
        return preview;
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), kPreviewSize), canvas_store_, QRect(QPoint(0, 0), canvas_size_));
    return preview;
}
