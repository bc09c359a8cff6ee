// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the menu scene's first use, which start-up leaves until the background and the scheme's
// colours arrive: the composed 800x600 background taken as the scene's drawing, then the first
// colour repaint, in which every preview control makes its surface and blends it (every colour
// half see-through, so that each blend does its full work), with each control brought up to date
// as the next paint would. Also the scene's black drawing made when it is read before any
// background came (after a background error). Each iteration gets a new main window, made outside
// the timing. Both must stay well under a frame.
#include "controls/preview_control.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "platform/qt_platform.h"
#include "preview_bench_support.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

std::unique_ptr<MainWindow> window_with_see_through_colors(QtPlatform& platform) {
    auto window = std::make_unique<MainWindow>(platform);
    make_every_color_see_through(window->session());
    return window;
}

void BM_MenuSceneFirstBackgroundAndColors(benchmark::State& state) {
    QtPlatform platform;
    const QImage background = detailed_picture(QSize(MenuScene::kWidth, MenuScene::kHeight));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = window_with_see_through_colors(platform);
        // The composed background is handed over as start-up does: its only holder is the call.
        QImage composed = background.copy();
        state.ResumeTiming();
        window->menu_scene()->set_background(std::exchange(composed, QImage()));
        window->repaint_preview_colors();
        for (const PreviewControl* control : window->menu_scene()->findChildren<PreviewControl*>())
            benchmark::DoNotOptimize(control->surface().constBits());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuSceneFirstBackgroundAndColors)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_MenuSceneFirstReadWithoutBackground(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<MenuScene>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene->background().constBits());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuSceneFirstReadWithoutBackground)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
