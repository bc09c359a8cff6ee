// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/version.h"
#include "support/temp_game.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPluginLoader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The application id names the desktop entry, the metainfo file and every icon checked below.
const QString kAppId = QStringLiteral(PALETRIX_APP_ID);
// One PNG of each size is installed in the hicolor theme.
const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// `cmake --install` of the build into a temporary /usr, once for all the tests here.
class StagedInstall : public ::testing::Test {
protected:
    // Runs once for the suite; the staging folder and log live on the heap so they outlast each
    // test, and the install's outcome is stored rather than asserted so every test's SetUp fails
    // with the log.
    static void SetUpTestSuite() {
        staging_ = new QTemporaryDir;
        QProcess install;
        // Merged channels put both output streams of the install into the one log.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(PALETRIX_CMAKE),
                      {"--install", QStringLiteral(PALETRIX_BUILD_DIR), "--prefix", prefix()});
        // Success needs all three: finishing within 120 s, a normal exit and exit code 0.
        installed_ = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit &&
                     install.exitCode() == 0;
        install_log_ = new QByteArray(install.readAll());
    }
    static void TearDownTestSuite() {
        // Destroying the QTemporaryDir removes the whole staged tree.
        delete staging_;
        delete install_log_;
    }
    // Each test stops at once with the install's log when the install failed.
    void SetUp() override { ASSERT_TRUE(installed_) << install_log_->constData(); }

    // Everything is installed under <temporary folder>/usr.
    static QString prefix() { return staging_->path() + QStringLiteral("/usr"); }
    static QString installed(const QString& relative) { return prefix() + u'/' + relative; }

    // Every file under the prefix, relative to it, sorted.
    static QStringList installed_files() {
        QStringList files;
        // Hidden files are listed too and subfolders are walked; only files are listed, so empty
        // folders never show up.
        QDirIterator it(prefix(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(prefix()).relativeFilePath(it.next());
        // Sorted so the list can be compared whole with the sorted expected list.
        files.sort();
        return files;
    }

    static QTemporaryDir* staging_;
    static bool installed_;
    static QByteArray* install_log_;
};

QTemporaryDir* StagedInstall::staging_ = nullptr;
bool StagedInstall::installed_ = false;
QByteArray* StagedInstall::install_log_ = nullptr;

// exit_code stays -1 when the program timed out or did not exit normally.
struct ProgramRun {
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

ProgramRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               int timeout_ms = 60000) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun result;
    // On timeout the process is killed and waited for so it does not outlive the test; exit_code
    // then stays -1 while its output so far is still collected.
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exit_code = process.exitCode();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace

TEST_F(StagedInstall, LaysOutTheProgramItsDesktopEntryMetainfoIconsAndDocuments) {
    // The program, both modules, desktop entry, metainfo, scalable icon, manual pages in two
    // languages and the Debian documents; the PNG icons are added below.
    QStringList expected{"bin/paletrix",
                         "lib/paletrix/modules/paletrix_song_module.so",
                         "lib/paletrix/modules/paletrix_zip_module.so",
                         "share/applications/" + kAppId + ".desktop",
                         "share/metainfo/" + kAppId + ".metainfo.xml",
                         "share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
                         "share/man/man1/paletrix.1.gz",
                         "share/man/es/man1/paletrix.1.gz",
                         "share/doc/paletrix/copyright",
                         "share/doc/paletrix/changelog.Debian.gz"};
    // Size 16, for example, gives share/icons/hicolor/16x16/apps/<id>.png.
    for (const int size : kIconSizes)
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId + ".png";
    expected.sort();
    // Exact equality, so any extra installed file fails as well as a missing one.
    EXPECT_EQ(installed_files(), expected);

    EXPECT_TRUE(QFileInfo(installed("bin/paletrix")).isExecutable());
    const QByteArray desktop = TempGame::read(installed("share/applications/" + kAppId + ".desktop"));
    const QList<QByteArray> desktop_lines{
        "Name=Paletrix",
        "Exec=paletrix %f",
        "MimeType=application/zip;",
        "Icon=" + kAppId.toLatin1(),
        "Version=1.4",
        "Comment[es]=Edite los colores y las fuentes de los menús de Counter-Strike 1.6"};
    // Surrounding each entry with line breaks makes it match only as a whole line, never as part
    // of a longer one.
    for (const QByteArray& line : desktop_lines)
        EXPECT_TRUE(desktop.contains("\n" + line + "\n")) << line.constData();
    const QByteArray metainfo = TempGame::read(installed("share/metainfo/" + kAppId + ".metainfo.xml"));
    const QList<QByteArray> metainfo_parts{
        "<id>" + kAppId.toLatin1() + "</id>",
        "<launchable type=\"desktop-id\">" + kAppId.toLatin1() + ".desktop</launchable>",
        "<release version=\"" PALETRIX_VERSION "\"", "<content_rating type=\"oars-1.1\"/>",
        "<project_license>GPL-3.0-or-later</project_license>"};
    for (const QByteArray& part : metainfo_parts)
        EXPECT_TRUE(metainfo.contains(part)) << part.constData();

    for (const int size : kIconSizes) {
        const QImage icon(
            installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId + ".png"));
        // Every icon must be square at its nominal size and carry an alpha channel.
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
    // Debian's machine-readable form; the program's own files are under the GPL, version 3 or later.
    const QByteArray copyright = TempGame::read(installed("share/doc/paletrix/copyright"));
    EXPECT_TRUE(
        copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    EXPECT_TRUE(copyright.contains("\nFiles: *\nCopyright: 2026 The Paletrix developers\nLicense: GPL-3+\n"));
    // The compressed documents: Debian's changelog names this version's package, the manual pages
    // this version.
    const auto unzipped = [](const QString& path) {
        // gzip -dc writes the unpacked text to standard output; if gzip fails the output is empty
        // and the checks below fail.
        return run(QStringLiteral("gzip"), {"-dc", path}, QProcessEnvironment::systemEnvironment()).out;
    };
    // The Debian changelog's first line names the package as "paletrix (<version>-", the Debian
    // revision following the dash.
    EXPECT_TRUE(unzipped(installed("share/doc/paletrix/changelog.Debian.gz"))
                    .startsWith("paletrix (" PALETRIX_VERSION "-"));
    for (const char* page : {"share/man/man1/paletrix.1.gz", "share/man/es/man1/paletrix.1.gz"})
        EXPECT_TRUE(unzipped(installed(page)).contains("\"Paletrix " PALETRIX_VERSION "\"")) << page;
    const QByteArray svg = TempGame::read(installed("share/icons/hicolor/scalable/apps/" + kAppId + ".svg"));
    EXPECT_TRUE(svg.contains("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\""));
}

// AppStream's check of an installed tree: the metainfo's launchable names the installed desktop
// entry, whose icon is in the theme.
TEST_F(StagedInstall, PassesAppstreamsCheckOfTheInstalledTree) {
    // The check is given the staging root, above usr, and runs without network access.
    const ProgramRun check =
        run(QStringLiteral("appstreamcli"), {"validate-tree", "--no-net", staging_->path()},
            QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(check.exit_code, 0) << check.out.constData() << check.err.constData();
    // Warnings fail too; pedantic notes (the id's capital letter) do not.
    const QRegularExpression warning_or_error(QStringLiteral("^\\s*[WE]:"),
                                              QRegularExpression::MultilineOption);
    EXPECT_FALSE(warning_or_error.match(QString::fromUtf8(check.out)).hasMatch()) << check.out.constData();
}

// The modules are Qt plugins of this Qt, and the installed program finds them beside its bin
// folder: export writes its archive with the zip module.
TEST_F(StagedInstall, TheInstalledProgramLoadsItsModules) {
    const struct {
        const char* file;
        const char* interface_id;
    } modules[] = {{"lib/paletrix/modules/paletrix_song_module.so", "io.github.paletrix.Paletrix.SongModule/1"},
                   {"lib/paletrix/modules/paletrix_zip_module.so", "io.github.paletrix.Paletrix.ZipModule/1"}};
    for (const auto& module : modules) {
        // For each module the plugin metadata's IID must match its interface id exactly.
        QPluginLoader loader(installed(QString::fromLatin1(module.file)));
        EXPECT_EQ(loader.metaData().value("IID").toString(), QLatin1String(module.interface_id))
            << module.file;
    }

    TempGame game;
    // A game folder with a menu background is prepared first; the helper must exit with 0.
    ASSERT_EQ(QProcess::execute(QStringLiteral(PALETRIX_DEMO_BACKGROUND), {game.game_folder()}), 0);
    const QString archive = game.game_folder() + "/theme.zip";
    const ProgramRun exported =
        run(installed("bin/paletrix"), {"export", "--game", game.game_folder(), "-o", archive},
            QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(exported.exit_code, 0) << exported.err.constData();
    // A zip archive starts with the local file header signature PK\x03\x04.
    EXPECT_TRUE(TempGame::read(archive).startsWith("PK\x03\x04"));
}

TEST_F(StagedInstall, TheInstalledProgramTellsItsVersion) {
    const ProgramRun version =
        run(installed("bin/paletrix"), {"--version"}, QProcessEnvironment::systemEnvironment());
    EXPECT_EQ(version.exit_code, 0);
    // The whole standard output is compared, its final line break included.
    EXPECT_EQ(version.out, "Paletrix " PALETRIX_VERSION "\n");
}

// Run from the installed bin folder (writable here: the tests run as any user, root too), the
// program reads config.dat from the per-user data folder, edits the game named there and leaves
// nothing beside itself.
TEST_F(StagedInstall, TheInstalledProgramKeepsItsFilesInThePerUserDataFolder) {
    // A game with a menu background, so the start shows no message.
    TempGame game;
    ASSERT_EQ(QProcess::execute(QStringLiteral(PALETRIX_DEMO_BACKGROUND), {game.game_folder()}), 0);
    QTemporaryDir home;
    // With XDG_DATA_HOME removed below, the per-user data folder falls back to
    // HOME/.local/share/<organization>/<application>.
    const QString data_folder = home.path() + "/.local/share/Paletrix/Paletrix";
    // config.dat holds the game's hl path and then 1, each line ending in CRLF; it is compared
    // byte for byte after the run.
    TempGame::write(data_folder + "/config.dat", game.hl_path().toUtf8() + "\r\n1\r\n");
    QDir().mkpath(home.path() + "/runtime");
    // The runtime folder gets owner-only permissions, as Qt expects of XDG_RUNTIME_DIR.
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One offscreen screen of 1280 by 1024 at 96 dpi with device pixel ratio 1, so the
    // screenshot's size does not depend on the machine.
    TempGame::write(home.path() + "/screen.json",
                    R"({"screens":[{"name":"s","x":0,"y":0,"width":1280,"height":1024,)"
                    R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_DATA_HOME");
    environment.remove("XDG_CONFIG_HOME");
    environment.insert("HOME", home.path());
    environment.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
    // The offscreen platform needs no display and reads the screen layout from screen.json.
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + home.path() + "/screen.json");
    const QString shot = home.path() + "/shot.png";
    const ProgramRun started = run(installed("bin/paletrix"), {"--screenshot", shot}, environment);
    ASSERT_EQ(started.exit_code, 0) << started.err.constData();
    // The window shot at this fixed screen is 828 by 741 pixels.
    EXPECT_EQ(QImage(shot).size(), QSize(828, 741));
    // The game named in the data folder's config.dat was opened: its missing scheme files were
    // written from the factory scheme.
    EXPECT_TRUE(QFileInfo::exists(game.resource_file("TrackerScheme.res")));
    EXPECT_TRUE(QFileInfo::exists(game.resource_file("ClientScheme.res")));
    // The run leaves config.dat exactly as written.
    EXPECT_EQ(TempGame::read(data_folder + "/config.dat"), game.hl_path().toUtf8() + "\r\n1\r\n");
    // The bin folder holds only the program: no config or other file was written beside it.
    EXPECT_EQ(QDir(installed("bin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"paletrix"});
}
