// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/preview_pane.h"

#include "controls/preview_button.h"
#include "controls/preview_check_box.h"
#include "controls/preview_combo_box.h"
#include "controls/preview_divider.h"
#include "controls/preview_frame.h"
#include "controls/preview_label.h"
#include "controls/preview_list_box.h"
#include "controls/preview_panel.h"
#include "controls/preview_progress_bar.h"
#include "controls/preview_radio_button.h"
#include "controls/preview_scroll_bar.h"
#include "controls/preview_slider.h"
#include "controls/preview_text_box.h"
#include "editor/editing_strips.h"
#include "editor/frame_box.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/panel_icon_dialog.h"
#include "editor/plain_label.h"
#include "editor_fixture.h"

#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The flag given to the model's find and the session's list-index lookups picks the Tracker or the
// Client item of a name; ListBG, for one, sits in both with different slots, as a test below
// asserts.
constexpr bool kTracker = true;
constexpr bool kClient = false;

// The main window, started on a throw-away game and shown; the mouse is driven through the
// window itself, so every press and move reaches whichever element lies under the point.
struct PickingTest : ::testing::Test {
    // Members are set in declaration order: session, menu and scene are all read through editor
    // and window, so those two must stay declared first.
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    SchemeSession& session = editor.session();
    MenuScene& menu = *window.menu_scene();
    InGameScene& scene = *window.in_game_scene();

    // QTest events go to the window's handle, so the point is mapped from the element's
    // coordinates into the window's.
    QPoint in_window(const QWidget* element, QPoint at) const { return element->mapTo(&window, at); }
    // A full click at one point, press then release; the tests vary the button to show that picks
    // do not depend on the left one.
    void press(const QWidget* element, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(window.windowHandle(), button, {}, in_window(element, at));
        QTest::mouseRelease(window.windowHandle(), button, {}, in_window(element, at));
    }
    // A move with no button held, which is what drives the hover looks tested at the end of the
    // file.
    void move(const QWidget* element, QPoint at) {
        QTest::mouseMove(window.windowHandle(), in_window(element, at));
    }

    // The label the colour strip lists for an item; tests compare it with the strip's current text
    // to learn which item is chosen.
    QString color_label(const char* name, bool in_tracker) const {
        return session.model()
            .color_items[session.model().color_items.find(QString::fromLatin1(name), in_tracker)]
            .label;
    }
    QString font_label(const char* name) const {
        return session.model()
            .font_items[session.model().font_items.find(QString::fromLatin1(name), kTracker)]
            .label;
    }
    // Chooses through the window as a user would, by the item's index in the session's list; an
    // ASSERT in a helper ends only the helper, so the calling test goes on even if the choice
    // fails.
    void choose_color(const char* name, bool in_tracker) {
        window.select_color_item(session.color_list_index(QString::fromLatin1(name), in_tracker));
        ASSERT_EQ(window.color_strip()->item_list()->currentText(), color_label(name, in_tracker));
    }
    void choose_font(const char* name) {
        window.select_font_item(session.font_list_index(QString::fromLatin1(name), kTracker));
        ASSERT_EQ(window.font_strip()->item_list()->currentText(), font_label(name));
    }
    QString chosen_color() const { return window.color_strip()->item_list()->currentText(); }
    QString chosen_font() const { return window.font_strip()->item_list()->currentText(); }
    // isVisibleTo the parent is true when the part would show whenever its parent does, so it
    // tests the part's own hidden state rather than the window's.
    bool shown(const QWidget* part) const { return part->isVisibleTo(part->parentWidget()); }

    // In the control's own coordinates, ready for press and move, which map them into the window.
    static QPoint center_of(const PreviewControl* control, int element) {
        return control->element_rect(element).center();
    }
};

// ---- picks in the menu scene ----------------------------------------------------------------------

