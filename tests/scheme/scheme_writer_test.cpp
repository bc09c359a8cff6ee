// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_model.h"
#include "scheme/scheme_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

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

TEST(SchemeFileBytes, CrLfHeaderWithTheShortDateAndTheFactoryText) {
    SchemeModel model;
    model.restore_factory_lines(SchemeFile::Tracker);
    ASSERT_EQ(model.tracker_lines.lines, factory_tracker_lines());
    const QByteArray bytes = scheme_file_bytes(model.tracker_lines.lines, QStringLiteral("12/12/2026"));

    EXPECT_TRUE(
        bytes.startsWith("// Created With Paletrix 3.0 12/12/2026\r\n// Developed By Orvellan\r\n\r\n"
                         "Scheme\r\n{\r\n\tColors\r\n\t{\r\n\t\t\"BaseText\" \"216 222 211 255\"\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n\tBorders\r\n\t{\r\n\t\tBaseBorder \"InsetBorder\"\r\n"));
    EXPECT_TRUE(bytes.endsWith("\t}\r\n}\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 703);
    EXPECT_EQ(bytes.count('\n'), 703);
    // The lines of scheme_file_lines, in Latin-1, each ended by CR LF.
    EXPECT_EQ(bytes,
              (scheme_file_lines(model.tracker_lines.lines, QStringLiteral("12/12/2026")).join("\r\n") +
               QStringLiteral("\r\n"))
                  .toLatin1());
    EXPECT_TRUE(scheme_file_bytes({QString::fromLatin1("\"Caf\xe9\" \"1\"")}, "d")
                    .endsWith("\r\n\"Caf\xe9\" \"1\"\r\n"));
}
