// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the colour palette's field: drawing the 256x256 field towards a hue (65,536 pixels
// with double-precision steps and half-to-even rounding), the same inside the open dialog with
// window events handled after every row, and moving the pick point (what a drag costs).

#include "editor/color_picker.h"
#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_FieldRedraw(benchmark::State& state) {
    QImage canvas;
    int row = 0;
    for (auto _ : state) {
        draw_field(canvas, hue_strip_color(row));
        row = (row + 37) % 256;
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kFieldSize * kFieldSize);
}
BENCHMARK(BM_FieldRedraw)->Unit(benchmark::kMillisecond);

struct OpenPalette {
    QtPlatform platform;
    QWidget main_window;
    ColorPicker picker{platform, Language::English};
    OpenPalette() {
        main_window.resize(300, 200);
        main_window.show();
        picker.open_for(main_window, 40 + 46 * 256 + 34 * 65536);
    }
};

void BM_FieldRedrawInOpenDialog(benchmark::State& state) {
    OpenPalette palette;
    int row = 0;
    for (auto _ : state) {
        const Rgb hue = hue_strip_color(row);
        palette.picker.draw_field_towards(hue);
        row = (row + 37) % 256;
    }
    state.SetItemsProcessed(state.iterations() * kFieldSize * kFieldSize);
}
BENCHMARK(BM_FieldRedrawInOpenDialog)->Unit(benchmark::kMillisecond);

void BM_PickPointDrag(benchmark::State& state) {
    OpenPalette palette;
    auto* field = palette.picker.findChild<QFrame*>(QStringLiteral("field"));
    const QPoint inside = field->contentsRect().topLeft();
    int step = 0;
    for (auto _ : state) {
        const QPointF at = inside + QPoint(step % 256, (step * 7) % 256);
        QMouseEvent move(QEvent::MouseMove, at, field->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(field, &move);
        ++step;
    }
}
BENCHMARK(BM_PickPointDrag)->Unit(benchmark::kMicrosecond);

} // namespace
