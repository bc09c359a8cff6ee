// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_control.h"
#include "controls/preview_list_box.h"
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/mockup_shapes.h"
#include "editor/plain_label.h"
#include "editor/preview_pane.h"

#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A background with a different colour in every pixel, so that a shifted or misplaced blend
// shows.
QImage pattern_background() {
    QImage image(MenuScene::kWidth, MenuScene::kHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 251, y % 241, (x * 7 + y * 3) % 256));
    return image;
}

::testing::AssertionResult near(QRgb actual, QRgb expected, int tolerance = 0) {
    if (std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
        std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
        std::abs(qBlue(actual) - qBlue(expected)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << qRed(actual) << "," << qGreen(actual) << "," << qBlue(actual) << ") expected ("
           << qRed(expected) << "," << qGreen(expected) << "," << qBlue(expected) << ") +-" << tolerance;
}

class PreviewColors : public ::testing::Test {
protected:
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;

    ColorItem& item(const char* name, bool in_tracker) {
        const int slot = editor.session().model().color_items.find(QString::fromLatin1(name), in_tracker);
        EXPECT_GE(slot, 0) << name;
        return editor.session().model().color_items[slot];
    }
    void set(const char* name, bool in_tracker, QRgb rgb, int alpha) {
        ColorItem& colour = item(name, in_tracker);
        colour.red = int16_t(qRed(rgb));
        colour.green = int16_t(qGreen(rgb));
        colour.blue = int16_t(qBlue(rgb));
        colour.alpha = int16_t(alpha);
    }
    // The menu scene as the player sees it.
    QImage menu_shot() { return window.menu_scene()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The in-game scene with both mock-ups shown, as choosing a Client colour shows it.
    QImage in_game_shot() {
        set_shown(*window.menu_scene(), false);
        set_shown(*window.in_game_scene(), true);
        set_shown(*window.in_game_scene()->command_menu(), true);
        set_shown(*window.in_game_scene()->scoreboard(), true);
        return window.in_game_scene()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Points of the menu scene inside the body of each control that takes the control background:
// away from borders, captions, boxes and other controls.
const struct {
    const char* where;
    QPoint at;
} kControlBackgroundPoints[] = {
    {"panel", {115, 470}},
    {"panel near its title", {400, 70}},
    {"frame", {420, 100}},
    {"frame", {600, 225}},
    {"text box caption", {210, 159}},
    {"combo box caption", {209, 190}},
    {"progress bar caption", {530, 94}},
    {"slider caption", {529, 158}},
    {"list caption", {208, 250}},
    {"check box", {232, 96}},
    {"radio button", {229, 124}},
    {"slider", {569, 184}},
    {"button", {733, 468}},
};

TEST_F(PreviewColors, OpaqueControlBackgroundIsFlatAndTransparentOneShowsTheBackgroundPicture) {
    const QImage background = pattern_background();
    window.menu_scene()->set_background(background);
    const QRgb control_bg = qRgb(30, 140, 200);

    set("ControlBG", true, control_bg, 255);
    window.repaint_preview_colors();
    QImage shot = menu_shot();
    for (const auto& point : kControlBackgroundPoints)
        EXPECT_TRUE(near(shot.pixel(point.at), control_bg)) << point.where;

    // Fully transparent: every layer passes the picture through. The panel (and with it all
    // that lies on it) shows the picture one pixel to the right and down, as its border takes
    // the outermost pixel.
    set("ControlBG", true, control_bg, 0);
    window.repaint_preview_colors();
    shot = menu_shot();
    for (const auto& point : kControlBackgroundPoints)
        EXPECT_TRUE(near(shot.pixel(point.at), background.pixel(point.at - QPoint(1, 1)))) << point.where;

    // Half way: the panel holds the picture mixed with its colour by the formula; the frame,
    // lying on the panel, mixes that once more.
    set("ControlBG", true, control_bg, 100);
    window.repaint_preview_colors();
    shot = menu_shot();
    const auto mix = [&](QRgb behind, int amount) {
        const auto channel = [&](int s, int c) { return (s * amount + c * (255 - amount) + 127) / 255; };
        return qRgb(channel(qRed(behind), qRed(control_bg)), channel(qGreen(behind), qGreen(control_bg)),
                    channel(qBlue(behind), qBlue(control_bg)));
    };
    const QPoint in_panel(115, 470), in_frame(420, 100);
    EXPECT_TRUE(near(shot.pixel(in_panel), mix(background.pixel(in_panel - QPoint(1, 1)), 155), 1));
    EXPECT_TRUE(near(shot.pixel(in_frame), mix(mix(background.pixel(in_frame - QPoint(1, 1)), 155), 155), 2));
}

// Each see-through item lines its controls up with the picture behind the panel: fully
// transparent, a control shows exactly what lies behind it (shifted as the panel is).
TEST_F(PreviewColors, EverySeeThroughControlLinesUpWithThePictureBehind) {
    const QImage background = pattern_background();
    window.menu_scene()->set_background(background);
    for (const char* name : {"ControlBG", "WindowBG", "ControlDarkBG", "ListBG"})
        set(name, true, qRgb(250, 0, 250), 0);
    window.repaint_preview_colors();
    const QImage shot = menu_shot();
    const struct {
        const char* where;
        QPoint at;
        QPoint shift;
    } cases[] = {
        {"text box", {367, 167}, {1, 1}},
        {"progress bar", {649, 126}, {1, 1}},
        {"list", {428, 420}, {1, 1}},
        // The combo box has no inset but takes the frame one pixel further in, as the game's
        // layout does, so it shows the picture where it lies.
        {"combo box", {317, 198}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(shot.pixel(c.at), background.pixel(c.at - c.shift))) << c.where;
}

TEST_F(PreviewColors, TrackerListBackgroundAlphaChangesTheListButNotTheCheckAndRadioFills) {
    window.menu_scene()->set_background(pattern_background());
    const QRgb list_bg = qRgb(200, 40, 60);
    const QPoint list_body(428, 420), check_square(137, 103), radio_circle(138, 132);

    set("ListBG", true, list_bg, 255);
    window.repaint_preview_colors();
    const QImage opaque = menu_shot();
    set("ListBG", true, list_bg, 30);
    window.repaint_preview_colors();
    const QImage translucent = menu_shot();

    EXPECT_TRUE(near(opaque.pixel(list_body), list_bg));
    EXPECT_FALSE(near(translucent.pixel(list_body), list_bg, 10));
    for (const QImage* shot : {&opaque, &translucent}) {
        EXPECT_TRUE(near(shot->pixel(check_square), list_bg));
        EXPECT_TRUE(near(shot->pixel(radio_circle), list_bg));
    }
}

TEST_F(PreviewColors, TrackerAndClientSelectionBackgroundsColourDifferentThings) {
    const QRgb tracker_red = qRgb(220, 10, 10), client_blue = qRgb(10, 10, 220);
    set("SelectionBG", true, tracker_red, 255);
    set("SelectionBG", false, client_blue, 255);
    window.repaint_preview_colors();

    // The list's selected first row, beside its text.
    const QImage menu = menu_shot();
    ASSERT_EQ(window.menu_scene()->list_box()->current_index(), 0);
    EXPECT_TRUE(near(menu.pixel(428, 272), tracker_red));

    // The highlighted command-menu entry, away from its text.
    const QImage game = in_game_shot();
    const QPoint strip = window.in_game_scene()->command_menu()->pos() +
                         window.in_game_scene()->command_menu_selection()->pos() + QPoint(140, 2);
    EXPECT_TRUE(near(game.pixel(strip), client_blue));
    // The mock-ups are painted also while hidden: nothing was repainted when they were shown.
    EXPECT_TRUE(near(window.in_game_scene()->command_menu_selection()->surface().pixel(140, 2), client_blue));
}

TEST_F(PreviewColors, ClientBorderBrightRecoloursOutlinesAndHeaderLineButNotTheTeamLines) {
    const QRgb border = qRgb(20, 230, 90);
    set("BorderBright", false, border, 255);
    window.repaint_preview_colors();
    const QImage game = in_game_shot();

    const QPoint scores = window.in_game_scene()->scoreboard()->pos(),
                 menu = window.in_game_scene()->command_menu()->pos();
    const struct {
        const char* what;
        QPoint at;
        QRgb expected;
    } cases[] = {
        {"scoreboard outline, top", scores + QPoint(300, 0), border},
        {"scoreboard outline, left", scores + QPoint(0, 100), border},
        {"scoreboard outline, right", scores + QPoint(554, 300), border},
        {"command menu outline, right", menu + QPoint(154, 100), border},
        {"command menu outline, bottom", menu + QPoint(80, 191), border},
        {"line under the header", scores + QPoint(300, 23), border},
        {"line under the terrorists", scores + QPoint(300, 51), qRgb(255, 0, 0)},
        {"line under the counter-terrorists", scores + QPoint(300, 240), qRgb(255, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(game.pixel(c.at), c.expected)) << c.what;
}

TEST_F(PreviewColors, MockupsSeeThroughToThePictureAndTheirStripsToTheMockup) {
    const QRgb menu_bg = qRgb(0, 0, 90), selection = qRgb(250, 250, 0);
    set("Menu/BgColor", false, menu_bg, 255 - 200);
    set("SelectionBG", false, selection, 255 - 60);
    window.repaint_preview_colors();

    InGameScene& scene = *window.in_game_scene();
    const QImage& picture = scene.picture();
    const QImage& menu = scene.command_menu()->surface();
    const QImage& strip = scene.command_menu_selection()->surface();
    const auto mix = [](QRgb behind, QRgb colour, int amount) {
        const auto channel = [&](int s, int c) { return (s * amount + c * (255 - amount) + 127) / 255; };
        return qRgb(channel(qRed(behind), qRed(colour)), channel(qGreen(behind), qGreen(colour)),
                    channel(qBlue(behind), qBlue(colour)));
    };
    // Inset 1 on the mock-up: its pixel (1 + u, 1 + v) shows the picture at its position + (u, v).
    const QPoint at(60, 120);
    EXPECT_TRUE(near(menu.pixel(at),
                     mix(picture.pixel(scene.command_menu()->pos() + at - QPoint(1, 1)), menu_bg, 200), 1));
    // Inset 0 on the strip: its pixel (u, v) shows the mock-up at the strip's position + (u, v).
    const QPoint in_strip(100, 10);
    EXPECT_TRUE(near(strip.pixel(in_strip),
                     mix(menu.pixel(scene.command_menu_selection()->pos() + in_strip), selection, 60), 1));
}

// Start-up leaves the in-game picture undecoded; the scene's first showing decodes it, with the
// mock-ups in the colours repainted while it was not there.
TEST_F(PreviewColors, InGamePictureWaitsForTheFirstShowingAndTheMockupsTakeTheColoursRepaintedBefore) {
    InGameScene& scene = *window.in_game_scene();
    EXPECT_FALSE(scene.has_picture());
    const QRgb menu_bg = qRgb(0, 0, 90);
    set("Menu/BgColor", false, menu_bg, 255 - 200);
    window.repaint_preview_colors();
    EXPECT_FALSE(scene.has_picture());

    const QImage game = in_game_shot();
    ASSERT_TRUE(scene.has_picture());
    const QImage& picture = scene.picture();
    EXPECT_NE(picture.pixelColor(400, 20), QColor(0, 0, 0));
    const auto channel = [](int behind, int colour) { return (behind * 200 + colour * 55 + 127) / 255; };
    // Inset 1 on the mock-up: its pixel (1 + u, 1 + v) shows the picture at its position + (u, v).
    const QPoint at = scene.command_menu()->pos() + QPoint(60, 120);
    const QRgb behind = picture.pixel(at - QPoint(1, 1));
    EXPECT_TRUE(near(game.pixel(at),
                     qRgb(channel(qRed(behind), qRed(menu_bg)), channel(qGreen(behind), qGreen(menu_bg)),
                          channel(qBlue(behind), qBlue(menu_bg))),
                     1));
}

// Load repaints the preview from what the scheme files say.
TEST_F(PreviewColors, LoadShowsTheFilesColoursOnBothScenes) {
    const auto edit = [](const QString& path, const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = TempGame::read(path);
        ASSERT_TRUE(bytes.contains(from)) << path.toStdString();
        TempGame::write(path, bytes.replace(from, to));
    };
    edit(editor.game.resource_file(QStringLiteral("TrackerScheme.res")), "\"ControlBG\" \"76 88 68 255\"",
         "\"ControlBG\" \"10 20 30 255\"");
    edit(editor.game.resource_file(QStringLiteral("ClientScheme.res")), "\"BorderBright\" \"188 112 0 128\"",
         "\"BorderBright\" \"40 50 60 128\"");
    editor.session().load_scheme();

    EXPECT_TRUE(near(menu_shot().pixel(115, 470), qRgb(10, 20, 30)));
    const QImage game = in_game_shot();
    EXPECT_TRUE(
        near(game.pixel(window.in_game_scene()->scoreboard()->pos() + QPoint(300, 0)), qRgb(40, 50, 60)));
}

TEST_F(PreviewColors, MenuEntriesTakeTheMenuColourAndTheArmedColourIsKept) {
    set("MenuColor", true, qRgb(1, 2, 3), 255);
    set("ArmedMenuColor", true, qRgb(4, 5, 6), 255);
    window.repaint_preview_colors();
    EXPECT_EQ(window.preview()->menu_entry_color(), pack_rgb(1, 2, 3));
    EXPECT_EQ(window.preview()->menu_entry_hover_color(), pack_rgb(4, 5, 6));
    for (const PlainLabel* entry : window.menu_scene()->main_menu_entries())
        EXPECT_EQ(entry->fore_color(), QColor(1, 2, 3)) << entry->text().toStdString();
}

} // namespace
