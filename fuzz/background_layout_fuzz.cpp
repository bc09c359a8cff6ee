// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the background layout reader: any file, read as the program reads
// backgroundlayout.txt, must give kept lines and tile lines that keep every rule the composer
// relies on, without a memory error.
//
// Built in the fuzzing build folder (README, Fuzzing) and run on a corpus folder of its own:
//   cmake --build build-fuzz --target background_layout_fuzz
//   build-fuzz/fuzz/background_layout_fuzz -max_total_time=600 CORPUS_DIR
//       fuzz/seeds/background_layout fuzz/regressions/background_layout
//
// An input that fails is kept in fuzz/regressions/background_layout/, which the tests replay,
// and becomes a case in tests/images/background_layout_test.cpp.

#include "images/background_layout.h"
#include "platform/text_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

bool is_separator(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList kept = background_layout::kept_lines(split_text_lines(text));
    for (const QString& line : kept) {
        check(!line.isEmpty());
        check(!line.startsWith(u' ') && !line.endsWith(u' '));
        check(!line.contains(u'\r') && !line.contains(u'\n'));
    }
    // The same lines again change nothing, except lines that begin with "//" once trimmed.
    const QStringList again = background_layout::kept_lines(kept);
    check(again.size() <= kept.size());

    const bool header = background_layout::header_accepted(kept);
    check(header ==
          (kept.size() < 7 || kept.first().contains(QLatin1String("resolution"), Qt::CaseInsensitive)));

    for (qsizetype i = 1; i < kept.size(); ++i) {
        const QString& line = kept.at(i);
        using Status = background_layout::TileLine::Status;
        const background_layout::TileLine tile = background_layout::parse_tile_line(line);
        if (tile.status == Status::BadLine)
            continue;
        check(line.contains(QLatin1String(".tga"), Qt::CaseInsensitive));
        // The file is the line up to its first separator, with at least three characters after.
        check(line.startsWith(tile.file));
        check(line.size() - tile.file.size() >= 3);
        check(tile.file.size() == line.size() || is_separator(line.at(tile.file.size())));
        for (const QChar c : tile.file)
            check(!is_separator(c));
        const QString path = background_layout::tile_path_text(QStringLiteral("C:\\HL\\"), tile.file);
        check(path.startsWith(QLatin1String("C:\\HL\\cstrike\\")));
        check(!path.contains(u'/'));
        if (tile.status == Status::Ok) {
            check(tile.x >= 0 && tile.x <= background_layout::kMaxPosition);
            check(tile.y >= 0 && tile.y <= background_layout::kMaxPosition);
        }
    }
    return 0;
}
