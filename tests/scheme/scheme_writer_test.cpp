// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"
#include "scheme/scheme_text.h"
#include "support/recording_view.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <gtest/gtest.h>

// scheme_file_lines adds three header lines (two comments and a blank line) and indents each line
// by one tab per open brace. A closing brace is placed at the level it closes, and the level never
// drops below zero, so the surplus brace stays at column 0. A border line with no space before its
// quote gets one; the others are kept.
TEST(SchemeFileLines, IndentsByBraceLevelAndRestoresBorderAliases) {
    const QStringList lines{"Scheme",
                            "{",
                            "Colors",
                            "{",
                            "\"BaseText\" \"216 222 211 255\"",
                            "}",
                            "Borders",
                            "{",
                            "BaseBorder\"InsetBorder\"",
                            "ButtonBorder\"RaisedBorder\"",
                            "TitleButtonBorder \"RaisedBorder\"",
                            "\"x\" \"OtherBorder\"",
                            "}",
                            "}",
                            "}"}; // one brace too many: never a negative indentation
    const QStringList expected{"// Created With Paletrix 3.0 14/12/2007",
                               "// Developed By Orvellan",
                               "",
                               "Scheme",
                               "{",
                               "\tColors",
                               "\t{",
                               "\t\t\"BaseText\" \"216 222 211 255\"",
                               "\t}",
                               "\tBorders",
                               "\t{",
                               "\t\tBaseBorder \"InsetBorder\"",
                               "\t\tButtonBorder \"RaisedBorder\"",
                               "\t\tTitleButtonBorder \"RaisedBorder\"",
                               "\t\t\"x\" \"OtherBorder\"",
                               "\t}",
                               "}",
                               "}"};
    EXPECT_EQ(scheme_file_lines(lines, "14/12/2007"), expected);
}

// The path is built with a backslash, and the file still appears under resource_file.
TEST(WriteSchemeFile, WritesCrLfHeaderWithTheShortDateAndTheFactoryText) {
    TempGame game;
    ScriptedPlatform platform;
    platform.date = "12/12/2026";
    RecordingView view;
    SchemeSession session(platform, view);
    session.model().restore_factory_lines(SchemeFile::Tracker);
    const QString path = game.resource_folder() + "\\TrackerScheme.res";
    ASSERT_TRUE(session.write_scheme_file(path, session.model().tracker_lines));

    const QByteArray bytes = TempGame::read(game.resource_file("TrackerScheme.res"));
    EXPECT_TRUE(bytes.startsWith("// Created With Paletrix 3.0 12/12/2026\r\n// Developed By Orvellan\r\n\r\n"
                                 "Scheme\r\n{\r\n\tColors\r\n\t{\r\n\t\t\"BaseText\" \"216 222 211 255\"\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n\tBorders\r\n\t{\r\n\t\tBaseBorder \"InsetBorder\"\r\n"));
    EXPECT_TRUE(bytes.endsWith("\t}\r\n}\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 703);
    // The two counts are equal, so every line feed in the file is part of a CR LF pair.
    EXPECT_EQ(bytes.count('\n'), 703);
}
