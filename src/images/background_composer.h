// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class Platform;

// Composes the game's menu background from the tiles its layout names: every tile is read with
// one TGA reader and painted at its position onto a black canvas that only grows; the result is
// the canvas stretched to the preview's 800x600. No widgets: the progress window drives it, from a
// worker thread, so composing touches nothing but its own images and the platform's file reads.
class BackgroundComposer {
public:
    // The canvas never grows past this many pixels a side; parts of tiles beyond it are cut off.
    // Real layouts stay near 1024x768, and the positions of a tile line stop at 2000.
    static constexpr int kMaxCanvasSide = 8192;
    static constexpr QSize kPreviewSize{800, 600};

    // Where the layout lines come from.
    struct Layout {
        enum class Source { Factory, File, Unreadable };
        Source source = Source::Factory;
        QStringList lines; // the kept lines of the file, or the factory layout
    };

    struct Outcome {
        enum class Kind { Composed, LineError, MissingTile };
        Kind kind = Kind::Composed;
        int line = 0; // LineError: the kept line at fault (0 for the header)
        QString path; // MissingTile: native path of the tile file
    };

    // `game_folder` is the game path text of the game's folder, ending with a separator.
    BackgroundComposer(Platform& platform, QString game_folder);

    // Creates cstrike\resource\background when it is missing (the game's own folder for tiles).
    void ensure_background_folder();
    // Reads cstrike\resource\backgroundlayout.txt; the factory layout when there is none.
    Layout read_layout();

    // Checks the header, then reads each tile line in order: its file must exist, its fields
    // must be valid, and the tile is painted onto the canvas. Stops at the first fault.
    // `tile_done()` runs after each painted tile (on the thread that composes).
    Outcome compose(const QStringList& layout, const std::function<void()>& tile_done = {});

    // The composed area: black, 31x31 at the start, grown by every tile to its right and bottom
    // edges (up to kMaxCanvasSide).
    QSize canvas_size() const { return canvas_size_; }
    QImage canvas() const;
    // The canvas stretched to exactly 800x600.
    QImage preview() const;
    // Frees the canvas once its preview is made; the canvas is then empty and the preview black.
    void release_canvas();

private:
    // Tiles of a layout are normally alike (the game's are all 256x256): once the first tile's
    // size is known, the canvas the layout will need is foreseen from the positions of its tile
    // lines, and the store is made that large at once rather than copied each time a row or a
    // column of tiles widens it. A wrong guess costs nothing but spare capacity or a later growth.
    static QSize foreseen_canvas(const QStringList& layout, QSize tile_size);
    // Gives the store at least `size` of capacity (black) without changing the canvas; stores
    // foreseen larger than kMaxReservedPixels are left to grow as tiles arrive.
    void reserve_store(QSize size);
    static constexpr qint64 kMaxReservedPixels = 2048LL * 2048;
    // Makes the canvas at least `size` (already capped); new area is black.
    void grow_canvas(QSize size);
    // A store of `size` holding the current store's pixels at the top left, black elsewhere; a
    // null image when there is no memory for it.
    QImage grown_store(QSize size) const;

    Platform& platform_;
    QString game_folder_;
    static constexpr QSize kStartCanvas{31, 31};
    QSize canvas_size_ = kStartCanvas;
    QImage canvas_store_; // capacity; the canvas is its top-left canvas_size_
};
