// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/theme_reader.h"
#include "themes/zip_writer.h"

#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <functional>

namespace {

const QByteArray kTracker = "Scheme\r\n{\r\n}\r\n// tracker\r\n";
const QByteArray kClient = "Scheme\r\n{\r\n}\r\n// client\r\n";

// An archive made entry by entry with libzip, so that a test can give an entry what a shared
// archive may carry: link attributes, encryption, any name.
class ArchiveBuilder {
public:
    // The buffer source starts empty. zip_source_keep adds a reference so that the source outlives
    // zip_close, and bytes() can then read the finished archive back out of it. Errors from
    // opening are not checked here; a failed open shows up as failing adds.
    ArchiveBuilder() {
        zip_error_t error;
        zip_error_init(&error);
        source_ = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_source_keep(source_);
        archive_ = zip_open_from_source(source_, ZIP_TRUNCATE, &error);
        zip_error_fini(&error);
    }
    // This drops the reference taken in the constructor. archive_ itself is closed only in
    // bytes().
    ~ArchiveBuilder() { zip_source_free(source_); }

    // Adds a file; `adjust` may change the new entry (its index is given).
    ArchiveBuilder& add(const QByteArray& name, const QByteArray& bytes,
                        const std::function<void(zip_t*, zip_uint64_t)>& adjust = {}) {
        // zip_source_buffer is given freep 0, so it does not own the data. kept_ holds each
        // entry's bytes so their buffer stays in place until zip_close writes the archive.
        kept_.append(bytes);
        zip_source_t* data = zip_source_buffer(archive_, kept_.last().constData(), kept_.last().size(), 0);
        // ZIP_FL_ENC_RAW stores the name bytes exactly as given. This lets a test use names that
        // are climbing, absolute, mixed-case or later patched.
        const zip_int64_t index = zip_file_add(archive_, name.constData(), data, ZIP_FL_ENC_RAW);
        EXPECT_GE(index, 0) << name.constData();
        // adjust runs only for an entry that was added. It receives the archive and the new index,
        // so it can set compression, attributes or encryption before the archive is closed.
        if (index >= 0 && adjust)
            adjust(archive_, zip_uint64_t(index));
        return *this;
    }

    // zip_close writes the whole archive into source_, which is then opened and read in 64 KiB
    // chunks. Call this once per builder, because archive_ is gone after the close.
    QByteArray bytes() {
        EXPECT_EQ(zip_close(archive_), 0);
        zip_source_open(source_);
        QByteArray out;
        char buffer[65536];
        zip_int64_t got;
        while ((got = zip_source_read(source_, buffer, sizeof buffer)) > 0)
            out.append(buffer, got);
        zip_source_close(source_);
        return out;
    }

private:
    zip_source_t* source_ = nullptr;
    zip_t* archive_ = nullptr;
    QList<QByteArray> kept_;
};

QString name_of(const std::optional<ThemeFile>& file) {
    return file ? file->name : QStringLiteral("<none>");
}

// An archive whose only entry is named "TrackerScheme.res", a NUL byte and "evil".
QByteArray with_nul_in_name() {
    // libzip takes names as C strings, which end at a NUL. The name is therefore written with '#',
    // and the '#' of every copy of "#evil" in the output (local header and central directory) is
    // set to NUL. Searching again from at + 1 finds each copy.
    QByteArray archive = ArchiveBuilder().add("TrackerScheme.res#evil", kTracker).bytes();
    for (qsizetype at = archive.indexOf("#evil"); at >= 0; at = archive.indexOf("#evil", at + 1))
        archive[at] = '\0';
    return archive;
}

} // namespace

// Depth decides the winner: "resource/TRACKERSCHEME.RES" has one folder and beats
// "cstrike/resource/TrackerScheme.res" with two. The client file wins at depth two because it is
// the only one, and the icon matches despite its different case.
TEST(ThemeArchive, FindsTheFilesByNameInAnyCaseAndTheShallowestWins) {
    const QByteArray archive = ArchiveBuilder()
                                   .add("cstrike/resource/TrackerScheme.res", "deep")
                                   .add("resource/TRACKERSCHEME.RES", kTracker)
                                   .add("cstrike/resource/clientscheme.res", kClient)
                                   .add("cstrike/resource/background/800_1_a_loading.tga", "tile")
                                   .add("Platform/Resource/Icon_Steam.TGA", "icon")
                                   .bytes();
    const ThemeContents theme = read_theme_archive(archive);
    ASSERT_TRUE(theme.ok()) << theme_problem_text(theme, Language::English).toStdString();
    EXPECT_EQ(name_of(theme.tracker), "resource/TRACKERSCHEME.RES");
    EXPECT_EQ(theme.tracker->bytes, kTracker);
    EXPECT_EQ(name_of(theme.client), "cstrike/resource/clientscheme.res");
    EXPECT_EQ(theme.client->bytes, kClient);
    EXPECT_EQ(theme.panel_icon->bytes, "icon");
}

