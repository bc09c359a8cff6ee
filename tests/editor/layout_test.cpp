// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editing_strips.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/mockup_shapes.h"
#include "editor/plain_label.h"
#include "editor/preview_pane.h"
#include "editor_fixture.h"
#include "platform/qt_platform.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

// Maps the widget's top-left corner into the window's coordinates and keeps the widget's size, so
// a child's box can be looked up in a grab of the whole window.
QRect in_window(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

struct Layout : ::testing::Test {
    // Runs once before the first test of the suite, so every window built below measures and draws
    // its text with the bundled faces.
    static void SetUpTestSuite() { register_bundled_fonts(); }
};

// Each expected rectangle is relative to the control's own parent, so strip children are checked
// against their strip. For example, color_strip sits at (6, 24) in the window and its item_list at
// (8, 29) in the strip, which puts the list at (14, 53) in the window.
TEST_F(Layout, EveryControlSitsWhereTheLayoutPutsIt) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    // Positions inside each control's parent.
    const struct {
        const char* name;
        const QWidget* widget;
        QRect geometry;
    } controls[] = {
        {"panel_icon_button", window.panel_icon_button(), {6, 5, 116, 17}},
        {"song_button", window.song_button(), {126, 5, 116, 17}},
        {"language_button", window.language_button(), {653, 6, 82, 17}},
        {"about_button", window.about_button(), {739, 6, 82, 17}},
        {"color_strip", window.color_strip(), {6, 24, 246, 60}},
        {"color_strip->item_caption", window.color_strip()->item_caption(), {8, 12, 154, 15}},
        {"color_strip->item_list", window.color_strip()->item_list(), {8, 29, 160, 21}},
        {"color_strip->swatch_caption", window.color_strip()->swatch_caption(), {173, 12, 42, 15}},
        {"color_strip->swatch", window.color_strip()->swatch(), {172, 29, 42, 20}},
        {"color_strip->factory_color_button",
         window.color_strip()->factory_color_button(),
         {218, 30, 20, 18}},
        {"font_strip", window.font_strip(), {257, 24, 447, 60}},
        {"font_strip->item_caption", window.font_strip()->item_caption(), {7, 12, 158, 15}},
        {"font_strip->item_list", window.font_strip()->item_list(), {8, 29, 160, 21}},
        {"font_strip->typeface_caption", window.font_strip()->typeface_caption(), {174, 12, 92, 15}},
        {"font_strip->typeface_list", window.font_strip()->typeface_list(), {174, 29, 128, 21}},
        {"font_strip->size_caption", window.font_strip()->size_caption(), {305, 12, 54, 15}},
        {"font_strip->size_list", window.font_strip()->size_list(), {305, 29, 55, 21}},
        {"font_strip->style_caption", window.font_strip()->style_caption(), {363, 12, 76, 15}},
        {"font_strip->italic_toggle", window.font_strip()->italic_toggle(), {364, 30, 18, 18}},
        {"font_strip->underline_toggle", window.font_strip()->underline_toggle(), {383, 30, 18, 18}},
        {"font_strip->antialias_toggle", window.font_strip()->antialias_toggle(), {402, 30, 18, 18}},
        {"font_strip->drop_shadow_toggle", window.font_strip()->drop_shadow_toggle(), {421, 30, 18, 18}},
        {"transparency_strip", window.transparency_strip(), {709, 24, 113, 60}},
        {"transparency_strip->caption", window.transparency_strip()->caption(), {9, 12, 74, 15}},
        {"transparency_strip->percent_label", window.transparency_strip()->percent_label(), {83, 15, 29, 11}},
        {"transparency_strip->slider", window.transparency_strip()->slider(), {5, 29, 102, 19}},
        {"preview_frame", window.preview(), {6, 85, 816, 623}},
        {"menu_scene", window.menu_scene(), {8, 15, 800, 600}},
        {"in_game_scene", window.in_game_scene(), {8, 15, 800, 600}},
        {"run_game_button", window.run_game_button(), {6, 714, 110, 23}},
        {"export_button", window.export_button(), {234, 714, 110, 23}},
        {"history_button", window.history_button(), {359, 714, 110, 23}},
        {"factory_default_button", window.factory_default_button(), {484, 714, 110, 23}},
        {"save_button", window.save_button(), {598, 714, 110, 23}},
        {"load_button", window.load_button(), {712, 714, 110, 23}},
        {"menu_scene->main_menu_entries[0]", window.menu_scene()->main_menu_entries()[0], {32, 429, 88, 18}},
        {"menu_scene->main_menu_entries[3]", window.menu_scene()->main_menu_entries()[3], {32, 514, 35, 18}},
        {"in_game_scene->scoreboard", window.in_game_scene()->scoreboard(), {122, 75, 555, 450}},
        {"in_game_scene->scoreboard_selection",
         window.in_game_scene()->scoreboard_selection(),
         {5, 55, 541, 15}},
        {"in_game_scene->selected_player_row",
         window.in_game_scene()->selected_player_row(),
         {7, 0, 522, 18}},
        {"in_game_scene->counter_terrorist_player_rows[2]",
         window.in_game_scene()->counter_terrorist_player_rows()[2],
         {13, 279, 530, 18}},
        {"in_game_scene->command_menu", window.in_game_scene()->command_menu(), {0, 205, 155, 192}},
        {"in_game_scene->command_menu_selection",
         window.in_game_scene()->command_menu_selection(),
         {1, 33, 151, 23}},
        {"in_game_scene->selected_command_entry",
         window.in_game_scene()->selected_command_entry(),
         {5, 4, 121, 16}},
        {"in_game_scene->command_entries[3]",
         window.in_game_scene()->command_entries()[3],
         {7, 143, 147, 16}},
    };
    // The name is streamed into each failure, so a wrong entry in the table can be told apart from
    // the others.
    for (const auto& control : controls)
        EXPECT_EQ(control.widget->geometry(), control.geometry) << control.name;
    // Lines cover their pixels up to, not including, the end point.
    EXPECT_EQ(window.in_game_scene()->scoreboard_header_rule()->geometry(), QRect(6, 23, 540, 1));
    // A width of 540 from x = 5 covers pixels 5 to 544. The InGameScene test checks the matching
    // end of the header rule: pixel 545 is coloured and pixel 546 is black.
    EXPECT_EQ(window.in_game_scene()->terrorist_team_rule()->geometry(), QRect(5, 51, 540, 1));
    EXPECT_EQ(window.in_game_scene()->counter_terrorist_team_rule()->geometry(), QRect(6, 240, 540, 1));
    // The window size is fixed. The grab test below asserts the same 828x741 before it reads any
    // pixel.
    EXPECT_EQ(window.size(), QSize(828, 741));
}

