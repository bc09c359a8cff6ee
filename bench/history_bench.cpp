// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the History window: one version's picture (its pair read and the menu scene drawn from
// it, as the window draws each picture in a turn of the event loop), and the window's opening with
// 51 versions (the original and the newest 50): listed, each pair read, shown; then every picture.
#include "editor/editor_session.h"
#include "editor/editor_view.h"
#include "editor/history_window.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "platform/qt_platform.h"
#include "preview_bench_support.h"
#include "session_bench_support.h"
#include "scheme/scheme_text.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The factory pair as its files hold it, the first colour at `red` 2 3.
SchemeFilePair pair_with_red(int red) {
    // The working lines carry the colour as "red green blue alpha" in the line of the first item.
    SchemeModel scheme = factory_scheme({});
    const QString date = QStringLiteral("01/01/2026");
    QByteArray tracker = scheme_file_bytes(scheme.tracker_lines.lines, date);
    const QByteArray item = "\"" + scheme.color_items[0].name.toLatin1() + "\"";
    const qsizetype at = tracker.indexOf(item + " \"");
    const qsizetype end = tracker.indexOf("\r\n", at);
    tracker.replace(at, end - at, item + " \"" + QByteArray::number(red) + " 2 3 255\"");
    return {tracker, scheme_file_bytes(scheme.client_lines.lines, date)};
}

void BM_HistoryVersionPicture(benchmark::State& state) {
    const SchemeFilePair pairs[] = {pair_with_red(10), pair_with_red(200)};
    PreviewPane pane;
    pane.set_background(detailed_picture(QSize(MenuScene::kWidth, MenuScene::kHeight)));
    int turn = 0;
    for (auto _ : state) {
        const SchemeFilePair& pair = pairs[turn++ % 2];
        LoadedScheme loaded =
            load_scheme_pair(SchemeFileInput::bytes(pair.tracker), SchemeFileInput::bytes(pair.client), {},
                             OnSchemeFault::Refuse);
        const QImage picture = version_picture(pane, *loaded.model, HistoryWindow::kPictureSize);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_HistoryVersionPicture)->Unit(benchmark::kMillisecond);

// A data folder holding 51 versions of one game, and a session on that game.
struct GameWithFiftyVersions {
    QTemporaryDir root;
    DataFolderPlatform platform{root.path()};
    NoView view;
    EditorSession session{platform, view};

    GameWithFiftyVersions() {
        const QString game = root.path() + QStringLiteral("/Half-Life");
        QDir().mkpath(game + QStringLiteral("/cstrike/resource"));
        session.context().settings.game_executable = game + QStringLiteral("/hl.exe");
        session.context().settings.resource_folder = game + QStringLiteral("/cstrike\\resource\\");
        SchemeVersions versions = session.context().scheme_versions();
        for (int i = 0; i <= SchemeVersions::kKeptVersions; ++i)
            versions.keep(pair_with_red(i));
    }
};

void BM_HistoryWindowOpensWithFiftyVersions(benchmark::State& state) {
    GameWithFiftyVersions game;
    for (auto _ : state) {
        HistoryWindow history(game.session, detailed_picture(QSize(MenuScene::kWidth, MenuScene::kHeight)),
                              QImage());
        history.show();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        benchmark::DoNotOptimize(history.version_list());
        state.PauseTiming();
        history.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryWindowOpensWithFiftyVersions)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HistoryWindowDrawsFiftyOnePictures(benchmark::State& state) {
    GameWithFiftyVersions game;
    for (auto _ : state) {
        HistoryWindow history(game.session, detailed_picture(QSize(MenuScene::kWidth, MenuScene::kHeight)),
                              QImage());
        history.show();
        while (!history.pictures_drawn())
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        state.PauseTiming();
        history.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryWindowDrawsFiftyOnePictures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