TEST(ThemeArchive, RefusesWhatIsNotAUsableTheme) {
    ThemeLimits small;
    small.max_entries = 20;
    // The first case below expects the default limits to refuse this 5 MiB entry as FileTooLarge.
    const QByteArray zeros(5 * 1024 * 1024, '\0'); // deflates to a few kilobytes

    // Zeros packed with bzip2: an archive of less than 1 KB whose entry inflates to 8 MB. A libzip
    // without bzip2 (the Windows build's) packs them with deflate, to about 8 KB.
    const bool bzip2 = zip_compression_method_supported(ZIP_CM_BZIP2, 1);
    const QByteArray small_bomb =
        ArchiveBuilder()
            .add("TrackerScheme.res", QByteArray(8 * 1024 * 1024, '\0'),
                 [bzip2](zip_t* a, zip_uint64_t i) {
                     EXPECT_EQ(zip_set_file_compression(a, i, bzip2 ? ZIP_CM_BZIP2 : ZIP_CM_DEFLATE, 9), 0);
                 })
            .bytes();
    // This confirms that the archive really is small, so the case tests how far an entry inflates
    // and not how big the archive is.
    EXPECT_LT(small_bomb.size(), bzip2 ? 1024 : 16 * 1024);

    // 10,000 one-byte entries, which the default limits must refuse as TooManyEntries without
    // naming any entry.
    ArchiveBuilder many;
    for (int i = 0; i < 10000; ++i)
        many.add("f" + QByteArray::number(i), "x");

    // Each case gives the problem and the entry names the reader must report with it.
    const struct {
        const char* what;
        QByteArray archive;
        ThemeProblem problem;
        QStringList names;
    } cases[] = {
        {"an entry that inflates past the limit",
         ArchiveBuilder().add("TrackerScheme.res", zeros).bytes(),
         ThemeProblem::FileTooLarge,
         {"TrackerScheme.res"}},
        {"a 1 KB archive whose entry inflates past the limit",
         small_bomb,
         ThemeProblem::FileTooLarge,
         {"TrackerScheme.res"}},
        {"10,000 entries", many.bytes(), ThemeProblem::TooManyEntries, {}},
        {"two Tracker files at one depth",
         ArchiveBuilder().add("a/TrackerScheme.res", kTracker).add("b/trackerscheme.res", kTracker).bytes(),
         ThemeProblem::Ambiguous,
         {"a/TrackerScheme.res", "b/trackerscheme.res"}},
        {"climbing and absolute names only",
         ArchiveBuilder()
             .add("../TrackerScheme.res", kTracker)
             .add("/ClientScheme.res", kClient)
             .add("C:/ClientScheme.res", kClient)
             .bytes(),
         ThemeProblem::NoSchemeFile,
         {}},
        {"a link named TrackerScheme.res",
         ArchiveBuilder()
             .add("TrackerScheme.res", "/etc/passwd",
                  [](zip_t* a, zip_uint64_t i) {
                      // The upper 16 bits of the Unix external attributes hold the file mode, and
                      // 0120777 is a symbolic link with all permissions. The entry's content is
                      // the link target, and the reader must skip the entry.
                      zip_file_set_external_attributes(a, i, 0, ZIP_OPSYS_UNIX, zip_uint32_t(0120777) << 16);
                  })
             .bytes(),
         ThemeProblem::NoSchemeFile,
         {}},
        {"an encrypted Tracker file",
         ArchiveBuilder()
             .add("TrackerScheme.res", kTracker,
                  [](zip_t* a, zip_uint64_t i) {
                      // Traditional PKWARE encryption with a password the reader never gets, so
                      // the entry counts as absent.
                      EXPECT_EQ(zip_file_set_encryption(a, i, ZIP_EM_TRAD_PKWARE, "secret"), 0);
                  })
             .bytes(),
         ThemeProblem::NoSchemeFile,
         {}},
        {"a name with a NUL byte", with_nul_in_name(), ThemeProblem::NoSchemeFile, {}},
        {"no scheme file",
         ArchiveBuilder().add("readme.txt", "hello").bytes(),
         ThemeProblem::NoSchemeFile,
         {}},
        {"a panel icon without a scheme file",
         ArchiveBuilder()
             .add("platform/resource/icon_steam.tga", "icon")
             .add("TrackerScheme.txt", kTracker)
             .bytes(),
         ThemeProblem::NoSchemeFile,
         {}},
        {"not an archive", QByteArray("Scheme\r\n{\r\n}\r\n"), ThemeProblem::NotAnArchive, {}},
        {"empty bytes", QByteArray(), ThemeProblem::NotAnArchive, {}},
    };
    // Every refusal must leave all three files empty and give a non-empty message in both
    // languages.
    for (const auto& c : cases) {
        const ThemeContents theme = read_theme_archive(c.archive);
        EXPECT_EQ(int(theme.problem), int(c.problem)) << c.what;
        EXPECT_EQ(theme.problem_names, c.names) << c.what;
        EXPECT_FALSE(theme.tracker || theme.client || theme.panel_icon) << c.what;
        EXPECT_FALSE(theme_problem_text(theme, Language::English).isEmpty()) << c.what;
        EXPECT_FALSE(theme_problem_text(theme, Language::Spanish).isEmpty()) << c.what;
    }
    // The entry limit is the caller's to set.
    EXPECT_EQ(read_theme_archive(ArchiveBuilder().add("TrackerScheme.res", kTracker).bytes(), small).problem,
              ThemeProblem::None);
}

