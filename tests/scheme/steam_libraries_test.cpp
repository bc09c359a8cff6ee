// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/game_paths.h"
#include "platform/qt_platform.h"
#include "scheme/steam_libraries.h"
#include "support/fake_steam.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Collects the hl_path of each install in the order given, so a whole result can be checked
// against one expected list; no installs give an empty list.
QStringList game_paths(const QList<GameInstall>& installs) {
    QStringList paths;
    for (const GameInstall& install : installs)
        paths << install.hl_path;
    return paths;
}

// Keeps everything before the last native separator, e.g. "/s/steamapps/common/Half-Life/hl_linux"
// gives "/s/steamapps/common/Half-Life"; with no separator lastIndexOf gives -1 and left(-1) keeps
// the whole string.
QString folder_of(const QString& hl_path) {
    return hl_path.left(hl_path.lastIndexOf(QDir::separator()));
}

} // namespace

// ---- libraryfolders.vdf ---------------------------------------------------------------------------

TEST(LibraryFolderList, ReadsBothFormsOfTheFile) {
    // One plain path, one with spaces and one with non-ASCII letters decoded from UTF-8; both file
    // forms built from them must read back the same paths in the same order.
    const QStringList paths{"/home/player/.local/share/Steam", "/mnt/Games Disk/Steam Library",
                            QString::fromUtf8("/media/jugador/Bibliothèque ñandú")};
    EXPECT_EQ(library_paths_from_vdf(FakeSteam::new_form(paths)), paths);
    EXPECT_EQ(library_paths_from_vdf(FakeSteam::old_form(paths)), paths);
}

// Each case pairs raw file text with the paths expected from it, and `what` names the case in the
// failure message so one loop can check them all.
TEST(LibraryFolderList, ReadsWhatSteamAndPlayersWrite) {
    const struct {
        const char* what;
        QByteArray text;
        QStringList paths;
    } cases[] = {
        {"Windows paths are escaped",
         "\"libraryfolders\" { \"0\" { \"path\" \"C:\\\\Program Files (x86)\\\\Steam\" } "
         "\"1\" { \"path\" \"D:\\\\SteamLibrary\" } }",
         {"C:\\Program Files (x86)\\Steam", "D:\\SteamLibrary"}},
        {"an unknown escape keeps its backslash",
         "\"LibraryFolders\" { \"1\" \"D:\\Games\" }",
         {"D:\\Games"}},
        {"an escaped quote", "\"libraryfolders\" { \"1\" \"/a \\\"b\\\"\" }", {"/a \"b\""}},
        {"keys in any case, bare texts, comments and conditions",
         "// written by hand\nLIBRARYFOLDERS\n{\n  0 { PATH /games/one [$LINUX] }\n  \"1\" /games/two // "
         "two\n}\n",
         {"/games/one", "/games/two"}},
        {"names that are not numbers are not libraries",
         "\"libraryfolders\" { \"contentstatsid\" \"/x\" \"label\" { \"path\" \"/y\" } \"2\" \"/z\" }",
         {"/z"}},
        {"paths outside the list are not libraries",
         "\"config\" { \"1\" \"/no\" } \"libraryfolders\" { \"1\" \"/yes\" } \"other\" { \"0\" { \"path\" "
         "\"/no\" } }",
         {"/yes"}},
        {"a path in the apps block is not a library",
         "\"libraryfolders\" { \"0\" { \"apps\" { \"path\" \"/no\" } \"path\" \"/yes\" } }",
         {"/yes"}},
        {"CR LF lines and a second list",
         "\"libraryfolders\"\r\n{\r\n\"1\" \"/a\"\r\n}\r\n\"libraryfolders\" { \"1\" \"/b\" }",
         {"/a", "/b"}},
        {"empty paths and control characters are skipped",
         "\"libraryfolders\" { \"1\" \"\" \"2\" \"/a\\nb\" \"3\" \"/ok\" }",
         {"/ok"}},
    };
    // EXPECT rather than ASSERT lets every case run even after one fails.
    for (const auto& c : cases)
        EXPECT_EQ(library_paths_from_vdf(c.text), c.paths) << c.what;
}

