// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the preview's colour repaint: one repaint_preview_colors on a real main window (every
// property write and the twenty see-through blends of the menu scene and the mock-ups, with the
// self-repainting controls brought up to date as the next paint would), against the sixteen
// blends of the menu scene alone done as bare QPainter::drawImage calls on images of the same
// sizes, and against the least pixel work of the whole repaint done bare.
#include "controls/preview_control.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "platform/qt_platform.h"
#include "preview_bench_support.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

struct Preview {
    QtPlatform platform;
    MainWindow window{platform};

    Preview() {
        make_every_color_see_through(window.session());
        window.menu_scene()->set_background(detailed_picture(QSize(MenuScene::kWidth, MenuScene::kHeight)));
    }

    // What the next paint of the menu scene would do first: each control's surface up to date.
    void bring_surfaces_up_to_date() {
        for (const PreviewControl* control : window.menu_scene()->findChildren<PreviewControl*>())
            benchmark::DoNotOptimize(control->surface().constBits());
    }
};

void BM_RepaintPreviewColors(benchmark::State& state) {
    Preview preview;
    for (auto _ : state) {
        preview.window.repaint_preview_colors();
        preview.bring_surfaces_up_to_date();
    }
}
BENCHMARK(BM_RepaintPreviewColors)->Unit(benchmark::kMicrosecond);

// The menu scene's sixteen captures as bare blends between images of the controls' sizes, in
// the same chain: the panel from the background, the frame and three controls from the panel,
// the rest from the frame. Each is one drawImage into the control's rectangle less its inset.
// With `full_work`, also the four mock-up blends from an in-game picture and the clearing of
// every target to its back colour first, which the see-through model needs: the least pixel
// work one repaint of the whole preview can do.
class BareBlends {
public:
    explicit BareBlends(bool full_work) : full_work_(full_work) {
        images_.reserve(24);
        const QImage* background = add(detailed_picture(QSize(MenuScene::kWidth, MenuScene::kHeight)));
        QImage* panel = target(639, 447);
        QImage* frame = target(621, 371);
        blends_ = {
            {background, panel, QRect(1, 1, 637, 445)},     {panel, frame, QRect(1, 1, 619, 369)},
            {panel, target(104, 18), QRect(0, 0, 104, 18)}, // check box
            {panel, target(104, 19), QRect(0, 0, 104, 19)}, // radio button
            {panel, target(86, 24), QRect(1, 1, 84, 22)},   // button
        };
        for (int i = 0; i < 5; ++i) // labels
            blends_.push_back({frame, target(84, 20), QRect(0, 0, 84, 20)});
        blends_.push_back({frame, target(253, 30), QRect(0, 0, 253, 30)});   // slider
        blends_.push_back({frame, target(171, 20), QRect(0, 0, 171, 20)});   // combo box
        blends_.push_back({frame, target(171, 20), QRect(1, 1, 169, 18)});   // text box
        blends_.push_back({frame, target(252, 24), QRect(1, 1, 250, 22)});   // progress bar
        blends_.push_back({frame, target(17, 163), QRect(0, 0, 17, 163)});   // list's track
        blends_.push_back({frame, target(598, 165), QRect(1, 1, 596, 163)}); // list
        if (full_work_) {
            const QImage* game = add(detailed_picture(QSize(800, 600)));
            QImage* menu = target(155, 192);
            QImage* scores = target(555, 450);
            blends_.push_back({game, menu, QRect(1, 1, 153, 190)});
            blends_.push_back({game, scores, QRect(1, 1, 553, 448)});
            blends_.push_back({menu, target(151, 23), QRect(0, 0, 151, 23)});
            blends_.push_back({scores, target(541, 15), QRect(0, 0, 541, 15)});
        }
    }

    void run(int amount) {
        for (const Blend& blend : blends_) {
            if (full_work_)
                blend.target->fill(Qt::darkGreen);
            QPainter painter(blend.target);
            painter.setOpacity((amount + 1) / 256.0);
            painter.drawImage(blend.to.topLeft(), *blend.source, QRect(QPoint(10, 10), blend.to.size()));
        }
        benchmark::DoNotOptimize(images_.back().constBits());
    }

private:
    struct Blend {
        const QImage* source;
        QImage* target;
        QRect to;
    };
    QImage* add(QImage image) {
        images_.push_back(std::move(image));
        return &images_.back();
    }
    QImage* target(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return add(std::move(image));
    }

    bool full_work_;
    std::vector<QImage> images_;
    std::vector<Blend> blends_;
};

void BM_SixteenBareBlends(benchmark::State& state) {
    BareBlends blends(false);
    for (auto _ : state)
        blends.run(255 - kSeeThroughAlpha);
}
BENCHMARK(BM_SixteenBareBlends)->Unit(benchmark::kMicrosecond);

void BM_TwentyBareBlendsWithClearing(benchmark::State& state) {
    BareBlends blends(true);
    for (auto _ : state)
        blends.run(255 - kSeeThroughAlpha);
}
BENCHMARK(BM_TwentyBareBlendsWithClearing)->Unit(benchmark::kMicrosecond);

} // namespace