TEST_F(PickingTest, EveryMenuElementSelectsItsColourAndFontWithAnyButton) {
    // A body point of the slider: on none of its track, thumb and end labels.
    const auto slider_body = [this] {
        // Scans row by row from the top-left and returns the first point outside the track, the
        // thumb and both end labels, or (-1, -1) when every point is taken, which the ASSERT below
        // stops on.
        const PreviewSlider& slider = *menu.slider();
        for (int y = 0; y < slider.height(); ++y)
            for (int x = 0; x < slider.width(); ++x) {
                bool free = true;
                for (int element : {PreviewSlider::TrackElement, PreviewSlider::ThumbElement,
                                    PreviewSlider::MinLabelElement, PreviewSlider::MaxLabelElement})
                    free = free && !slider.element_rect(element).contains(x, y);
                if (free)
                    return QPoint(x, y);
            }
        return QPoint(-1, -1);
    }();
    ASSERT_GE(slider_body.x(), 0);

    // Each row names an element, a point in its coordinates, a button, and the Tracker colour and
    // font items a press there must choose; all but the list, the slider and the main-menu entries
    // expect Default.
    const struct {
        const char* what;
        const QWidget* element;
        QPoint at;
        Qt::MouseButton button;
        const char* color;
        const char* font;
    } cases[] = {
        {"panel body", menu.panel(), QPoint(200, 420), Qt::LeftButton, "ControlBG", "Default"},
        {"panel title", menu.panel(), center_of(menu.panel(), PreviewPanel::TitleElement), Qt::RightButton,
         "TitleText", "Default"},
        {"panel close box", menu.panel(), center_of(menu.panel(), PreviewPanel::CloseBoxElement),
         Qt::LeftButton, "ControlBG", "Default"},
        {"frame", menu.frame(), QPoint(300, 160), Qt::MiddleButton, "ControlBG", "Default"},
        {"button", menu.button(), menu.button()->rect().center(), Qt::LeftButton, "ControlBG", "Default"},
        {"check box", menu.check_box(), center_of(menu.check_box(), PreviewCheckBox::CaptionElementId),
         Qt::RightButton, "ControlText", "Default"},
        {"radio button", menu.radio_button(),
         center_of(menu.radio_button(), PreviewRadioButton::CaptionElementId), Qt::RightButton, "BaseText",
         "Default"},
        {"label 1", menu.text_box_caption(),
         center_of(menu.text_box_caption(), PreviewLabel::CaptionElementId), Qt::LeftButton, "BaseText",
         "Default"},
        {"label 2", menu.combo_box_caption(),
         center_of(menu.combo_box_caption(), PreviewLabel::CaptionElementId), Qt::LeftButton, "BaseText",
         "Default"},
        {"label 3", menu.progress_bar_caption(),
         center_of(menu.progress_bar_caption(), PreviewLabel::CaptionElementId), Qt::LeftButton, "BaseText",
         "Default"},
        {"label 4", menu.slider_caption(), center_of(menu.slider_caption(), PreviewLabel::CaptionElementId),
         Qt::LeftButton, "BaseText", "Default"},
        {"label 5", menu.list_caption(), center_of(menu.list_caption(), PreviewLabel::CaptionElementId),
         Qt::MiddleButton, "BaseText", "Default"},
        {"text box", menu.text_box(), menu.text_box()->rect().center(), Qt::LeftButton, "WindowBG",
         "Default"},
        {"drop-down box", menu.combo_box(), center_of(menu.combo_box(), PreviewComboBox::ArrowElement),
         Qt::LeftButton, "WindowBG", "Default"},
        {"progress bar", menu.progress_bar(), menu.progress_bar()->rect().center(), Qt::RightButton,
         "WindowBG", "Default"},
        {"divider line", menu.divider(), QPoint(300, 1), Qt::LeftButton, "BorderBright", "Default"},
        {"list", menu.list_box(), QPoint(40, 20), Qt::RightButton, "ListBG", "DefaultSmall"},
        {"slider body", menu.slider(), slider_body, Qt::LeftButton, "SliderTickColor", "DefaultVerySmall"},
        {"slider track", menu.slider(), center_of(menu.slider(), PreviewSlider::TrackElement), Qt::LeftButton,
         "SliderTrackColor", "DefaultVerySmall"},
        {"slider maximum", menu.slider(), center_of(menu.slider(), PreviewSlider::MaxLabelElement),
         Qt::MiddleButton, "SliderTickColor", "DefaultVerySmall"},
        {"New Game", menu.main_menu_entries()[0], QPoint(5, 5), Qt::LeftButton, "MenuColor", "MenuLarge"},
        {"Find Servers", menu.main_menu_entries()[1], QPoint(5, 5), Qt::LeftButton, "MenuColor", "MenuLarge"},
        {"Options", menu.main_menu_entries()[2], QPoint(5, 5), Qt::RightButton, "MenuColor", "MenuLarge"},
        {"Quit", menu.main_menu_entries()[3], QPoint(5, 5), Qt::LeftButton, "MenuColor", "MenuLarge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Start from other items, with the menu scene shown.
        choose_color(qstrcmp(c.color, "BaseText") == 0 ? "TitleText" : "BaseText", kTracker);
        choose_font(qstrcmp(c.font, "MenuLarge") == 0 ? "Default" : "MenuLarge");
        ASSERT_TRUE(shown(&menu));

        press(c.element, c.at, c.button);
        EXPECT_EQ(chosen_color(), color_label(c.color, kTracker));
        EXPECT_EQ(chosen_font(), font_label(c.font));
        // A pick in the menu scene keeps that scene in view and the in-game scene hidden.
        EXPECT_TRUE(shown(&menu));
        EXPECT_FALSE(shown(&scene));
    }
}

// Pressing the list must choose the Tracker ListBG, not the Client one, and turn on the
// transparency slider that BaseText left off.
TEST_F(PickingTest, PressingTheListSelectsTrackerListBgWithTheSliderUsable) {
    choose_color("BaseText", kTracker); // not alpha-editable: the slider is off
    ASSERT_FALSE(window.transparency_strip()->slider()->isEnabled());
    const int list_bg = session.model().color_items.find(QStringLiteral("ListBG"), kTracker);
    // The two ListBG slots must differ, or the label check below could not tell Tracker from
    // Client.
    ASSERT_NE(list_bg, session.model().color_items.find(QStringLiteral("ListBG"), kClient));

    press(menu.list_box(), QPoint(40, 20));

    EXPECT_EQ(chosen_color(), session.model().color_items[list_bg].label);
    EXPECT_EQ(chosen_font(), font_label("DefaultSmall"));
    EXPECT_TRUE(window.transparency_strip()->slider()->isEnabled());
    // The slider shows the inverse of alpha: an alpha of 200 puts it at 55, and 255 puts it at 0.
    EXPECT_EQ(window.transparency_strip()->slider()->value(),
              255 - session.model().color_items[list_bg].alpha);
    // The strip carries no tooltip once the slider is usable.
    EXPECT_EQ(window.transparency_strip()->toolTip(), QString());
}

TEST_F(PickingTest, ThePanelIconOpensTheIconDialogAsTheButtonDoes) {
    const QString folder = editor.game.game_folder() + QStringLiteral("/platform/resource/");
    const QPoint icon = center_of(menu.panel(), PreviewPanel::IconElement);

    // Without the game's icon file: the button's message, no dialog and no item picked.
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("icon_steam.tga")));
    choose_color("BaseText", kTracker);
    press(menu.panel(), icon, Qt::RightButton);
    // The message names the missing file and quotes the folder with the platform's own separators.
    EXPECT_EQ(editor.platform.message_texts(),
              QStringList{QStringLiteral("Cant find file icon_steam.tga should be in \"%1\"")
                              .arg(QDir::toNativeSeparators(folder))});
    // No dialog exists and the colour strip keeps BaseText: a press on the icon chooses no item.
    EXPECT_EQ(window.panel_icon_dialog(), nullptr);
    EXPECT_EQ(chosen_color(), color_label("BaseText", kTracker));

    // Load writes the default icon again; the press opens the dialog, which holds the window.
    session.load_scheme();
    choose_color("BaseText", kTracker);
    // Left button this time; together with the right press above, either button reaches the icon.
    press(menu.panel(), icon);
    ASSERT_NE(window.panel_icon_dialog(), nullptr);
    EXPECT_TRUE(window.panel_icon_dialog()->isVisible());
    // The open dialog disables the main window, and the colour strip again keeps BaseText.
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(chosen_color(), color_label("BaseText", kTracker));

    // The panel never saw that press's release; once the dialog is closed, a press on its body is
    // a press on the body.
    window.panel_icon_dialog()->cancel_button()->click();
    // Cancel gives the window back; the dialog object remains, hidden, as the next lines still
    // reach it.
    ASSERT_TRUE(window.isEnabled());
    // The panel got the icon press without its release; this press on the body must still count as
    // a fresh pick and choose ControlBG.
    press(menu.panel(), QPoint(200, 420));
    EXPECT_FALSE(window.panel_icon_dialog()->isVisible());
    EXPECT_EQ(chosen_color(), color_label("ControlBG", kTracker));
}