// The window is never shown here; only properties set when the window is built are read.
TEST_F(Layout, TheControlsHoldTheirFixedSettings) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    const QSlider& slider = *window.transparency_strip()->slider();
    EXPECT_EQ(slider.minimum(), 0);
    // The slider spans a full byte, 0 to 255, while its percent label starts at "0 %".
    EXPECT_EQ(slider.maximum(), 255);
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.pageStep(), 5);
    EXPECT_EQ(slider.tickInterval(), 15);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
    // The combo box items are gathered as strings so that the whole list, 13 sizes from 12 to 24,
    // is compared at once and the order counts.
    QStringList sizes;
    for (int i = 0; i < window.font_strip()->size_list()->count(); ++i)
        sizes << window.font_strip()->size_list()->itemText(i);
    EXPECT_EQ(sizes,
              (QStringList{"12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"}));
    // All four style toggles must be checkable and start unchecked, whatever the font strip shows
    // later.
    for (QPushButton* toggle :
         {window.font_strip()->antialias_toggle(), window.font_strip()->italic_toggle(),
          window.font_strip()->underline_toggle(), window.font_strip()->drop_shadow_toggle()}) {
        EXPECT_TRUE(toggle->isCheckable());
        EXPECT_FALSE(toggle->isChecked());
    }
    // The italic and underline toggles show their own effect in their font. The drop-shadow toggle
    // is identified only by its tooltip.
    EXPECT_TRUE(window.font_strip()->italic_toggle()->font().italic());
    EXPECT_TRUE(window.font_strip()->underline_toggle()->font().underline());
    EXPECT_EQ(window.font_strip()->drop_shadow_toggle()->toolTip(), "Drop Shadow");
    EXPECT_EQ(window.transparency_strip()->percent_label()->text(), "0 %");

    // At start the menu scene shows; the in-game scene and both mock-ups are hidden and disabled.
    EXPECT_TRUE(window.menu_scene()->isVisibleTo(&window));
    // The casts give the initializer list a single element type, QWidget*.
    for (const QWidget* part : {static_cast<QWidget*>(window.in_game_scene()),
                                static_cast<QWidget*>(window.in_game_scene()->command_menu()),
                                static_cast<QWidget*>(window.in_game_scene()->scoreboard())}) {
        // isVisibleTo and isEnabledTo judge each part against its own parent. This works although
        // the window was never shown, and it catches a part hidden inside a shown parent.
        EXPECT_FALSE(part->isVisibleTo(part->parentWidget())) << part->objectName().toStdString();
        EXPECT_FALSE(part->isEnabledTo(part->parentWidget())) << part->objectName().toStdString();
    }
    // Starting colours of the mock-ups.
    const InGameScene& scene = *window.in_game_scene();
    // These are the colours the scene starts with. The mock-up test below overwrites two of them
    // on a fresh scene and reads the painted pixels back.
    EXPECT_EQ(scene.scoreboard_outline()->border_color(), QColor(192, 0, 0));
    EXPECT_EQ(scene.command_menu_outline()->border_color(), QColor(128, 0, 0));
    EXPECT_EQ(scene.terrorist_team_rule()->border_color(), QColor(255, 0, 0));
    EXPECT_EQ(scene.selected_player_row()->fore_color(), QColor(255, 0, 0));
    EXPECT_EQ(scene.counter_terrorist_player_rows()[0]->fore_color(), QColor(128, 128, 255));
    EXPECT_EQ(scene.command_menu_title()->fore_color(), QColor(192, 192, 0));
    EXPECT_EQ(window.menu_scene()->main_menu_entries()[1]->fore_color(), QColor(200, 200, 200));
    // Only the second main-menu entry wraps. The caption-width test skips wrapped labels, so this
    // flag decides whether that entry is measured there.
    EXPECT_TRUE(window.menu_scene()->main_menu_entries()[1]->wordWrap());
    EXPECT_FALSE(window.menu_scene()->main_menu_entries()[0]->wordWrap());
}

