// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/background_layout.h"

#include <gtest/gtest.h>

using background_layout::TileLine;
using Status = TileLine::Status;

// Thirteen lines: a resolution line, then twelve tiles laid out four to a row, each 256 pixels
// apart.
TEST(BackgroundLayout, FactoryLayoutIsTheResolutionLineAndTwelveTilesOf1024x768) {
    const QStringList layout = background_layout::factory_layout();
    ASSERT_EQ(layout.size(), 13);
    EXPECT_EQ(layout[0], QStringLiteral("resolution   800   600"));
    EXPECT_EQ(layout[1], QStringLiteral("resource/background/800_1_a_loading.tga      scaled      0   0"));
    EXPECT_EQ(layout[8],
              QStringLiteral("resource/background/800_2_d_loading.tga      scaled      768   256"));
    EXPECT_EQ(layout[12],
              QStringLiteral("resource/background/800_3_d_loading.tga      scaled      768   512"));
    EXPECT_TRUE(background_layout::header_accepted(layout));
    for (int i = 1; i < 13; ++i) {
        const TileLine tile = background_layout::parse_tile_line(layout[i]);
        ASSERT_EQ(tile.status, Status::Ok) << i;
        EXPECT_EQ(tile.x, (i - 1) % 4 * 256) << i;
        EXPECT_EQ(tile.y, (i - 1) / 4 * 256) << i;
        EXPECT_TRUE(tile.file.startsWith(QLatin1String("resource/background/800_"))) << i;
    }
}

TEST(BackgroundLayout, KeepsTrimmedLinesAndDropsBlanksAndCommentsAtTheLineStart) {
    const QStringList file{
        QStringLiteral("// a comment"),
        QStringLiteral("   "),
        QString(),
        QStringLiteral("  resolution 800 600  "),
        QStringLiteral("   // indented comment"), // only "//" in the first two characters drops a line
        QStringLiteral("\t"),                     // tabs are not trimmed
        QStringLiteral(" a.tga\tscaled 0 0\t "),
    };
    // A line is dropped when its first two characters are "//" before trimming, or when trimming
    // spaces leaves it empty; the indented comment is therefore trimmed and kept, and a line
    // holding only a tab is neither blank nor trimmed.
    EXPECT_EQ(background_layout::kept_lines(file),
              (QStringList{QStringLiteral("resolution 800 600"), QStringLiteral("// indented comment"),
                           QStringLiteral("\t"), QStringLiteral("a.tga\tscaled 0 0\t")}));
}

TEST(BackgroundLayout, HeaderNeedsResolutionOnlyFromSevenLinesOn) {
    const QString tile = QStringLiteral("a.tga scaled 0   0");
    // Builds a list whose first line is given and whose remaining lines, up to the count, are tile
    // lines.
    const auto layout = [&](const QString& first, int lines) {
        QStringList l{first};
        while (l.size() < lines)
            l << tile;
        return l;
    };
    EXPECT_TRUE(background_layout::header_accepted(layout(QStringLiteral("Resolution 1024 768"), 13)));
    // The word is matched in any letter case and anywhere in the first line, once the list has
    // seven lines.
    EXPECT_TRUE(background_layout::header_accepted(layout(QStringLiteral("my RESOLUTION line"), 7)));
    EXPECT_FALSE(background_layout::header_accepted(layout(QStringLiteral("resolutio 800 600"), 7)));
    // Twenty lines whose first is a tile line fail because the word is missing.
    EXPECT_FALSE(background_layout::header_accepted(layout(tile, 20)));
    // Six lines or fewer pass whatever the first line holds, down to an empty list.
    EXPECT_TRUE(background_layout::header_accepted(layout(tile, 6)));
    EXPECT_TRUE(background_layout::header_accepted(layout(QStringLiteral("anything"), 3)));
    EXPECT_TRUE(background_layout::header_accepted({}));
}

