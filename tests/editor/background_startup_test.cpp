/*
 * Starts the whole editor on a temporary game folder and checks what start-up does with the
 * background tiles. With all twelve factory tiles present, the menu scene's background shows each
 * tile in its own cell; with none present, a missing-file message appears and the scene stays
 * black. Both tests go through start_editor, which writes the config and then waits for the first
 * activation to end.
 */
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "images/codec/tga_codec.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

namespace {

// 256x256 matches the factory tiles, each of which fills a 200x200 cell of the 800x600 background.
QByteArray solid_tga(QRgb colour) {
    const std::vector<std::uint32_t> pixels(256 * 256, colour);
    const auto bytes = tga::encode24(pixels.data(), 256, 256, 256, false);
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

// Starts the editor on `game` as the program does and waits for the first activation to end.
std::unique_ptr<MainWindow> start_editor(TempGame& game, ScriptedPlatform& platform) {
    platform.folder = game.program_folder();
    // The config holds the game executable's path, then a 0 line, each ending in CRLF.
    TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n0\r\n");
    auto window = std::make_unique<MainWindow>(platform);
    bool finished = false;
    window->set_startup_finished_handler([&](SchemeSession::Start) { finished = true; });
    EXPECT_EQ(window->start(), SchemeSession::Start::Go);
    window->show();
    EXPECT_TRUE(process_events_until([&] { return finished; }));
    // The handler captures the local finished by reference, so it is cleared before this function
    // returns.
    window->set_startup_finished_handler({});
    return window;
}

} // namespace

TEST(BackgroundStartup, TheGamesTilesFillTheMenuSceneAndTheWindowIsEnabledAgain) {
    TempGame game;
    ScriptedPlatform platform;
    const QString folder = game.resource_folder() + QStringLiteral("/background/");
    for (int i = 0; i < 12; ++i)
        TempGame::write(folder +
                            QStringLiteral("800_%1_%2_loading.tga").arg(i / 4 + 1).arg(QChar(u'a' + i % 4)),
                        solid_tga(qRgb(20 * i, 255 - 20 * i, 100)));
    const auto window = start_editor(game, platform);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(window->isEnabled());
    const QImage& background = window->Picture2->background();
    ASSERT_EQ(background.size(), QSize(800, 600));
    // Tile i sits in column i % 4 and row i / 4; for example, i = 5 is sampled at (300, 300), the
    // middle of its cell.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(background.pixel(i % 4 * 200 + 100, i / 4 * 200 + 100), qRgb(20 * i, 255 - 20 * i, 100))
            << i;
}

TEST(BackgroundStartup, AMissingTileIsReportedAndTheSceneStaysBlack) {
    TempGame game;
    ScriptedPlatform platform;
    const auto window = start_editor(game, platform);
    ASSERT_FALSE(platform.messages.isEmpty());
    EXPECT_TRUE(platform.messages.first().text.startsWith(QStringLiteral("The File/Path \"")));
    EXPECT_TRUE(window->isEnabled());
    // No tile was written, so composing stops at the first missing tile and (400, 300) stays
    // black.
    EXPECT_EQ(window->Picture2->background().pixel(400, 300), qRgb(0, 0, 0));
}
