// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_panel.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/panel_icon_dialog.h"
#include "images/codec/tga_codec.h"
#include "images/panel_icon.h"
#include "images/picture_box.h"

#include "editor_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Builds a 256×256 24-bit TGA filled with one colour and returns it as file bytes; the encoder's
// result is read through ->, so the bytes come from what it points to.
QByteArray solid_tga(QRgb colour) {
    const std::vector<std::uint32_t> pixels(256 * 256, colour);
    const auto bytes = tga::encode24(pixels.data(), 256, 256, 256, false);
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

// Starts the editor on `game` as the program does and waits for the first activation to end.
std::unique_ptr<MainWindow> start_editor(TempGame& game, ScriptedPlatform& platform) {
    // The folder is set before the window is constructed so that startup finds the config written
    // next.
    platform.folder = game.program_folder();
    // The config names the game's executable, followed by a 0 line.
    TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n0\r\n");
    auto window = std::make_unique<MainWindow>(platform);
    bool finished = false;
    // The handler captures the local flag by reference; it is cleared after the wait so it is
    // never called once this function has returned.
    window->set_startup_finished_handler([&](SchemeSession::Start) { finished = true; });
    // Go means startup proceeds; the rest of the first activation runs in the event loop, which
    // the wait below drives.
    EXPECT_EQ(window->start(), SchemeSession::Start::Go);
    window->show();
    EXPECT_TRUE(process_events_until([&] { return finished; }));
    window->set_startup_finished_handler({});
    return window;
}

} // namespace

TEST(BackgroundStartup, TheGamesTilesFillTheMenuSceneAndTheWindowIsEnabledAgain) {
    TempGame game;
    ScriptedPlatform platform;
    const QString folder = game.resource_folder() + QStringLiteral("/background/");
    // Writes 12 tiles named 800_<row>_<letter>_loading.tga, rows 1–3 and letters a–d; for example
    // i = 5 gives 800_2_b with colour (100, 155, 100).
    for (int i = 0; i < 12; ++i)
        TempGame::write(folder +
                            QStringLiteral("800_%1_%2_loading.tga").arg(i / 4 + 1).arg(QChar(u'a' + i % 4)),
                        solid_tga(qRgb(20 * i, 255 - 20 * i, 100)));
    const auto window = start_editor(game, platform);
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(window->isEnabled());
    const QImage& background = window->menu_scene()->background();
    ASSERT_EQ(background.size(), QSize(800, 600));
    // Samples the centre of each 200-pixel cell of the 800×600 scene: i = 5 gives (300, 300), the
    // middle of row 2, column b.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(background.pixel(i % 4 * 200 + 100, i / 4 * 200 + 100), qRgb(20 * i, 255 - 20 * i, 100))
            << i;
}

TEST(BackgroundStartup, AMissingTileIsReportedAndTheSceneStaysBlack) {
    TempGame game;
    ScriptedPlatform platform;
    // No tiles are written here, so startup reports a missing file yet still finishes with the
    // window enabled.
    const auto window = start_editor(game, platform);
    ASSERT_FALSE(platform.messages.isEmpty());
    EXPECT_TRUE(platform.messages.first().text.startsWith(QStringLiteral("The File/Path \"")));
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->menu_scene()->background().pixel(400, 300), qRgb(0, 0, 0));
}

namespace {

// Takes the top-left 16×16 of the panel's icon image in RGB32, so it compares pixel for pixel with
// other images.
QImage shown_icon(MainWindow& window) {
    return window.menu_scene()
        ->panel()
        ->icon_ref()
        .image()
        ->copy(0, 0, 16, 16)
        .convertToFormat(QImage::Format_RGB32);
}

QString icon_path(const TempGame& game, const char* name = "icon_steam.tga") {
    return game.game_folder() + QStringLiteral("/platform/resource/") + QString::fromLatin1(name);
}

} // namespace

TEST(PanelIconInEditor, WithoutAnIconTheDefaultIsWrittenAndShownOnThePreviewPanel) {
    StartedEditor editor(Language::English);
    EXPECT_TRUE(editor.platform.messages.isEmpty());
    // 786 bytes is 18 + 16×16×3, the size of a 16×16 24-bit TGA, the same form as the 18 + 32×32×3
    // check below.
    EXPECT_EQ(TempGame::read(icon_path(editor.game)).size(), 786);
    EXPECT_EQ(shown_icon(*editor.window), panel_icon::default_icon());
}

