// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the readability check, which the editor's mark runs on every repaint of the preview's
// colours (a slider drag included) and so must fit in one frame (16 ms): the factory scheme over
// the demo game's menu background (tools/demo_background), the texts' places read from a preview
// pane as the editor's is, then the pairs of both scenes; and the same with a pane of its own, as
// "paletrix check" pays it once.

#include "editor/in_game_scene.h"
#include "editor/preview_pane.h"
#include "editor/readability.h"
#include "images/background_composer.h"
#include "platform/qt_platform.h"
#include "preview_bench_support.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The demo game's menu background composed to 800x600 as the editor does; null when the drawing
// tool could not make it.
QImage compose_demo_background() {
    QTemporaryDir game;
    if (QProcess::execute(QStringLiteral(PALETRIX_DEMO_BACKGROUND), {game.path()}) != 0)
        return {};
    QtPlatform platform;
    BackgroundComposer composer(platform, game.path() + u'/');
    if (composer.compose(composer.read_layout().lines).kind != BackgroundComposer::Outcome::Kind::Composed)
        return {};
    return composer.preview();
}

// The demo background, made once for all the benchmarks; null (and the benchmark skipped) when it
// could not be made.
const QImage& demo_background(benchmark::State& state) {
    static const QImage background = compose_demo_background();
    if (background.isNull())
        state.SkipWithError("the demo background could not be made");
    return background;
}

void BM_ReadabilityOfTheFactorySchemeLive(benchmark::State& state) {
    const QImage& background = demo_background(state);
    if (background.isNull())
        return;
    const SchemeModel model = factory_scheme({});
    PreviewPane pane;
    pane.set_background(background);
    pane.repaint_fonts(model);
    pane.repaint_colors(model);
    const QImage& in_game = pane.in_game_scene()->picture();
    std::size_t pairs = 0;
    for (auto _ : state) {
        std::vector<TextPlace> places = text_places(pane, PreviewScene::Menu);
        std::vector<TextPlace> in_game_places = text_places(pane, PreviewScene::InGame);
        places.insert(places.end(), in_game_places.begin(), in_game_places.end());
        const std::vector<ReadabilityPair> result = check_readability(model, places, background, in_game);
        pairs = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["pairs"] = double(pairs);
}
BENCHMARK(BM_ReadabilityOfTheFactorySchemeLive)->Unit(benchmark::kMillisecond);

void BM_ReadabilityWithAPaneOfItsOwn(benchmark::State& state) {
    const QImage& background = demo_background(state);
    if (background.isNull())
        return;
    const SchemeModel model = factory_scheme({});
    for (auto _ : state) {
        const std::vector<ReadabilityPair> result = scheme_readability(model, background);
        benchmark::DoNotOptimize(result.data());
    }
}
BENCHMARK(BM_ReadabilityWithAPaneOfItsOwn)->Unit(benchmark::kMillisecond);

} // namespace
