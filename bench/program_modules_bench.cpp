// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the first use of each program module, which start-up leaves for later: loading the
// module with the libraries it brings (Qt Multimedia, PulseAudio, libmpg123 for the song module;
// libzip, libcrypto, bzip2 for the zip module) and making its root object. A module stays loaded
// once loaded, so each benchmark is one cold load in this process: run the program afresh for
// another sample. It must stay under a frame (16 ms).
#include "music/song_module.h"
#include "platform/program_modules.h"
#include "themes/zip_module.h"

#include <benchmark/benchmark.h>

namespace {

template <typename Module, Module* (*load)()> void first_load(benchmark::State& state) {
    program_modules::add_folder(QStringLiteral(PALETRIX_MODULE_DIR));
    for (auto _ : state) {
        Module* module = load();
        if (!module)
            state.SkipWithError("the module cannot be loaded");
        benchmark::DoNotOptimize(module);
    }
}

void BM_SongModuleFirstLoad(benchmark::State& state) {
    first_load<SongModule, song_module>(state);
}
void BM_ZipModuleFirstLoad(benchmark::State& state) {
    first_load<ZipModule, zip_module>(state);
}

} // namespace

BENCHMARK(BM_SongModuleFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZipModuleFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
