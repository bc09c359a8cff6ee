// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_run.h"
#include "support/temp_game.h"
#include "themes/built_in_themes.h"

#include <gtest/gtest.h>

namespace {

// `paletrix check` passes every built-in theme's folder as it lies in the sources, on a game
// without a menu background (the texts over black; the program warns that it is missing).
TEST(ProgramSchemeCommands, CheckPassesEveryBuiltInThemeFolder) {
    TempGame game;
    ASSERT_FALSE(built_in_themes().empty());
    for (const BuiltInTheme& theme : built_in_themes()) {
        const QString folder = QStringLiteral(PALETRIX_SOURCE_DIR "/assets/themes/") + QLatin1String(theme.id);
        const ProgramRun run = run_program({"check", "--game", game.game_folder(), folder});
        EXPECT_EQ(run.exit_code, 0) << theme.id << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.out.contains("SelectedText (TrackerScheme.res) on SelectionBG (TrackerScheme.res): "))
            << theme.id << "\n" << run.out.toStdString();
    }
}

} // namespace