// Damaged files give the paths read before the damage and nothing made up.
TEST(LibraryFolderList, DamagedFilesGiveWhatWasReadBeforeTheDamage) {
    // The damaged cases are cut from one well-formed file: "/second" is 7 bytes, so second + 3
    // ends inside "/se" while second + 8 also keeps the closing quote, which must be enough for
    // the path to count.
    const QByteArray whole = FakeSteam::new_form({"/first", "/second"});
    const qsizetype second = whole.indexOf("/second");
    // The binary case gives its length, 7, so the QByteArray keeps the bytes after the leading
    // zero, and the list after the junk must still be found. The brace case is 200000 bytes of
    // nesting with no list at all.
    const struct {
        const char* what;
        QByteArray text;
        QStringList paths;
    } cases[] = {
        {"empty", "", {}},
        {"cut inside the second path", whole.left(second + 3), {"/first"}},
        {"cut after the second path", whole.left(second + 8), {"/first", "/second"}},
        {"cut inside a key", whole.left(whole.indexOf("label") + 2), {"/first"}},
        {"stray closing braces", "} } \"libraryfolders\" { } } { \"1\" \"/a\" }", {}},
        {"a name without a value",
         "\"libraryfolders\" { \"1\" } \"libraryfolders\" { \"1\" \"/a\" }",
         {"/a"}},
        {"binary", QByteArray("\x00\xff\x01{\x7f}\x00", 7) + "\"libraryfolders\" { \"1\" \"/a\" }", {"/a"}},
        {"only braces", QByteArray(100000, '{') + QByteArray(100000, '}'), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(library_paths_from_vdf(c.text), c.paths) << c.what;
}

TEST(LibraryFolderList, IsBoundedWhateverTheFileHolds) {
    // Far more libraries than any Steam has: only the first kMaxLibraries are taken.
    QStringList many;
    // A thousand entries, far beyond kMaxLibraries; the result must be exactly the first
    // kMaxLibraries in file order, so the limit cuts the list off rather than rejecting it.
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("/library/%1").arg(i);
    const QStringList taken = library_paths_from_vdf(FakeSteam::old_form(many));
    EXPECT_EQ(taken, many.mid(0, kMaxLibraries));

    // A path longer than any file system allows is not taken; the one after it is.
    const QByteArray long_path = "/" + QByteArray(kMaxLibraryPathLength + 10, 'a');
    // The path is kMaxLibraryPathLength + 11 bytes counting the leading slash; only it is dropped,
    // and reading goes on to "2".
    EXPECT_EQ(library_paths_from_vdf("\"libraryfolders\" { \"1\" \"" + long_path + "\" \"2\" \"/b\" }"),
              QStringList{"/b"});
    // So is a key longer than any token kept.
    const QByteArray long_key = QByteArray(5 * kMaxLibraryPathLength, '1');
    // The key is all digits, so only its length keeps it from naming a library; its value "/a" is
    // dropped with it.
    EXPECT_EQ(library_paths_from_vdf("\"libraryfolders\" { \"" + long_key + "\" \"/a\" \"2\" \"/b\" }"),
              QStringList{"/b"});

    // Nesting far deeper than the format uses: the list after it is still read.
    const QByteArray deep = "\"libraryfolders\" { \"1\" \"/a\" " + QByteArray(5000, '{') + "\"1\" \"/no\"" +
                            QByteArray(5000, '}') + " \"2\" \"/b\" }";
    // The 5000 braces open blocks far below the list's own level, so "/no" there is not a library,
    // and "/b" after them must still be found at the list's level.
    EXPECT_EQ(library_paths_from_vdf(deep), (QStringList{"/a", "/b"}));
}

// ---- finding installs -----------------------------------------------------------------------------

class FindInstalls : public ::testing::Test {
protected:
    // A fresh fake home for each test; steam() gives the path of the usual Linux Steam folder
    // inside it.
    FakeSteam home;
    QString steam() const { return home.path(".local/share/Steam"); }
};

TEST_F(FindInstalls, NoSteamOrNoGameFindsNothing) {
    // An empty list, a missing folder, an empty string and a relative path must all give nothing.
    EXPECT_TRUE(find_game_installs({}).isEmpty());
    EXPECT_TRUE(find_game_installs({home.path("nowhere"), "", "relative/Steam"}).isEmpty());

    // A cstrike/resource folder without an executable beside it, and a folder for another game,
    // are not installs.
    home.folder(".local/share/Steam/steamapps/common/Half-Life/cstrike/resource"); // no executable
    home.folder(".local/share/Steam/steamapps/common/Other Game");
    EXPECT_TRUE(find_game_installs({steam()}).isEmpty());

    // An executable without cstrike/resource is no install either.
    FakeSteam bare;
    const QString hl = FakeSteam::add_game(bare.folder("Steam"));
    // Deletes the cstrike folder beside the executable, so the executable alone is left.
    QDir(folder_of(hl) + "/cstrike").removeRecursively();
    EXPECT_TRUE(find_game_installs({bare.path("Steam")}).isEmpty());
}

TEST_F(FindInstalls, OneNativeInstallIsFoundOnceThroughEveryLinkToIt) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut (.lnk) on Windows, not a link the file system follows";
#else
    const QString hl = FakeSteam::add_game(home.folder(".local/share/Steam"));
    // Both hl_linux and hl.sh sit in the game folder; the expected hl_path names hl_linux.
    FakeSteam::add_game(steam(), "hl.sh"); // the launcher beside it: the binary is preferred
    // Steam's own link, and Steam listing itself as library "0".
    home.folder(".steam");
    // The game can now be reached three ways: through the .steam/steam link, directly, and through
    // the list naming Steam as its own library. Exactly one install must come back.
    ASSERT_TRUE(QFile::link(steam(), home.path(".steam/steam")));
    FakeSteam::write_library_list(steam(), FakeSteam::new_form({steam()}));

    const QList<GameInstall> found = find_game_installs({home.path(".steam/steam"), steam()});
    ASSERT_EQ(found.size(), 1);
    // The path keeps the spelling of the first folder searched, the link, while same_folder shows
    // it is the real install.
    EXPECT_EQ(found[0].hl_path, home.path(".steam/steam/steamapps/common/Half-Life/hl_linux"));
    EXPECT_EQ(found[0].game_folder, home.path(".steam/steam/steamapps/common/Half-Life"));
    EXPECT_TRUE(same_folder(found[0].game_folder, folder_of(hl)));
#endif
}

// Each case puts Steam in one known place and the game either there or in a second listed library,
// then searches all four known Steam folders, of which only one exists; exactly the one game path
// must come back.
TEST_F(FindInstalls, FindsTheGameInEveryKnownSteamFolderAndLibrary) {
    const struct {
        const char* what;
        const char* steam;
        const char* library;     // a second library listed by Steam; none when null
        const char* executable;  // of the game, in the library when there is one
        const char* game_folder; // its name on disk
        const char* steamapps;
        bool old_form;
    } cases[] = {
        {"Flatpak", ".var/app/com.valvesoftware.Steam/.local/share/Steam", nullptr, "hl_linux", "Half-Life",
         "steamapps", false},
        {"Snap", "snap/steam/common/.local/share/Steam", nullptr, "hl.sh", "Half-Life", "steamapps", false},
        {"library with spaces and accents", ".local/share/Steam", "Juegos de Jugador/Bibliothèque ñ",
         "hl_linux", "Half-Life", "steamapps", false},
        {"older Steam's list", ".steam/steam", "disk two/SteamLibrary", "hl_linux", "Half-Life", "steamapps",
         true},
        {"Windows-style install", ".local/share/Steam", "Windows/Steam", "hl.exe", "Half-Life", "SteamApps",
         false},
        {"folder in another case", ".local/share/Steam", "lib", "hl_linux", "half-life", "steamapps", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSteam fake;
        const QString steam_folder = fake.folder(QString::fromUtf8(c.steam));
        // With no second library, the game goes into the Steam folder itself and no list is
        // written.
        QString library = steam_folder;
        if (c.library) {
            library = fake.folder(QString::fromUtf8(c.library));
            const QStringList listed{steam_folder, library};
            FakeSteam::write_library_list(steam_folder, c.old_form ? FakeSteam::old_form(listed)
                                                                   : FakeSteam::new_form(listed));
        }
#ifdef Q_OS_WIN
        const QString executable = QStringLiteral("hl.exe"); // the one name a Windows install has
#else
        const QString executable = QString::fromUtf8(c.executable);
#endif
        const QString hl = FakeSteam::add_game(library, executable, c.game_folder, c.steamapps);
        const QList<GameInstall> found =
            find_game_installs({fake.path(".steam/steam"), fake.path(".local/share/Steam"),
                                fake.path(".var/app/com.valvesoftware.Steam/.local/share/Steam"),
                                fake.path("snap/steam/common/.local/share/Steam")});
#ifdef Q_OS_WIN
        // Windows finds names in any case: the path keeps the spelling it was looked for with.
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0].hl_path.compare(hl, Qt::CaseInsensitive), 0) << found[0].hl_path.toStdString();
#else
        // Elsewhere the exact path must come back, including the "half-life" and "SteamApps"
        // spellings of the folders.
        EXPECT_EQ(game_paths(found), QStringList{hl});
#endif
    }
}