TEST_F(PickingTest, AnElementWhoseItemIsMissingSelectsTheFirstEntry) {
    // The list's items are no longer listed (as when a full table left them out).
    QStringList color_labels = session.color_labels();
    color_labels.removeAll(color_label("ListBG", kTracker));
    session.set_color_labels(color_labels);
    QStringList font_labels = session.font_labels();
    font_labels.removeAll(font_label("DefaultSmall"));
    session.set_font_labels(font_labels);
    window.color_list_filled();
    window.font_list_filled();
    // Items away from the first entry are chosen so a fall back to index 0 is visible; the ASSERTs
    // check they are not already there.
    choose_color("TitleText", kTracker);
    choose_font("MenuLarge");
    ASSERT_NE(window.color_strip()->item_list()->currentIndex(), 0);
    ASSERT_NE(window.font_strip()->item_list()->currentIndex(), 0);
    ASSERT_TRUE(shown(&menu));

    // With its items unlisted, the list's press lands on each strip's first entry rather than
    // leaving no selection.
    press(menu.list_box(), QPoint(40, 20));

    EXPECT_EQ(window.color_strip()->item_list()->currentIndex(), 0);
    EXPECT_EQ(window.font_strip()->item_list()->currentIndex(), 0);
    EXPECT_EQ(chosen_color(), session.color_labels().first());
}

