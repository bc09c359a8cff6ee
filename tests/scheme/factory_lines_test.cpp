// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_text.h"

#include <gtest/gtest.h>

namespace {

// Pairs an index into a line list with the exact text expected there, given as a Latin-1 literal.
struct BlockPosition {
    int position;
    const char* line;
};

// Compares through value(), so a position past the end yields an empty string and fails the check
// instead of aborting the run; the streamed position tells which pair failed.
void expect_lines_at(const QStringList& lines, std::initializer_list<BlockPosition> positions) {
    for (const auto& p : positions)
        EXPECT_EQ(lines.value(p.position), QString::fromLatin1(p.line)) << "position " << p.position;
}

} // namespace

TEST(FactoryLines, TrackerTextHasItsBlocksWhereTheEditorExpectsThem) {
    const QStringList& lines = factory_tracker_lines();
    // Fatal, so the fixed positions below are never checked against a list of another length.
    ASSERT_EQ(lines.size(), 700);
    // The positions mark each block's name and its closing brace: Colors ends at 29, BaseSettings
    // spans 30 to 120, Fonts 121 to 272, Borders 273 to 698, and 699 closes Scheme.
    expect_lines_at(lines, {{0, "Scheme"},
                            {1, "{"},
                            {2, "Colors"},
                            {3, "{"},
                            {4, "\"BaseText\" \"216 222 211 255\""},
                            {29, "}"},
                            {30, "BaseSettings"},
                            {120, "}"},
                            {121, "Fonts"},
                            {272, "}"},
                            {273, "Borders"},
                            {275, "BaseBorder \"InsetBorder\""},
                            {698, "}"},
                            {699, "}"}});
    // The two lines that keep the stock file's wider spacing.
    EXPECT_EQ(lines.at(90), "\"CheckButtonBorder1\"   \"BorderDark\"");
    EXPECT_EQ(lines.at(91), "\"CheckButtonBorder2\"   \"BorderBright\"");
    // Checked by presence only, not at a fixed position.
    EXPECT_TRUE(lines.contains("\"MenuColor\" \"200 200 200 255\""));
}

TEST(FactoryLines, ClientTextHasItsBlocksWhereTheEditorExpectsThem) {
    const QStringList& lines = factory_client_lines();
    // Same layout check for the Client text: Colors ends at 52, BaseSettings 53 to 141, Fonts 142
    // to 407, Borders 408 to 1058.
    ASSERT_EQ(lines.size(), 1060);
    expect_lines_at(lines, {{0, "Scheme"},
                            {1, "{"},
                            {2, "Colors"},
                            {3, "{"},
                            {21, "\"ListBG\" \"0 0 0 150\""},
                            {33, "\"TitleText\" \"255 127 0 255\""},
                            {52, "}"},
                            {53, "BaseSettings"},
                            {141, "}"},
                            {142, "Fonts"},
                            {407, "}"},
                            {408, "Borders"},
                            {1058, "}"},
                            {1059, "}"}});
    // The one line that keeps its trailing space.
    EXPECT_EQ(lines.at(60), "\"DisabledFgColor1\" \"DisabledText1\" ");
}