// The list names the Steam folder, the library, and the library again with a trailing slash. The
// repeat must not give a third install, and the order follows the list, so the Steam folder's own
// game comes first.
TEST_F(FindInstalls, TwoInstallsAreBothOfferedInTheOrderFound) {
    const QString first = FakeSteam::add_game(home.folder(".local/share/Steam"));
    const QString library = home.folder(QString::fromUtf8("Spiele/Steam Bibliothek äöü"));
    const QString second = FakeSteam::add_game(library, "hl.exe");
    FakeSteam::write_library_list(steam(), FakeSteam::new_form({steam(), library, library + "/"}));
    EXPECT_EQ(game_paths(find_game_installs({steam()})), (QStringList{first, second}));
}

TEST_F(FindInstalls, BadLibraryPathsAreSkipped) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut (.lnk) on Windows, not a link the file system follows; FIFOs do not exist there either";
#else
    // Only the game in "good" may be found; every other folder and list below is one the search
    // must get past.
    const QString game = FakeSteam::add_game(home.folder("good"));
    // A library that is a symlink loop, one whose Half-Life folder is a loop, one whose list is a
    // FIFO (reading it would block), paths that do not exist or are not absolute.
    ASSERT_TRUE(QFile::link(home.path("loop-a"), home.path("loop-b")));
    // loop-a and loop-b point at each other, so resolving either never reaches a real folder.
    ASSERT_TRUE(QFile::link(home.path("loop-b"), home.path("loop-a")));
    home.folder("looping/steamapps/common");
    // A link that points to itself stands where the Half-Life folder would be.
    ASSERT_TRUE(QFile::link(home.path("looping/steamapps/common/Half-Life"),
                            home.path("looping/steamapps/common/Half-Life")));
    const QString fifo_steam = home.folder("fifo");
    home.folder("fifo/steamapps");
    // With no writer, opening or reading this FIFO would wait forever, so the test would hang if
    // the search opened it as an ordinary file.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo_steam + "/steamapps/libraryfolders.vdf").constData(), 0600), 0);

    // "D:\\SteamLibrary" is not an absolute path here, like "relative/library"; "good" comes last,
    // so the search must get past every bad entry before it.
    FakeSteam::write_library_list(
        steam(), FakeSteam::old_form({home.path("loop-a"), home.path("looping"), home.path("missing"),
                                      "relative/library", "D:\\SteamLibrary", home.path("good")}));
    home.folder(".local/share/Steam");
    const QList<GameInstall> found = find_game_installs({home.path("loop-a"), fifo_steam, steam()});
    EXPECT_EQ(game_paths(found), QStringList{game});
