// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/built_in_themes.h"
#include "themes/theme_library.h"

#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

ThemeContents theme_of(const QByteArray& tracker, const QByteArray& client, const QByteArray& icon = {}) {
    ThemeContents contents;
    if (!tracker.isEmpty())
        contents.tracker = ThemeFile{QStringLiteral("resource/TrackerScheme.res"), tracker};
    if (!client.isEmpty())
        contents.client = ThemeFile{QStringLiteral("resource/ClientScheme.res"), client};
    if (!icon.isEmpty())
        contents.panel_icon = ThemeFile{QStringLiteral("resource/icon_steam.tga"), icon};
    return contents;
}

struct Library {
    TempGame game;
    ScriptedPlatform platform;
    Library() { platform.folder = game.program_folder(); }
    QList<ThemeEntry> own() {
        QList<ThemeEntry> own;
        for (const ThemeEntry& entry : ThemeLibrary(platform).list())
            if (!entry.built_in)
                own.append(entry);
        return own;
    }
};

TEST(OwnThemeName, ComesFromTheFileOrFolderItCameFrom) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/p/Downloads/Night Blue.zip", "Night Blue"},
        {"/home/p/Downloads/night.blue.ZIP", "night.blue"},
        {"/home/p/themes/Amber Glow/resource/TrackerScheme.res", "Amber Glow"},
        {"/home/p/themes/Green/ClientScheme.res", "Green"},
        {"/home/p/Downloads/a<b>:c|d?.zip", "abcd"},
        {"/home/p/Downloads/ trailing. .zip", "trailing"},
        {"/home/p/Downloads/.zip", "Theme"},
        {"/home/p/Downloads/..zip", "Theme"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(own_theme_name(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
    EXPECT_EQ(own_theme_name(QStringLiteral("/x/") + QString(200, u'n') + QStringLiteral(".zip")).size(),
              ThemeLibrary::kMaxNameLength);
}

TEST(ThemeLibraryTest, KeepsEachThemeOnceAndListsItAfterTheBuiltInOnes) {
    Library library;
    ThemeLibrary themes(library.platform);
    const std::optional<ThemeEntry> kept =
        themes.keep(theme_of("tracker 1", "client 1", "icon"), QStringLiteral("/d/Night Blue.zip"));
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->built_in);
    EXPECT_EQ(kept->name, "Night Blue");
    const QString folder = QDir::fromNativeSeparators(kept->folder);
    EXPECT_EQ(folder, library.game.program_folder() + "/themes/Night Blue");
    EXPECT_EQ(TempGame::read(folder + "/TrackerScheme.res"), "tracker 1");
    EXPECT_EQ(TempGame::read(folder + "/ClientScheme.res"), "client 1");
    EXPECT_EQ(TempGame::read(folder + "/icon_steam.tga"), "icon");

    // The same files again, from anywhere: the theme kept already.
    EXPECT_EQ(themes.keep(theme_of("tracker 1", "client 1", "icon"), QStringLiteral("/e/Other.zip")), kept);
    // Other files of the same name: a second theme. A theme of one file keeps only that file.
    const std::optional<ThemeEntry> second =
        themes.keep(theme_of("tracker 2", {}), QStringLiteral("/d/Night Blue.zip"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "Night Blue (2)");
    EXPECT_FALSE(QFileInfo::exists(QDir::fromNativeSeparators(second->folder) + "/ClientScheme.res"));
    // Nothing to keep: no scheme file, or a theme that could not be read.
    EXPECT_FALSE(themes.keep(theme_of({}, {}, "icon"), QStringLiteral("/d/icon only.zip")));
    ThemeContents damaged = theme_of("t", "c");
    damaged.problem = ThemeProblem::Damaged;
    EXPECT_FALSE(themes.keep(damaged, QStringLiteral("/d/damaged.zip")));

    // A new library on the same data folder (the next start) lists them: built-in ones first, in
    // their order, then the player's by name; a folder without a scheme file is no theme.
    QDir().mkpath(library.game.program_folder() + "/themes/empty");
    const QList<ThemeEntry> listed = ThemeLibrary(library.platform).list();
    const auto built_in = built_in_themes();
    ASSERT_EQ(listed.size(), qsizetype(built_in.size()) + 2);
    for (size_t i = 0; i < built_in.size(); ++i) {
        EXPECT_TRUE(listed[qsizetype(i)].built_in);
        EXPECT_EQ(listed[qsizetype(i)].id, built_in[i].id);
        EXPECT_EQ(listed[qsizetype(i)].folder, built_in_theme_folder(built_in[i]));
    }
    EXPECT_EQ(listed[listed.size() - 2], *kept);
    EXPECT_EQ(listed.last(), *second);
}

TEST(ThemeLibraryTest, RemovesOnlyThePlayersOwnThemes) {
    Library library;
    ThemeLibrary themes(library.platform);
    const std::optional<ThemeEntry> kept = themes.keep(theme_of("t", "c"), QStringLiteral("/d/Mine.zip"));
    ASSERT_TRUE(kept);

    // Built-in themes, and folders outside the library, are never removed.
    EXPECT_FALSE(themes.remove({true, "classic", "Classic", ":/themes/classic"}));
    const QString outside = library.game.root() + "/elsewhere";
    QDir().mkpath(outside);
    EXPECT_FALSE(themes.remove({false, "elsewhere", "elsewhere", outside}));
    EXPECT_FALSE(themes.remove({false, "..", "..", library.game.program_folder() + "/themes/.."}));
    EXPECT_TRUE(QFileInfo(outside).isDir());
    EXPECT_TRUE(QFileInfo(library.game.program_folder() + "/themes").isDir());

    EXPECT_TRUE(themes.remove(*kept));
    EXPECT_FALSE(QFileInfo::exists(kept->folder));
    EXPECT_TRUE(library.own().isEmpty());
}

TEST(ThemeLibraryTest, AThemeThatCannotBeWrittenLeavesNothing) {
    Library library;
    // The library's folder is a file: nothing can be made in it.
    TempGame::write(library.game.program_folder() + "/themes", "not a folder");
    EXPECT_FALSE(ThemeLibrary(library.platform).keep(theme_of("t", "c"), QStringLiteral("/d/Mine.zip")));
    EXPECT_EQ(TempGame::read(library.game.program_folder() + "/themes"), "not a folder");

    // A file that cannot be written (a full disk, say) removes the half-made theme.
    Library second;
    struct FailingWrites : ScriptedPlatform {
        bool write_bytes(const QString& path, const QByteArray& bytes) override {
            return !path.endsWith("ClientScheme.res") && ScriptedPlatform::write_bytes(path, bytes);
        }
    } failing;
    failing.folder = second.game.program_folder();
    EXPECT_FALSE(ThemeLibrary(failing).keep(theme_of("t", "c"), QStringLiteral("/d/Mine.zip")));
    EXPECT_FALSE(QFileInfo::exists(second.game.program_folder() + "/themes/Mine"));
}

} // namespace