TEST(PanelIconInEditor, ALargerGameIconShowsItsTopLeftQuarter) {
    TempGame game;
    ScriptedPlatform platform;
    // A gradient whose pixel colour follows from x and y, so that any shift or scale in the shown
    // quarter would change a compared pixel.
    std::vector<std::uint32_t> pixels(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels[y * 32 + x] = qRgb(x * 8, y * 8, 50);
    const auto bytes = tga::encode24(pixels.data(), 32, 32, 32, false);
    TempGame::write(icon_path(game),
                    QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())));
    TempGame::write(game.resource_file(QStringLiteral("backgroundlayout.txt")), "resolution\r\n");
    const auto window = start_editor(game, platform);
    const QImage icon = shown_icon(*window);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(icon.pixel(x, y), qRgb(x * 8, y * 8, 50)) << x << "," << y;
    // The file still has the size of the 32×32 image, so startup did not replace it with the
    // default.
    EXPECT_EQ(TempGame::read(icon_path(game)).size(), 18 + 32 * 32 * 3); // left as it was
}

TEST(PanelIconInEditor, TheButtonAndThePanelsIconOpenTheDialogOnlyWhenTheGameHasAnIcon) {
    for (Language language : {Language::English, Language::Spanish}) {
        StartedEditor editor(language);
        MainWindow& window = *editor.window;
        // Without the icon file the button shows a message naming the expected folder and opens no
        // dialog.
        QFile::remove(icon_path(editor.game));
        window.panel_icon_button()->click();
        const QString folder =
            QDir::toNativeSeparators(editor.game.game_folder() + QStringLiteral("/platform/resource/"));
        EXPECT_EQ(editor.platform.message_texts(),
                  QStringList{(language == Language::Spanish
                                   ? QStringLiteral("No se encuentra icon_steam.tga deberia estar en \"%1\"")
                                   : QStringLiteral("Cant find file icon_steam.tga should be in \"%1\""))
                                  .arg(folder)});
        EXPECT_EQ(window.panel_icon_dialog(), nullptr);
        EXPECT_TRUE(window.isEnabled());

        // Load writes the default icon again; then the button opens the dialog.
        window.session().load_scheme();
        window.panel_icon_button()->click();
        ASSERT_NE(window.panel_icon_dialog(), nullptr);
        EXPECT_TRUE(window.panel_icon_dialog()->isVisible());
        EXPECT_FALSE(window.isEnabled());
        window.panel_icon_dialog()->cancel_button()->click();
        EXPECT_TRUE(window.isEnabled());

        // A press on the preview panel's icon does the same.
        emit window.menu_scene()->panel()->icon_pressed({Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)});
        ASSERT_NE(window.panel_icon_dialog(), nullptr);
        EXPECT_TRUE(window.panel_icon_dialog()->isVisible());
        window.panel_icon_dialog()->close();
        EXPECT_TRUE(window.isEnabled());
    }
}

TEST(PanelIconInEditor, SavingInTheDialogShowsTheNewIconOnThePreview) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    window.menu_scene()->panel()->set_back_color(0x102030); // red 0x30, green 0x20, blue 0x10
    window.panel_icon_button()->click();
    PanelIconDialog& dialog = *window.panel_icon_dialog();
    EXPECT_EQ(dialog.preview_panel()->back_color(), 0x102030u);
    // Choosing the transparent option and saving writes both icon files with the same 786 bytes.
    dialog.transparent_option()->click();
    dialog.save_button()->click();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(dialog.isVisible());
    const QByteArray file = TempGame::read(icon_path(editor.game));
    ASSERT_EQ(file.size(), 786);
    EXPECT_EQ(TempGame::read(icon_path(editor.game, "icon_steam_disabled.tga")), file);
    // The default icon's top-left colour became the panel's colour, on file and on the preview.
    const QImage shown = shown_icon(window);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0x30, 0x20, 0x10));
    // The preview shows exactly the dialog's icon surface, not a separate copy of it.
    EXPECT_EQ(shown, dialog.icon_source().surface());
}