// ---- picks in the in-game scene -------------------------------------------------------------------

TEST_F(PickingTest, EveryInGameElementSelectsItsClientColour) {
    // Each row: an in-game element, a point in its coordinates and the Client colour item a press
    // there must choose.
    const struct {
        const QWidget* element;
        QPoint at;
        const char* color;
    } cases[] = {
        // The command menu lies over the scoreboard's left edge: the scoreboard is pressed right
        // of it.
        {scene.command_menu(), QPoint(145, 100), "Menu/BgColor"},
        {scene.command_menu_selection(), QPoint(140, 10), "SelectionBG"},
        {scene.selected_command_entry(), QPoint(5, 5), "BrightBaseText"},
        {scene.command_menu_title(), QPoint(5, 5), "DimBaseText"},
        {scene.command_entries()[0], QPoint(5, 5), "DimBaseText"},
        {scene.command_entries()[1], QPoint(5, 5), "DimBaseText"},
        {scene.command_entries()[2], QPoint(5, 5), "DimBaseText"},
        {scene.command_entries()[3], QPoint(5, 5), "DimBaseText"},
        {scene.command_entries()[4], QPoint(5, 5), "DimBaseText"},
        {scene.scoreboard(), QPoint(300, 150), "ListBG"},
        {scene.scoreboard_selection(), QPoint(535, 5), "SelectionBG2"},
        {scene.selected_player_row(), QPoint(5, 5), "SelectionBG2"},
        {scene.terrorist_team_row(), QPoint(200, 5), "ListBG"},
        {scene.counter_terrorist_team_row(), QPoint(200, 5), "ListBG"},
        {scene.terrorist_player_rows()[0], QPoint(200, 5), "ListBG"},
        {scene.terrorist_player_rows()[1], QPoint(200, 5), "ListBG"},
        {scene.counter_terrorist_player_rows()[0], QPoint(200, 5), "ListBG"},
        {scene.counter_terrorist_player_rows()[1], QPoint(200, 5), "ListBG"},
        {scene.counter_terrorist_player_rows()[2], QPoint(200, 5), "ListBG"},
        {scene.scoreboard_title(), QPoint(5, 5), "BrightControlText"},
        {scene.scoreboard_column_header(), QPoint(5, 5), "BrightControlText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element->objectName().toStdString());
        // Each pass starts from MenuLarge and the Client BorderBright, so the font check below
        // sees whether the press touched the font strip.
        choose_font("MenuLarge");
        choose_color("BorderBright", kClient); // both mock-ups shown
        ASSERT_TRUE(shown(&scene) && shown(scene.command_menu()) && shown(scene.scoreboard()));

        // Rows expecting DimBaseText use the right button and all others the left, so both buttons
        // are exercised.
        press(c.element, c.at, c.color[0] == 'D' ? Qt::RightButton : Qt::LeftButton);
        EXPECT_EQ(chosen_color(), color_label(c.color, kClient));
        // The in-game scene stays in view and the menu scene hidden after every in-game pick.
        EXPECT_TRUE(shown(&scene));
        EXPECT_FALSE(shown(&menu));
        EXPECT_EQ(chosen_font(), font_label("MenuLarge")); // the font strip stays as it was
    }
}

TEST_F(PickingTest, TheScoreboardsHighlightedRowShowsOnlyTheScoreboard) {
    choose_color("BorderBright", kClient);
    // Both mock-ups were shown by BorderBright; after this press only the scoreboard stays.
    press(scene.selected_player_row(), QPoint(100, 5));
    EXPECT_EQ(chosen_color(), color_label("SelectionBG2", kClient));
    EXPECT_TRUE(shown(&scene));
    EXPECT_TRUE(shown(scene.scoreboard()));
    EXPECT_FALSE(shown(scene.command_menu()));
}

TEST_F(PickingTest, ExitShowsOnlyTheCommandMenu) {
    choose_color("BorderBright", kClient);
    // Guards the index: the fifth command entry must be EXIT for the press to mean what the test
    // name says.
    ASSERT_EQ(scene.command_entries()[4]->text(), "EXIT");
    press(scene.command_entries()[4], QPoint(10, 8));
    EXPECT_EQ(chosen_color(), color_label("DimBaseText", kClient));
    EXPECT_TRUE(shown(scene.command_menu()));
    EXPECT_FALSE(shown(scene.scoreboard()));
}

TEST_F(PickingTest, HiddenMockupsTakeNoPress) {
    choose_color("SelectionBG", kClient); // command menu only
    ASSERT_FALSE(shown(scene.scoreboard()));
    // Where the hidden scoreboard's highlighted row would be.
    press(scene.selected_player_row(), QPoint(100, 5));
    // The colour is still SelectionBG: the hidden row took no pick.
    EXPECT_EQ(chosen_color(), color_label("SelectionBG", kClient));
}

// ---- hover ----------------------------------------------------------------------------------------

struct HoverTest : PickingTest {
    // Two colours that differ in every channel, so the counts below never mistake one entry look
    // for the other.
    const QColor normal{10, 20, 30};
    const QColor armed{200, 100, 50};

    // BaseText is chosen first, leaving the menu scene in view; only red, green and blue are
    // written, so each item's alpha stays as loaded.
    void SetUp() override {
        choose_color("BaseText", kTracker);
        // The main-menu colours come from the scheme, as the preview paints them.
        SchemeModel& model = window.session().model();
        for (const auto& [name, color] :
             {std::pair{"MenuColor", normal}, std::pair{"ArmedMenuColor", armed}}) {
            ColorItem& item = model.color_items[model.color_items.find(name, kTracker)];
            item.red = int16_t(color.red());
            item.green = int16_t(color.green());
            item.blue = int16_t(color.blue());
        }
        window.repaint_preview_colors();
        // The preview must hold the normal colour before reset_menu_entries runs.
        ASSERT_EQ(window.preview()->menu_entry_color(), from_qcolor(normal));
        window.preview()->reset_menu_entries();
        // Distinct normal and over looks for the three controls that keep a hover look.
        menu.combo_box()->set_arrow_color(0x00FF00);
        menu.combo_box()->set_arrow_hover_color(0x0000FF);
        menu.list_box()->set_arrow_color(0x00FF00);
        menu.list_box()->set_arrow_hover_color(0x0000FF);
        menu.check_box()->set_checked(false);
    }
    // Counts entries by exact colour; with the two colours distinct, one entry never counts in
    // both.
    int armed_entries() const {
        int count = 0;
        for (const PlainLabel* entry : menu.main_menu_entries())
            count += entry->fore_color() == armed ? 1 : 0;
        return count;
    }
    int normal_entries() const {
        int count = 0;
        for (const PlainLabel* entry : menu.main_menu_entries())
            count += entry->fore_color() == normal ? 1 : 0;
        return count;
    }
    // Puts the three hover looks on directly, not by moving the mouse, so each case starts with
    // all three over.
    void put_controls_over() {
        menu.check_box()->show_hover();
        menu.combo_box()->show_hover();
        menu.list_box()->scroll_bar()->show_hover();
    }
    // A control is over when its shown colour equals its hover colour; the list is read through
    // its scroll bar's up glyph.
    bool check_over() const { return menu.check_box()->caption_color() == menu.check_box()->hover_color(); }
    bool combo_over() const {
        return menu.combo_box()->shown_arrow_color() == menu.combo_box()->arrow_hover_color();
    }
    bool list_over() const {
        return menu.list_box()->scroll_bar()->up_glyph_color() == menu.list_box()->arrow_hover_color();
    }
};

TEST_F(HoverTest, MovingFromNewGameToQuitLeavesOneArmedEntryAndTheBackgroundNone) {
    // Hovering one entry arms it; moving to another leaves exactly one armed, and the bare
    // background returns all four to normal.
    move(menu.main_menu_entries()[0], QPoint(5, 5));
    EXPECT_EQ(menu.main_menu_entries()[0]->fore_color(), armed);
    EXPECT_EQ(armed_entries(), 1);

    move(menu.main_menu_entries()[3], QPoint(5, 5));
    EXPECT_EQ(menu.main_menu_entries()[3]->fore_color(), armed);
    EXPECT_EQ(armed_entries(), 1);
    EXPECT_EQ(normal_entries(), 3);

    move(&menu, QPoint(400, 560)); // bare background
    EXPECT_EQ(normal_entries(), 4);
}

TEST_F(HoverTest, LeavingTheHoveredControls) {
    enum Look { Over, Normal };
    // menu_reset says whether the armed entry goes back to normal (four normal entries) or stays
    // armed (three); check, combo and list give the look each control must keep after the move.
    const struct {
        const char* what;
        const QWidget* element;
        QPoint at;
        bool menu_reset;
        Look check, combo, list;
    } cases[] = {
        {"bare background", &menu, QPoint(400, 560), true, Normal, Normal, Normal},
        {"panel body", menu.panel(), QPoint(200, 420), true, Normal, Normal, Normal},
        {"frame", menu.frame(), QPoint(300, 160), true, Normal, Normal, Normal},
        {"main window", &window, QPoint(490, 12), false, Normal, Normal, Normal},
        {"preview frame", window.preview(), QPoint(400, 5), false, Normal, Normal, Normal},
        {"label", menu.progress_bar_caption(),
         center_of(menu.progress_bar_caption(), PreviewLabel::CaptionElementId), false, Normal, Normal,
         Normal},
        {"text box", menu.text_box(), QPoint(20, 10), false, Normal, Normal, Normal},
        {"radio button", menu.radio_button(),
         center_of(menu.radio_button(), PreviewRadioButton::CaptionElementId), false, Normal, Normal, Normal},
        {"check box", menu.check_box(), center_of(menu.check_box(), PreviewCheckBox::CaptionElementId), false,
         Over, Normal, Over},
        {"button", menu.button(), center_of(menu.button(), PreviewButton::CaptionElementId), false, Normal,
         Normal, Over},
        {"drop-down box", menu.combo_box(), center_of(menu.combo_box(), PreviewComboBox::TextElement), false,
         Normal, Over, Normal},
        {"divider line", menu.divider(), QPoint(300, 1), false, Over, Over, Over},
        {"progress bar", menu.progress_bar(), QPoint(100, 10), false, Over, Over, Over},
        {"slider", menu.slider(), center_of(menu.slider(), PreviewSlider::TrackElement), false, Over, Over,
         Over},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with Find Servers armed and all three controls over, so its result
        // depends only on the one move.
        move(menu.main_menu_entries()[1], QPoint(5, 5));
        ASSERT_EQ(armed_entries(), 1);
        put_controls_over();
        ASSERT_TRUE(check_over() && combo_over() && list_over());

        // By the table, only the bare background, panel body and frame reset the entries; the
        // divider, progress bar and slider keep all three controls over, the check box keeps its
        // own and the list's look, the button the list's, and the drop-down its own.
        move(c.element, c.at);
        EXPECT_EQ(normal_entries(), c.menu_reset ? 4 : 3);
        EXPECT_EQ(check_over(), c.check == Over);
        EXPECT_EQ(combo_over(), c.combo == Over);
        EXPECT_EQ(list_over(), c.list == Over);
    }
}

} // namespace
