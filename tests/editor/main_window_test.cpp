// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/main_window.h"
#include "support/event_wait.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

// The start steps wait for the first activation after show(). start() itself only returns Go or
// Quit, and the handler reports the outcome of the steps.
TEST(MainWindow, IsAFixedWindowWhoseFirstActivationRunsOnceAfterItIsShown) {
    TempGame game;
    ScriptedPlatform platform;
    platform.folder = game.program_folder();
    // The config file holds two CRLF-ended lines, the first of them the path to the game
    // executable.
    TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n1\r\n");

    MainWindow window(platform);
    EXPECT_EQ(window.size(), QSize(828, 741));
    EXPECT_EQ(window.windowTitle(), "Paletrix v3.0 Final");
    ASSERT_EQ(window.start(), SchemeSession::Start::Go);

    int finished = 0;
    SchemeSession::Start result = SchemeSession::Start::Quit;
    // The handler counts how often the start steps finish and keeps the last result.
    window.set_startup_finished_handler([&](SchemeSession::Start r) {
        ++finished;
        result = r;
    });
    // Nothing happens before the window is on screen.
    QCoreApplication::processEvents();
    // With the window not yet shown, processing events runs nothing. The empty executable setting
    // shows the config has not been read yet.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(window.session().settings().game_executable.isEmpty());

    window.show();
    // Events are processed until the handler has run at least once.
    ASSERT_TRUE(process_events_until([&] { return finished > 0; }));
    EXPECT_EQ(result, SchemeSession::Start::Go);
    EXPECT_EQ(window.session().settings().game_executable, game.hl_path());
    // The scheme files were written from the factory lines.
    EXPECT_TRUE(TempGame::read(game.resource_file("TrackerScheme.res")).contains("Scheme\r\n{\r\n"));

    // The texts follow the stored language.
    const auto buttons = window.findChildren<QPushButton*>();
    QStringList captions;
    for (const QPushButton* button : buttons)
        captions << button->text();
    EXPECT_TRUE(captions.contains("Cargar Cs Scheme"));
    EXPECT_TRUE(captions.contains("Ejecutar Cs"));

    // Further repaints do not run the start steps again.
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished, 1);
}

TEST(MainWindow, TooSmallDesktopEndsBeforeTheWindowShows) {
    ScriptedPlatform platform;
    // A desktop of 1023x768 is refused. start() returns Quit after exactly one message and never
    // shows the window.
    platform.desktop = QSize(1023, 768);
    MainWindow window(platform);
    EXPECT_EQ(window.start(), SchemeSession::Start::Quit);
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_FALSE(window.isVisible());
}