// Rounding examples: 2000.5 rounds to 2000 and 2.5 to 2, both even neighbours; 1.5 goes up to 2
// and -0.4 to 0, both in range; 2001.5 becomes 2002 and fails.
TEST(BackgroundLayout, TileLineFieldRules) {
    const struct {
        const char* line;
        Status status;
        int x, y;
    } cases[] = {
        // Single spaces leave only two characters after X when Y is one character.
        {"a.tga scaled 0 0", Status::BadFields, 0, 0},
        {"a.tga scaled 0   0", Status::Ok, 0, 0},
        {"a.tga scaled 0 10", Status::Ok, 0, 10},
        {"a.tga\tscaled\t12\t\t34 trailing words", Status::Ok, 12, 34},
        // Range 0..2000 after rounding halves to even; the leading number of the field counts.
        {"a.tga scaled 2000 2000", Status::Ok, 2000, 2000},
        {"a.tga scaled 2001 10", Status::BadFields, 0, 0},
        {"a.tga scaled -1 10", Status::BadFields, 0, 0},
        {"a.tga scaled 10 2001", Status::BadFields, 0, 0},
        {"a.tga scaled 10 -1", Status::BadFields, 0, 0},
        {"a.tga scaled 2000.5 2.5", Status::Ok, 2000, 2},
        {"a.tga scaled 1.5 -0.4", Status::Ok, 2, 0},
        {"a.tga scaled 2001.5 10", Status::BadFields, 0, 0},
        {"a.tga scaled 7px 12;", Status::Ok, 7, 12},
        {"a.tga scaled left top", Status::Ok, 0, 0},
        {"a.tga scaled 99999999999999999999999 10", Status::BadFields, 0, 0},
        {"a.tga scaled 1e400 10", Status::Ok, 1, 10}, // no exponents: the number is "1"
        // Missing fields.
        {"a.tga scaled 10", Status::BadFields, 0, 0},
        {"a.tga scaled 100\t\t\t", Status::BadFields, 0, 0},
        {"a.tga scaled", Status::BadFields, 0, 0},
        {"a.tga sc", Status::BadFields, 0, 0},
        // Before the name is known: no ".tga" anywhere, or fewer than three characters after it.
        {"a.bmp scaled 0   0", Status::BadLine, 0, 0},
        {"// resource/x.tga", Status::BadFields, 0, 0},
        {"// a comment", Status::BadLine, 0, 0},
        {"a.tga", Status::BadLine, 0, 0},
        {"a.tga s", Status::BadLine, 0, 0},
        {"A.TGA scaled 0   0", Status::Ok, 0, 0},
        {"a scaled 0 0 .Tga", Status::Ok, 0, 0},
    };
    // Coordinates are compared only for Ok lines; a failed line is checked by its status alone,
    // whatever its x and y hold.
    for (const auto& c : cases) {
        const TileLine tile = background_layout::parse_tile_line(QString::fromLatin1(c.line));
        EXPECT_EQ(tile.status, c.status) << c.line;
        if (tile.status == Status::Ok) {
            EXPECT_EQ(tile.x, c.x) << c.line;
            EXPECT_EQ(tile.y, c.y) << c.line;
        }
    }
    // The file field is the text before the first tab, with its directory part kept.
    EXPECT_EQ(background_layout::parse_tile_line(QStringLiteral("dir/b.tga\tscaled 0   0")).file,
              QStringLiteral("dir/b.tga"));
}

TEST(BackgroundLayout, TilePathUsesBackslashesAndFoldsDoubledOnes) {
    // The game path is followed by cstrike, forward slashes in the tile name become backslashes,
    // and the doubled slash folds into one.
    EXPECT_EQ(background_layout::tile_path_text(QStringLiteral("C:\\Games\\Half-Life\\"),
                                                QStringLiteral("resource/background//x.tga")),
              QStringLiteral("C:\\Games\\Half-Life\\cstrike\\resource\\background\\x.tga"));
    // The tile name holds three backslashes in a row; the single pass folds the first two into one
    // and leaves the third, so two remain.
    EXPECT_EQ(background_layout::tile_path_text(QStringLiteral("C:\\HL\\"), QStringLiteral("a\\\\\\b.tga")),
              QStringLiteral("C:\\HL\\cstrike\\a\\\\b.tga")); // a single pass
}