TEST(ThemeArchive, DamagedArchivesAreRefusedWhereverTheDamageIs) {
    // 4000 identical bytes, small enough that the archive is only a little over a hundred bytes
    // and each byte can be damaged in turn.
    const QByteArray good = ArchiveBuilder().add("TrackerScheme.res", QByteArray(4000, 'a')).bytes();
    ASSERT_TRUE(read_theme_archive(good).ok());
    // Every byte changed in turn, and every cut: never a crash, never a file that is not the one
    // written, and a refusal whenever the entry's contents could not be read whole.
    for (qsizetype i = 0; i < good.size(); ++i) {
        QByteArray damaged = good;
        // XOR with 0x5A changes every byte, since no byte XORed with a non-zero value stays the
        // same.
        damaged[i] = char(damaged[i] ^ 0x5A);
        const ThemeContents theme = read_theme_archive(damaged);
        // Some damaged bytes may not matter to the reader, so success is allowed. Any Tracker file
        // that is read must still equal the written contents.
        if (theme.tracker) {
            EXPECT_EQ(theme.tracker->bytes, QByteArray(4000, 'a')) << "byte " << i;
        }
        // i runs below good.size(), so every proper prefix is tried, including the empty one, and
        // each must be refused.
        const ThemeContents cut = read_theme_archive(good.left(i));
        EXPECT_FALSE(cut.ok()) << "cut at " << i;
    }
}

TEST(ThemeArchive, ALyingDeclaredSizeDoesNotLetMoreThanTheLimitIn) {
    ThemeLimits limits;
    // The limit is 64 KiB, while the entry really inflates to 1 MiB.
    limits.max_scheme_file_bytes = 64 * 1024;
    QByteArray archive = ArchiveBuilder().add("TrackerScheme.res", QByteArray(1024 * 1024, 'z')).bytes();
    // Patch the declared uncompressed size (local header offset 22, central header offset 24) to 10.
    const qsizetype local = archive.indexOf("PK\x03\x04");
    const qsizetype central = archive.indexOf("PK\x01\x02");
    ASSERT_GE(local, 0);
    ASSERT_GT(central, local);
    // Both size fields are four-byte little-endian, and each becomes 10. The declared size now
    // fits the limit, so only counting the inflated bytes can keep the real 1 MiB out.
    for (qsizetype at : {local + 22, central + 24}) {
        archive[at] = 10;
        archive[at + 1] = archive[at + 2] = archive[at + 3] = 0;
    }
    const ThemeContents theme = read_theme_archive(archive, limits);
    EXPECT_FALSE(theme.ok());
    if (theme.tracker) {
        EXPECT_LE(theme.tracker->bytes.size(), limits.max_scheme_file_bytes);
    }
}

