// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the scheme files: the input is split at its first NUL byte into a
// TrackerScheme.res and a ClientScheme.res, which are read, parsed and written back exactly as
// the Load and then the Save command do (on the scripted platform double, in a temporary game).
// Any input must go through without a memory error, and the files Save wrote must come back
// byte for byte from a second Load and Save: repeated saves never drift.
//
// Built in the fuzzing build folder (README, Fuzzing) and run on a corpus folder of its own:
//   cmake --build build-fuzz --target scheme_files_fuzz
//   build-fuzz/fuzz/scheme_files_fuzz -max_total_time=600 CORPUS_DIR
//       fuzz/seeds/scheme_files fuzz/regressions/scheme_files
//
// A good seed is the factory pair: both files of a game joined by one NUL byte.
// An input that fails is kept in fuzz/regressions/scheme_files/, which the tests replay, and
// becomes a test in tests/scheme/.

#include "scheme/scheme_session.h"
#include "scheme/scheme_view.h"
#include "support/scripted_platform.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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


// In memory where the system offers it: every Save syncs its files to disk.
QString temporary_root() {
    return QDir(QStringLiteral("/dev/shm")).exists()
               ? QStringLiteral("/dev/shm/scheme_files_fuzz-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/scheme_files_fuzz-XXXXXX");
}

struct Game {
    QTemporaryDir dir{temporary_root()};
    QString resource;
    Game() : resource(dir.path() + QStringLiteral("/Half-Life/cstrike/resource/")) {
        QDir().mkpath(resource);
    }
};

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
    check(file.write(bytes) == bytes.size(), "cannot write the input");
}

QByteArray read(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "Save wrote no file");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    static ScriptedPlatform platform;
    static NoSchemeView view;

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\0');
    const QString tracker = game.resource + QStringLiteral("TrackerScheme.res");
    const QString client = game.resource + QStringLiteral("ClientScheme.res");
    write(tracker, cut < 0 ? input : input.left(cut));
    write(client, cut < 0 ? QByteArray() : input.mid(cut + 1));

    SchemeSession session(platform, view);
    session.settings().game_executable = game.dir.path() + QStringLiteral("/Half-Life/hl.exe");
    session.settings().resource_folder = game.resource;
    session.load_installed_fonts();

    session.load_scheme();
    check(session.save_scheme(), "Save failed");
    const QByteArray saved_tracker = read(tracker);
    const QByteArray saved_client = read(client);

    session.load_scheme();
    check(session.save_scheme(), "second Save failed");
    check(read(tracker) == saved_tracker, "TrackerScheme.res changed on the second save");
    check(read(client) == saved_client, "ClientScheme.res changed on the second save");

    platform.messages.clear();
    return 0;
}