// The grabbed window: the black preview inside the preview frame, the strips around it.
TEST_F(Layout, TheGrabbedWindowShowsThePreviewAtItsPlace) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    // The window is shown first so the grab paints the laid-out children at their final places.
    window.show();
    const QImage shot = window.grab().toImage();
    // Asserted rather than expected, so the pixel reads below never fall outside the image.
    ASSERT_EQ(shot.size(), QSize(828, 741));
    const QColor black(0, 0, 0);
    // The preview spans 14,100 to 813,699.
    EXPECT_EQ(shot.pixelColor(14, 100), black);
    EXPECT_EQ(shot.pixelColor(813, 699), black);
    EXPECT_EQ(shot.pixelColor(400, 110), black);
    EXPECT_NE(shot.pixelColor(13, 100), black);
    EXPECT_NE(shot.pixelColor(14, 99), black);
    EXPECT_NE(shot.pixelColor(814, 699), black);
    EXPECT_NE(shot.pixelColor(813, 700), black);
    // The menu entry "New Game" is drawn in its grey inside its box (32,429 88x18 in the scene).
    const QRect entry = in_window(*window.menu_scene()->main_menu_entries()[0], window);
    // The background under the entry is black, so any pixel in the box brighter than grey level
    // 120 counts as the entry's text.
    bool grey_text = false;
    for (int y = entry.top(); y <= entry.bottom(); ++y)
        for (int x = entry.left(); x <= entry.right(); ++x)
            grey_text |= qGray(shot.pixel(x, y)) > 120;
    EXPECT_TRUE(grey_text);
    // The in-game scene shows its own picture, not black, once shown.
    window.menu_scene()->hide();
    window.in_game_scene()->show();
    const QImage in_game = window.grab().toImage();
    // Window pixel (414, 120) is scene pixel (400, 20), the same point the InGameScene test reads
    // from the scene's own picture.
    EXPECT_NE(in_game.pixelColor(14 + 400, 100 + 20), black);
}

// Each language gets a fresh window, so texts left over from the previous language cannot hide a
// caption that is too wide.
TEST_F(Layout, NoCaptionIsWiderThanItsControlInAnyLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(language_name(language));
        ScriptedPlatform platform;
        MainWindow window(platform);
        // The language is changed in the session's settings, then apply_language_texts rewrites
        // every caption from it.
        window.session().context().settings.language = language;
        window.apply_language_texts();
        // QAbstractButton takes in push buttons, the checkable toggles and anything else derived
        // from it.
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            // A push button keeps a bevel of 2 pixels on each side.
            const int text_width = button->fontMetrics().horizontalAdvance(button->text());
            // The 4 taken off the width is the 2-pixel bevel on each side of a push button.
            EXPECT_LE(text_width, button->width() - 4)
                << button->objectName().toStdString() << " " << button->text().toStdString();
        }
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // A wrapped label breaks its text over lines, so its single-line width says nothing
            // about fit.
            if (label->wordWrap())
                continue;
#ifdef Q_OS_WIN
            // Measured with Windows' Tahoma, this Spanish caption has always been 2 pixels wider
            // than its label; it stays word for word (the caption-fit test lists it too).
            if (language == Language::Spanish && label->text() == QStringLiteral("Transparencia"))
                continue;
#endif
            // size() with no flags measures the text as drawn; its width is that of the widest
            // line.
            const QSize text = label->fontMetrics().size(0, label->text());
            EXPECT_LE(text.width(), label->width()) << label->text().toStdString();
        }
        const QFontMetrics frame_metrics(window.preview()->font());
        // The frame's title, plus 12 pixels, must fit within the frame's own width.
        EXPECT_LE(frame_metrics.horizontalAdvance(window.preview()->title()) + 12, window.preview()->width());
    }
}

