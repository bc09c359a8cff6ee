// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the Themes window: its opening with the built-in themes and 30 of the player's own (the
// grid listed and shown, before any picture), one theme's look (its files read, the menu scene
// drawn and its texts' readability found, as the window does for each theme in a turn of the
// event loop), and every look of the grid drawn.
#include "editor/editor_session.h"
#include "editor/history_window.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "editor/readability.h"
#include "editor/themes_window.h"
#include "preview_bench_support.h"
#include "scheme/item_update.h"
#include "scheme/scheme_text.h"
#include "session_bench_support.h"
#include "themes/built_in_themes.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOwnThemes = 30;

// A data folder with kOwnThemes own themes (the factory scheme, each with its own panel colour),
// a session, and the main window's preview the window shows the chosen theme in.
struct LibraryWithOwnThemes {
    QTemporaryDir root;
    DataFolderPlatform platform{root.path()};
    NoView view;
    EditorSession session{platform, view};
    PreviewPane preview;
    QImage background = detailed_picture(QSize(MenuScene::kWidth, MenuScene::kHeight));

    LibraryWithOwnThemes() {
        session.document().replace(factory_scheme({}), EditKind::Load);
        ThemeLibrary library(platform);
        for (int i = 0; i < kOwnThemes; ++i) {
            SchemeModel scheme = factory_scheme({});
            set_color_item(scheme, 0, int16_t(i * 8), 40, 90, 255);
            ThemeContents contents;
            contents.tracker = ThemeFile{QStringLiteral("TrackerScheme.res"),
                                         scheme_file_bytes(scheme.tracker_lines.lines, QStringLiteral("01/01/2026"))};
            contents.client = ThemeFile{QStringLiteral("ClientScheme.res"),
                                        scheme_file_bytes(scheme.client_lines.lines, QStringLiteral("01/01/2026"))};
            library.keep(contents, QStringLiteral("/themes/Own %1.zip").arg(i));
        }
    }
    std::unique_ptr<ThemesWindow> window(ThemeLooks& looks) {
        return std::make_unique<ThemesWindow>(session, preview, [] {}, looks, background, QImage());
    }
};

void BM_ThemesWindowShowsItsGrid(benchmark::State& state) {
    LibraryWithOwnThemes library;
    for (auto _ : state) {
        ThemeLooks looks; // nothing drawn yet: the first opening
        auto themes = library.window(looks);
        themes->show();
        // The window's first paint; no picture is drawn before the next turn of the event loop.
        themes->repaint();
        benchmark::DoNotOptimize(themes->theme_list());
        state.PauseTiming();
        themes.reset();
        state.ResumeTiming();
    }
    state.counters["themes"] = double(built_in_themes().size() + kOwnThemes);
}
BENCHMARK(BM_ThemesWindowShowsItsGrid)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ThemeLook(benchmark::State& state) {
    // One theme's look as the window makes it: files read and parsed, the picture, the readability.
    LibraryWithOwnThemes library;
    PreviewPane pane;
    pane.set_background(library.background);
    const QList<ThemeEntry> themes = ThemeLibrary(library.platform).list();
    int turn = 0;
    for (auto _ : state) {
        const ThemeEntry& theme = themes[turn++ % themes.size()];
        const ThemeContents contents = read_theme(library.platform, theme.folder);
        const LoadedScheme loaded = load_theme(contents, library.session.document().model(), {});
        const QImage picture = version_picture(pane, *loaded.model, ThemesWindow::kPictureSize);
        const auto least = least_readable(pane_readability(pane, *loaded.model, library.background));
        benchmark::DoNotOptimize(picture.constBits());
        benchmark::DoNotOptimize(least);
    }
}
BENCHMARK(BM_ThemeLook)->Unit(benchmark::kMillisecond);

void BM_ThemesWindowDrawsEveryLook(benchmark::State& state) {
    LibraryWithOwnThemes library;
    for (auto _ : state) {
        ThemeLooks looks;
        auto themes = library.window(looks);
        themes->show();
        while (!themes->pictures_drawn())
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        state.PauseTiming();
        themes.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ThemesWindowDrawsEveryLook)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
