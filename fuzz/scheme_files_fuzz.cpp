// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the scheme files: the input is split at its first NUL byte into a
// TrackerScheme.res and a ClientScheme.res, which go through the one loading function with both
// policies, without files or a window:
//   - answering each fault with the factory text (the game's files, as Load reads them), the pair
//     always loads, and the files a save writes load again without a fault to the same bytes:
//     repeated saves never drift (each distinct saved pair is checked once per run);
//   - refusing on a fault (a theme, the command line), the pair loads exactly when the first
//     policy met no fault, to the same scheme, and a refusal names a fault.
//
// Built in the fuzzing build folder (README, Fuzzing) and run on a corpus folder of its own:
//   cmake --build build-fuzz --target scheme_files_fuzz
//   build-fuzz/fuzz/scheme_files_fuzz -max_total_time=600 CORPUS_DIR
//       fuzz/seeds/scheme_files fuzz/regressions/scheme_files
//
// A good seed is the factory pair: both files of a game joined by one NUL byte.
// An input that fails is kept in fuzz/regressions/scheme_files/, which the tests replay, and
// becomes a test in tests/scheme/.

#include "scheme/scheme_loader.h"
#include "scheme/scheme_text.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "scheme_files_fuzz: %s\n", what);
        std::abort();
    }
}

// The fonts a system might list: the factory typefaces and one more.
const QStringList kInstalledFonts{QStringLiteral("Arial"), QStringLiteral("Tahoma"),
                                  QStringLiteral("Verdana")};

bool same_scheme(const SchemeModel& a, const SchemeModel& b) {
    if (!a.same_lines(b))
        return false;
    for (int slot = 0; slot < kItemSlots; ++slot) {
        const ColorItem& x = a.color_items[slot];
        const ColorItem& y = b.color_items[slot];
        if (x.name != y.name || x.in_tracker != y.in_tracker || x.red != y.red || x.green != y.green ||
            x.blue != y.blue || x.alpha != y.alpha || x.alpha_editable != y.alpha_editable)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\0');
    const QByteArray tracker = cut < 0 ? input : input.left(cut);
    const QByteArray client = cut < 0 ? QByteArray() : input.mid(cut + 1);
    const QString date = QStringLiteral("01/02/2026");

    const LoadedScheme loaded =
        load_scheme_pair(SchemeFileInput::bytes(tracker), SchemeFileInput::bytes(client), kInstalledFonts,
                         OnSchemeFault::UseFactoryText);
    check(loaded.model.has_value(), "the factory policy gave no scheme");
    const QByteArray saved_tracker = scheme_file_bytes(loaded.model->tracker_lines.lines, date);
    const QByteArray saved_client = scheme_file_bytes(loaded.model->client_lines.lines, date);

    // Saving what was read back must give the same bytes. Most inputs end as the same few pairs
    // (the factory text above all), so each saved pair is checked once per run.
    static QSet<QByteArray> pairs_checked;
    const QByteArray pair_key =
        QCryptographicHash::hash(saved_tracker + '\0' + saved_client, QCryptographicHash::Sha1);
    if (!pairs_checked.contains(pair_key)) {
        const LoadedScheme again =
            load_scheme_pair(SchemeFileInput::bytes(saved_tracker), SchemeFileInput::bytes(saved_client),
                             kInstalledFonts, OnSchemeFault::UseFactoryText);
        check(again.faults.isEmpty(), "a saved pair does not load again without a fault");
        check(scheme_file_bytes(again.model->tracker_lines.lines, date) == saved_tracker,
              "TrackerScheme.res changed on the second save");
        check(scheme_file_bytes(again.model->client_lines.lines, date) == saved_client,
              "ClientScheme.res changed on the second save");
        pairs_checked.insert(pair_key);
    }

    const LoadedScheme strict =
        load_scheme_pair(SchemeFileInput::bytes(tracker), SchemeFileInput::bytes(client), kInstalledFonts,
                         OnSchemeFault::Refuse);
    check(strict.model.has_value() == loaded.faults.isEmpty(),
          "the policies disagree on whether the pair has a fault");
    if (strict.model)
        check(same_scheme(*strict.model, *loaded.model), "the policies loaded different schemes");
    else
        check(strict.faults.size() == 1, "a refusal names no fault");
    return 0;
}