#endif
}

TEST_F(FindInstalls, AHugeListFileIsReadOnlyInPart) {
    const QString library = home.folder("library");
    const QString hl = FakeSteam::add_game(library);
    // The library is listed first; megabytes of junk follow.
    QByteArray text = "\"libraryfolders\" { \"1\" \"" + library.toUtf8() + "\" ";
    // Three times kMaxLibraryFileBytes of quote characters follow the first entry, so the file is
    // far larger than the read limit; the library named before the junk must still be found from
    // the part read.
    text += QByteArray(3 * kMaxLibraryFileBytes, '"');
    FakeSteam::write_library_list(home.folder("Steam"), text);
    EXPECT_EQ(game_paths(find_game_installs({home.path("Steam")})), QStringList{hl});
}

TEST(SameFolder, FollowsLinksAndNeedsAnExistingFolder) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "QFile::link makes a shortcut (.lnk) on Windows, not a link the file system follows";
#else
    FakeSteam home;
    const QString real = home.folder("real");
    ASSERT_TRUE(QFile::link(real, home.path("link")));
    EXPECT_TRUE(same_folder(real, home.path("link")));
    // A trailing slash does not make a folder different.
    EXPECT_TRUE(same_folder(real + "/", real));
    EXPECT_FALSE(same_folder(real, home.folder("other")));
    // A missing folder does not equal even itself, since the folder must exist to be compared.
    EXPECT_FALSE(same_folder(home.path("missing"), home.path("missing")));
