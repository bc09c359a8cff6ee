// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of composing the menu background at start-up: the twelve 256x256 tiles of the factory
// layout read from disk, decoded, painted onto the canvas and the canvas stretched to 800x600,
// and the stretch alone.

#include "images/background_composer.h"
#include "images/codec/tga_codec.h"
#include "platform/qt_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A game folder whose twelve factory tiles are smooth gradients, written as the game's are.
struct DemoGame {
    QTemporaryDir dir;
    QString folder = dir.path() + u'/';
    DemoGame() {
        const QString tiles = folder + QStringLiteral("cstrike/resource/background/");
        QDir().mkpath(tiles);
        std::vector<std::uint32_t> pixels(256 * 256);
        for (int i = 0; i < 12; ++i) {
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    pixels[y * 256 + x] = 0xFF000000u | (x << 16) | (y << 8) | (i * 20);
            const auto bytes = tga::encode24(pixels.data(), 256, 256, 256, false);
            QFile file(tiles +
                       QStringLiteral("800_%1_%2_loading.tga").arg(i / 4 + 1).arg(QChar(u'a' + i % 4)));
            if (file.open(QIODevice::WriteOnly))
                file.write(reinterpret_cast<const char*>(bytes->data()), qint64(bytes->size()));
        }
    }
};

void BM_ComposeFactoryBackground(benchmark::State& state) {
    DemoGame game;
    QtPlatform platform;
    for (auto _ : state) {
        BackgroundComposer composer(platform, game.folder);
        const auto layout = composer.read_layout();
        const auto outcome = composer.compose(layout.lines);
        if (outcome.kind != BackgroundComposer::Outcome::Kind::Composed)
            state.SkipWithError("the tiles did not compose");
        const QImage preview = composer.preview();
        benchmark::DoNotOptimize(preview.constBits());
    }
}
BENCHMARK(BM_ComposeFactoryBackground)->Unit(benchmark::kMillisecond);

void BM_StretchCanvasToPreview(benchmark::State& state) {
    DemoGame game;
    QtPlatform platform;
    BackgroundComposer composer(platform, game.folder);
    composer.compose(composer.read_layout().lines);
    for (auto _ : state) {
        const QImage preview = composer.preview();
        benchmark::DoNotOptimize(preview.constBits());
    }
}
BENCHMARK(BM_StretchCanvasToPreview)->Unit(benchmark::kMillisecond);

} // namespace