TEST(ThemeReader, ReadsFoldersSingleFilesAndArchivesFromDisk) {
    QTemporaryDir dir;
    ScriptedPlatform platform;
    const QString folder = dir.path() + "/My Theme";
    TempGame::write(folder + "/cstrike/resource/TrackerScheme.res", kTracker);
    TempGame::write(folder + "/cstrike/resource/ClientScheme.res", kClient);
    // At depth three this loses to the depth-two file under cstrike/resource.
    TempGame::write(folder + "/deeper/still/more/trackerscheme.res", "deeper");
#ifndef Q_OS_WIN // QFile::link makes a shortcut file there, not a link
    // A link is not followed, even when it is the shallowest file of its name.
    ASSERT_TRUE(QFile::link(folder + "/cstrike/resource/TrackerScheme.res", folder + "/TrackerScheme.res"));
#endif

    // Names come back relative to the folder, with '/' separators.
    ThemeContents theme = read_theme(platform, folder);
    ASSERT_TRUE(theme.ok()) << theme_problem_text(theme, Language::English).toStdString();
    EXPECT_EQ(name_of(theme.tracker), "cstrike/resource/TrackerScheme.res");
    EXPECT_EQ(theme.tracker->bytes, kTracker);
    EXPECT_EQ(theme.client->bytes, kClient);
    // The folder has no panel icon, so none is reported.
    EXPECT_FALSE(theme.panel_icon);

    // One file alone is that file only, whatever the case of its name.
    TempGame::write(dir.path() + "/clientscheme.RES", kClient);
    // The name matches case-insensitively, and only the client slot is filled.
    theme = read_theme(platform, dir.path() + "/clientscheme.RES");
    ASSERT_TRUE(theme.ok());
    EXPECT_FALSE(theme.tracker);
    EXPECT_EQ(theme.client->bytes, kClient);

    // An archive on disk, under any name.
    TempGame::write(dir.path() + "/theme.ZIP", *zip_archive({{"resource/TrackerScheme.res", kTracker},
                                                             {"resource/ClientScheme.res", kClient}}));
    theme = read_theme(platform, dir.path() + "/theme.ZIP");
    ASSERT_TRUE(theme.ok());
    EXPECT_EQ(theme.tracker->bytes, kTracker);
    EXPECT_EQ(theme.client->bytes, kClient);

    // fake.zip holds text, and Other.res holds a valid Tracker scheme under a name the reader does
    // not know.
    TempGame::write(dir.path() + "/fake.zip", "not a zip at all");
    TempGame::write(dir.path() + "/Other.res", kTracker);
    const struct {
        QString path;
        ThemeProblem problem;
    } refusals[] = {
        {dir.path() + "/fake.zip", ThemeProblem::NotAnArchive},
        {dir.path() + "/Other.res", ThemeProblem::UnknownFileName},
        {dir.path() + "/missing.zip", ThemeProblem::Missing},
        {dir.path() + "/My Theme/deeper/still/empty-folder-name-only", ThemeProblem::Missing},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(int(read_theme(platform, r.path).problem), int(r.problem)) << r.path.toStdString();

    // These files sit outside the deeper folder read next, so they must not compete. The result
    // name is relative to deeper.
    TempGame::write(folder + "/other/TRACKERSCHEME.res", kTracker);
    TempGame::write(folder + "/cstrike/x", "");
    theme = read_theme(platform, folder + "/deeper");
    EXPECT_EQ(name_of(theme.tracker), "still/more/trackerscheme.res");
}

TEST(ZipWriter, WritesWhatTheReaderReadsBack) {
    const QByteArray big(300000, 'q');
    const std::optional<QByteArray> archive =
        zip_archive({{"resource/TrackerScheme.res", kTracker}, {"resource/ClientScheme.res", big}});
    ASSERT_TRUE(archive);
    // The 300,000 repeated bytes must come out deflated, far below their raw size.
    EXPECT_LT(archive->size(), 10000); // deflated
    const ThemeContents theme = read_theme_archive(*archive);
    ASSERT_TRUE(theme.ok());
    EXPECT_EQ(theme.tracker->bytes, kTracker);
    EXPECT_EQ(theme.client->bytes, big);
    // Two entries with one name make the writer return no archive.
    EXPECT_FALSE(zip_archive({{"same", "a"}, {"same", "b"}}).has_value());
}
