// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the reader of Steam's libraryfolders.vdf: any byte string must be read
// without a memory error, give at most kMaxLibraries plausible paths, and the paths it gives
// must read back the same when written out again as Steam writes them.
//
// Built in the fuzzing build folder (README, Fuzzing) and run on a corpus folder of its own:
//   cmake --build build-fuzz --target vdf_fuzz
//   build-fuzz/fuzz/vdf_fuzz -max_total_time=600 CORPUS_DIR fuzz/seeds/vdf fuzz/regressions/vdf
//
// An input that fails is kept in fuzz/regressions/vdf/, which the tests replay, and goes into
// the table of damaged files in tests/scheme/steam_libraries_test.cpp.

#include "scheme/steam_libraries.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

QByteArray as_steam_writes_it(const QStringList& paths) {
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QByteArray path = paths[i].toUtf8();
        path.replace("\\", "\\\\").replace("\"", "\\\"");
        text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + path + "\"\n\t}\n";
    }
    return text + "}\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList paths = library_paths_from_vdf(text);
    check(paths.size() <= kMaxLibraries);
    for (const QString& path : paths) {
        check(!path.isEmpty() && path.size() <= kMaxLibraryPathLength);
        for (const QChar c : path)
            check(c.unicode() >= 32 && c.unicode() != 127);
    }
    check(library_paths_from_vdf(as_steam_writes_it(paths)) == paths);
    return 0;
}
