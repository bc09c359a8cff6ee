// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for theme import: the input is a zip archive held in memory. It is read within
// the theme limits (read_theme_archive); each scheme file found is read and parsed as Load reads
// a file (the other file of the pair comes from the factory scheme) and written back as Save and
// Export write it; a panel icon found is decoded. Any input must go through without a memory
// error, and:
//   - a theme that reads is one with a scheme file, every file within its limit;
//   - a refused theme yields no file and a message in both languages;
//   - what Save writes reads back and writes again to the same bytes.
//
// Built in the fuzzing build folder (README, Fuzzing) and run on a corpus folder of its own:
//   cmake --build build-fuzz --target theme_archive_fuzz
//   build-fuzz/fuzz/theme_archive_fuzz -max_total_time=600 -dict=fuzz/theme_archive.dict CORPUS_DIR
//       fuzz/seeds/theme_archive fuzz/regressions/theme_archive
//
// fuzz/seeds/theme_archive holds small themes: the factory pair deflated and stored, one file of
// it, an icon, nested folders. An input that fails is kept in fuzz/regressions/theme_archive/,
// which the tests replay, and becomes a test in tests/themes/.

#include "images/codec/tga_codec.h"
#include "platform/language.h"
#include "platform/program_modules.h"
#include "scheme/scheme_session.h"
#include "scheme/scheme_text.h"
#include "scheme/scheme_view.h"
#include "support/scripted_platform.h"
#include "themes/theme_reader.h"
#include "themes/zip_module.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "theme_archive_fuzz: %s\n", what);
        std::abort();
    }
}

// Reads the pair into the session as Load does, and returns both files as Save writes them.
std::pair<QByteArray, QByteArray> load_and_write(SchemeSession& session, const QByteArray& tracker,
                                                 const QByteArray& client) {
    SchemeModel& model = session.model();
    model.color_items.clear();
    model.font_items.clear();
    session.read_scheme_bytes(tracker, model.tracker_lines);
    session.read_scheme_bytes(client, model.client_lines);
    return {session.scheme_file_bytes(model.tracker_lines), session.scheme_file_bytes(model.client_lines)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Archives are read by the program's zip module, built beside the program.
    static const bool zip_module_loaded = [] {
        program_modules::add_folder(QStringLiteral(PALETRIX_MODULE_DIR));
        return zip_module() != nullptr;
    }();
    check(zip_module_loaded, "the zip module cannot be loaded");
    static ScriptedPlatform platform;
    static NoSchemeView view;
    static const ThemeLimits limits;

    const ThemeContents theme =
        read_theme_archive(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), limits);
    if (!theme.ok()) {
        check(!theme.tracker && !theme.client && !theme.panel_icon, "a refused theme yielded a file");
        for (const Language language : kLanguages)
            check(!theme_problem_text(theme, language).isEmpty(), "a refusal without a message");
        return 0;
    }
    check(theme.tracker || theme.client, "a theme without a scheme file was accepted");
    check(!theme.tracker || theme.tracker->bytes.size() <= limits.max_scheme_file_bytes,
          "Tracker file over its limit");
    check(!theme.client || theme.client->bytes.size() <= limits.max_scheme_file_bytes,
          "Client file over its limit");
    check(!theme.panel_icon || theme.panel_icon->bytes.size() <= limits.max_icon_bytes,
          "icon over its limit");
    check(theme_problem_text(theme, Language::English).isEmpty(), "a message for a theme that reads");

    if (theme.panel_icon) {
        const QByteArray& icon = theme.panel_icon->bytes;
        (void)tga::decode(
            std::span(reinterpret_cast<const std::uint8_t*>(icon.constData()), std::size_t(icon.size())));
    }

    SchemeSession session(platform, view);
    session.load_installed_fonts();
    // The factory scheme as the editor writes it, for the file the theme lacks.
    const auto factory = [&session](SchemeFile file) {
        return session.scheme_file_bytes(
            LineList{file, file == SchemeFile::Tracker ? factory_tracker_lines() : factory_client_lines()});
    };
    const auto [tracker, client] =
        load_and_write(session, theme.tracker ? theme.tracker->bytes : factory(SchemeFile::Tracker),
                       theme.client ? theme.client->bytes : factory(SchemeFile::Client));
    const auto [tracker_again, client_again] = load_and_write(session, tracker, client);
    check(tracker_again == tracker, "TrackerScheme.res changed when written a second time");
    check(client_again == client, "ClientScheme.res changed when written a second time");
    platform.messages.clear();
    return 0;
}
