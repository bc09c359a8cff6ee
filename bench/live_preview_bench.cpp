// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the live preview and of undo: a transparency drag across 0..255 and a palette drag
// over 256 field positions, each repainting the preview at every step, against the same number
// of bare preview repaints; and undoing then redoing 1,000 steps.
#include "controls/preview_control.h"
#include "editor/color_picker.h"
#include "editor/color_strip_controller.h"
#include "editor/editing_strips.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "platform/qt_platform.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSteps = 256;

struct Editor {
    QtPlatform platform;
    MainWindow window{platform};
    SchemeSession& session = window.session();
    int slot = -1;

    Editor() {
        session.add_missing_colors();
        session.rebuild_color_labels();
        slot = session.model().color_items.find(QStringLiteral("ControlBG"), true);
        window.select_color_item(session.color_list_index(QStringLiteral("ControlBG"), true));
        QImage background(MenuScene::kWidth, MenuScene::kHeight, QImage::Format_RGB32);
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                background.setPixel(x, y, qRgb(x % 251, y % 241, (x * 7 + y * 3) % 256));
        window.menu_scene()->set_background(background);
    }
    // What the next paint of the menu scene does first: each control's surface up to date.
    void bring_surfaces_up_to_date() {
        for (const PreviewControl* control : window.menu_scene()->findChildren<PreviewControl*>())
            benchmark::DoNotOptimize(control->surface().constBits());
    }
    void mouse_on_slider(QEvent::Type type, Qt::MouseButtons held) {
        TrackBar* slider = window.transparency_strip()->slider();
        QMouseEvent event(type, QPointF(50, 9), slider->mapToGlobal(QPointF(50, 9)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &event);
    }
};

// The yardsticks: the preview repainted with the edited item's transparency (colour) set
// straight into the model at each step, as a repaint that has a new value to show does.
void BM_BareRepaintsTransparencyChanging(benchmark::State& state) {
    Editor editor;
    ColorItem& item = editor.session.model().color_items[editor.slot];
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            item.alpha = int16_t(255 - step);
            editor.window.repaint_preview_colors();
            editor.bring_surfaces_up_to_date();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_BareRepaintsTransparencyChanging)->Unit(benchmark::kMillisecond);

void BM_BareRepaintsColourChanging(benchmark::State& state) {
    Editor editor;
    ColorItem& item = editor.session.model().color_items[editor.slot];
    item.alpha = 128;
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            item.red = int16_t(step);
            item.green = int16_t((step * 7) % 256);
            editor.window.repaint_preview_colors();
            editor.bring_surfaces_up_to_date();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_BareRepaintsColourChanging)->Unit(benchmark::kMillisecond);

void BM_TransparencyDragLive(benchmark::State& state) {
    Editor editor;
    TrackBar* slider = editor.window.transparency_strip()->slider();
    for (auto _ : state) {
        editor.mouse_on_slider(QEvent::MouseButtonPress, Qt::LeftButton);
        for (int step = 0; step < kSteps; ++step) {
            slider->setSliderPosition(step);
            editor.bring_surfaces_up_to_date();
        }
        editor.mouse_on_slider(QEvent::MouseButtonRelease, Qt::NoButton); // one write, one step
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_TransparencyDragLive)->Unit(benchmark::kMillisecond);

void BM_PaletteDragLive(benchmark::State& state) {
    Editor editor;
    PaletteLink link;
    link.color_shown = [&editor](PackedRgb color) {
        const Rgb rgb = unpack_rgb(color);
        editor.window.color_strip_controller().preview_item(editor.slot, rgb.red, rgb.green, rgb.blue, 128);
    };
    ColorPicker picker(editor.platform, Language::English);
    QObject::connect(&picker, &ColorPicker::color_shown, &picker, link.color_shown);
    picker.open_for(editor.window, 40 + 46 * 256 + 34 * 65536);
    auto* field = picker.findChild<QFrame*>(QStringLiteral("field"));
    const QPoint inside = field->contentsRect().topLeft();
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            const QPointF at = inside + QPoint(step, (step * 7) % 256);
            QMouseEvent move(QEvent::MouseMove, at, field->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(field, &move);
            editor.bring_surfaces_up_to_date();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    picker.close();
}
BENCHMARK(BM_PaletteDragLive)->Unit(benchmark::kMillisecond);

// 1,000 recorded colour steps, each a real edit of the working lines, then all undone and all
// redone: each undo and redo puts the lists back, selects the item and repaints the preview.
void BM_UndoRedoThousandSteps(benchmark::State& state) {
    Editor editor;
    SchemeSession& session = editor.session;
    constexpr int kHistory = 1000;
    for (int i = 0; i < kHistory; ++i) {
        const SchemeSnapshot before = session.snapshot();
        session.set_color_item(editor.slot, int16_t(i % 256), int16_t(i / 256), 7, 255);
        session.record_edit({EditKind::Color, QStringLiteral("ControlBG"), true}, before);
    }
    for (auto _ : state) {
        for (int i = 0; i < kHistory; ++i)
            session.history().undo();
        for (int i = 0; i < kHistory; ++i)
            session.history().redo();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kHistory);
}
BENCHMARK(BM_UndoRedoThousandSteps)->Unit(benchmark::kMillisecond);

} // namespace
