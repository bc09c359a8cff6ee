// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the in-game scene's first use, which start-up leaves for later: its 800x600 drawing made
// and the picture decoded onto it, and the two mock-ups and their highlighted strips (their drawings
// made too) blended from it in the scheme's colours (every colour half see-through, so that each blend does
// its full work). Each iteration gets a new main window, made outside the timing. It must stay well under a
// frame.
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "platform/qt_platform.h"
#include "preview_bench_support.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<MainWindow> window_with_colors(QtPlatform& platform) {
    auto window = std::make_unique<MainWindow>(platform);
    make_every_color_see_through(window->session());
    window->repaint_preview_colors();
    return window;
}

void BM_InGameSceneFirstDecode(benchmark::State& state) {
    QtPlatform platform;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = window_with_colors(platform);
        InGameScene& scene = *window->in_game_scene();
        if (scene.has_picture())
            state.SkipWithError("the picture was decoded before it was needed");
        state.ResumeTiming();
        scene.decode_picture();
        benchmark::DoNotOptimize(scene.scoreboard_selection()->surface().constBits());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InGameSceneFirstDecode)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