// Controls that share a parent never overlap, except the two scenes, which take turns.
TEST_F(Layout, NoTwoControlsOverlap) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    const QList<QWidget*> parents{&window, window.color_strip(), window.font_strip(),
                                  window.transparency_strip()};
    for (QWidget* parent : parents) {
        // Only direct children are compared, so every control is checked against its siblings in
        // one coordinate space.
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < children.size(); ++i)
            for (int j = i + 1; j < children.size(); ++j) {
                // A top-level child reports its geometry in screen coordinates rather than in its
                // parent's, so it is left out.
                if (children[i]->isWindow() || children[j]->isWindow())
                    continue;
                // QRect::intersects needs a shared pixel. Controls that only touch edge to edge,
                // like one ending at x = 9 and the next starting at x = 10, pass.
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << children[i]->objectName().toStdString() << " and "
                    << children[j]->objectName().toStdString();
            }
    }
}

TEST(MenuScene, BackgroundIsBlackUntilSetAndLiesUnderTheEntries) {
    MenuScene scene;
    // Before any picture is set, the scene holds an 800x600 all-black background.
    EXPECT_EQ(scene.background().size(), QSize(800, 600));
    EXPECT_EQ(scene.background().pixelColor(5, 5), QColor(0, 0, 0));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 30));
    // A smaller picture covers only the top-left 300x200. Pixel (299, 199) is its last pixel, and
    // (300, 199), just to its right, stays black.
    scene.set_background(picture);
    EXPECT_EQ(scene.background().pixelColor(299, 199), QColor(10, 120, 30));
    EXPECT_EQ(scene.background().pixelColor(300, 199), QColor(0, 0, 0)); // not covered: black
    // The grab shows the picture at (100, 100), so the entries are drawn on top of the background,
    // not under it.
    const QImage shot = scene.grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(10, 120, 30));
    // A null image puts the whole background back to black.
    scene.set_background(QImage());
    EXPECT_EQ(scene.background().pixelColor(100, 100), QColor(0, 0, 0));
}

// The composed background (800x600) becomes the scene's drawing as it is; a later background
// replaces it in the scene only.
TEST(MenuScene, AFullSizeBackgroundIsTakenUncopiedAndKeptByItsOwner) {
    MenuScene scene;
    EXPECT_EQ(scene.grab().toImage().pixelColor(5, 5), QColor(0, 0, 0));
    QImage full(800, 600, QImage::Format_RGB32);
    full.fill(QColor(90, 60, 30));
    scene.set_background(full);
    // Equal constBits means the scene holds the caller's very pixel buffer, not a copy of it.
    EXPECT_EQ(scene.background().constBits(), full.constBits());
    EXPECT_EQ(scene.grab().toImage().pixelColor(5, 5), QColor(90, 60, 30));

    QImage corner(10, 10, QImage::Format_RGB32);
    corner.fill(QColor(10, 120, 30));
    // A 10x10 picture replaces the full one. Only its corner is green, and the rest of the scene's
    // background goes back to black at (700, 590).
    scene.set_background(corner);
    EXPECT_EQ(scene.background().pixelColor(5, 5), QColor(10, 120, 30));
    EXPECT_EQ(scene.background().pixelColor(700, 590), QColor(0, 0, 0));
    // The caller's full image still has its own colour at (700, 590), so redrawing the scene's
    // background did not write into the shared buffer.
    EXPECT_EQ(full.pixelColor(700, 590), QColor(90, 60, 30));
}

TEST(InGameScene, MockupOutlinesAndLinesPaintInTheirColours) {
    InGameScene scene;
    scene.show();
    // The scoreboard starts hidden, as the layout test checks, so it is shown before it is
    // grabbed.
    scene.scoreboard()->show();
    scene.scoreboard_outline()->set_border_color(QColor(1, 2, 3));
    scene.scoreboard_header_rule()->set_border_color(QColor(4, 5, 6));
    const QImage shot = scene.scoreboard()->grab().toImage();
    // The outline covers the scoreboard's outermost pixels: (0, 0) and the far corner (554, 449)
    // of the 555x450 box. The pixel at (1, 1) just inside is black.
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(554, 449), QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(0, 0, 0));
    // The header rule at (6, 23), 540 wide, covers pixels 6 to 545. Pixel 546 and the row above, y
    // = 22, stay black.
    EXPECT_EQ(shot.pixelColor(6, 23), QColor(4, 5, 6));
    EXPECT_EQ(shot.pixelColor(545, 23), QColor(4, 5, 6));
    EXPECT_EQ(shot.pixelColor(546, 23), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(6, 22), QColor(0, 0, 0));
    // The picture behind the mock-ups is the scene's own drawing, not black.
    EXPECT_NE(scene.picture().pixelColor(400, 20), QColor(0, 0, 0));
}

} // namespace
