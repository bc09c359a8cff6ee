// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_fixture.h"
#include "editor/startup_song_dialog.h"
#include "support/tone_mp3.h"
#include "support/wine.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Background Music opens the song dialog over the main window in the window's language, and the
// dialog gives the window back when it goes.
TEST(MainWindowSong, BackgroundMusicOpensTheSongDialog) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    for (const Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(language_name(language));
        StartedEditor editor(language);
        MainWindow& window = *editor.window;
        QString error;
        const QString tune = shared_tone_mp3(32000, 32000, &error);
        ASSERT_FALSE(tune.isEmpty()) << error.toStdString();
        TempGame::write(editor.game.game_folder() + "/cstrike/media/gamestartup.mp3", TempGame::read(tune));

        window.song_button()->click();
        StartupSongDialog* dialog = window.song_dialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(window.isEnabled());
        EXPECT_EQ(dialog->windowTitle(), language == Language::English ? "Change Startup Song (mp3)"
                                                                       : "Cambiar Musica De Fondo (mp3)");
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog->size(), QSize(380, 171));
        // Its first activation made the backup and opened it.
        EXPECT_EQ(TempGame::read(editor.game.program_folder() + "/music_backup.mp3"), TempGame::read(tune));
        EXPECT_EQ(dialog->player().length_ms(), 1000);

        dialog->findChild<QPushButton*>("cancel_button")->click(); // Cancel
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_FALSE(dialog->player().is_open());

        // Each opening is a new dialog in Default mode.
        window.song_button()->click();
        EXPECT_NE(window.song_dialog(), nullptr);
        EXPECT_TRUE(window.song_dialog()->isVisible());
        window.close(); // closing the main window takes the dialog with it
        EXPECT_FALSE(window.song_dialog()->isVisible());
        EXPECT_FALSE(window.song_dialog()->player().is_open());
    }
}

} // namespace