#endif
}

#ifdef Q_OS_WIN
// Steam on Windows: its SteamPath registry value, spelt as Steam writes it (lower case, forward
// slashes), leads to the library its list names and to the install there, whose game path is
// spelt the Windows way, so that the game's folder cut from it is the install's folder.
TEST(WindowsSteam, TheRegistryValueLeadsToTheInstallInALibrary) {
    FakeSteam home;
    const QString steam = home.folder("Steam");
    const QString library = home.folder("Games Library");
    const QString hl = FakeSteam::add_game(library, "hl.exe");
    // The list spells both folders with backslashes, as a Windows Steam writes them.
    FakeSteam::write_library_list(steam, FakeSteam::new_form({QDir::toNativeSeparators(steam),
                                                              QDir::toNativeSeparators(library)}));

    // NativeFormat on this key reads and writes the real registry of the user running the test, so
    // the old value is kept first.
    QSettings registry("HKEY_CURRENT_USER\\Software\\Valve\\Steam", QSettings::NativeFormat);
    const QVariant before = registry.value("SteamPath");
    // Lower case with forward slashes, as Steam stores it.
    registry.setValue("SteamPath", steam.toLower());
    registry.sync();
    QtPlatform platform;
    const QStringList folders = platform.steam_folders();
    const QList<GameInstall> installs = find_game_installs(folders);
    // Restored before any ASSERT, because a failing ASSERT returns from the test and would leave
    // the registry changed.
    if (before.isValid())
        registry.setValue("SteamPath", before);
    else
        registry.remove("SteamPath");

    ASSERT_FALSE(folders.isEmpty());
    // The first Steam folder is exactly the registry value, spelling unchanged.
    EXPECT_EQ(folders[0], steam.toLower());
    ASSERT_EQ(installs.size(), 1);
    EXPECT_EQ(installs[0].hl_path, QDir::toNativeSeparators(hl));
    // The game folder cut from the path ends with a backslash.
    EXPECT_EQ(game_folder(installs[0].hl_path), QDir::toNativeSeparators(folder_of(hl)) + "\\");
    EXPECT_TRUE(same_folder(installs[0].game_folder, folder_of(hl)));
}
#endif
