// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/color_strip_controller.h"
#include "support/event_wait.h"

#include "editor/color_picker.h"
#include "editor/editing_strips.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor_fixture.h"
#include "scheme/scheme_text.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// ---- rules without widgets ------------------------------------------------------------------------

TEST(ColorStripRules, TransparencyShowsTheWholePercent) {
    // The cases show the percent of value/255 with its fraction dropped, not rounded: 2 gives 0.78
    // and shows "0 %", 3 gives 1.18 and shows "1 %", and 254 gives 99.6 and shows "99 %".
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0 %"},    {2, "0 %"},    {3, "1 %"},    {102, "40 %"},
                 {128, "50 %"}, {254, "99 %"}, {255, "100 %"}};
    // The value goes into the failure message so a failing case can be found in the table.
    for (const auto& c : cases)
        EXPECT_EQ(transparency_text(c.value), c.text) << c.value;
}

TEST(ColorStripRules, PaletteTextRoundTripsAndLimitsEveryChannel) {
    // A packed colour holds red in its lowest byte, green times 256 and blue times 65536, so 255 +
    // 128 * 256 is the channels 255/128/0, written with slashes and no spaces.
    EXPECT_EQ(palette_text(255 + 128 * 256), "255/128/0");
    // Each text is split at the slashes; every part is read by its leading number, rounded and
    // held to 0..255. For " 12.5 / 13.5/x", 12.5 rounds to 12 and 13.5 to 14 (both to the even
    // neighbour), and "x" reads 0. "1e9" reads only its leading 1, while 70000 and -70000 are held
    // to 255 and 0.
    const struct {
        const char* text;
        Rgb expected;
    } cases[] = {
        {"255/128/0", {255, 128, 0}},
        {" 12.5 / 13.5/x", {12, 14, 0}},   // halves to the even neighbour; no number reads 0
        {"300/-4/7", {255, 0, 7}},         // never outside 0..255
        {"9", {9, 0, 0}},                  // missing parts read 0
        {"1e9/70000/-70000", {1, 255, 0}}, // a leading number has no exponent
    };
    for (const auto& c : cases) {
        // The Latin-1 conversion keeps every byte of the ASCII case texts as it is.
        const Rgb rgb = channels_from_palette_text(QString::fromLatin1(c.text));
        EXPECT_EQ(rgb, c.expected) << c.text;
    }
}

// ---- the strips in the main window -----------------------------------------------------------------

struct ColorStripTest : ::testing::Test {
    // Members are initialised in the order they are declared, so the editor must stay first: every
    // reference below is bound through it.
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    SchemeSession& session = editor.session();
    ColorStrip& colors = *window.color_strip();
    TransparencyStrip& transparency = *window.transparency_strip();

    // The slot is the item's index in the model's colour table, found by name within one file. A
    // Client and a Tracker item may share a name, as BorderBright does.
    int slot_of(const char* name, bool in_tracker) {
        return session.model().color_items.find(name, in_tracker);
    }
    // The reference points into the session's current model, so the test sees edits made after it
    // was taken.
    const ColorItem& item(const char* name, bool in_tracker) {
        return session.model().color_items[slot_of(name, in_tracker)];
    }
    // Selects the item through the main window by its position in the session's list, then checks
    // that the strip's list shows the item's label. A failed ASSERT here ends only this helper,
    // not the test that called it.
    void choose(const char* name, bool in_tracker) {
        window.select_color_item(session.color_list_index(QString::fromLatin1(name), in_tracker));
        ASSERT_EQ(colors.item_list()->currentText(), item(name, in_tracker).label);
    }
    // The item's line in its working list.
    QString line(const char* name, bool in_tracker) {
        // The prefix ends with the opening quote of the value, so "SelectionBG" does not match the
        // line of "SelectionBG2". A missing line gives an empty string.
        const LineList& list = in_tracker ? session.model().tracker_lines : session.model().client_lines;
        const int at = find_line_with_prefix(list, QStringLiteral("\"%1\" \"").arg(QLatin1String(name)));
        return at < 0 ? QString() : list.lines.at(at);
    }
    // setValue alone only shows the value. The release that follows is what makes the strip write
    // it, as a drag ends. The release carries Qt::NoButton as the buttons still held.
    void release_slider_at(int value) {
        transparency.slider()->setValue(value);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 9),
                            transparency.slider()->mapToGlobal(QPointF(50, 9)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(transparency.slider(), &release);
    }
    // A press and a release at the same point make a click. Both are sent straight to the swatch
    // with their global position.
    void click_swatch() {
        const QPointF at(10, 10);
        const QPointF global = colors.swatch()->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(colors.swatch(), &press);
        QCoreApplication::sendEvent(colors.swatch(), &release);
    }
    // Checks visibility and enabled state against the parent, so a scene counts as shown even
    // while the window itself is not on the screen.
    static bool shown(const QWidget& w) {
        return w.isVisibleTo(w.parentWidget()) && w.isEnabledTo(w.parentWidget());
    }
};

// Only a visible palette that is waiting for an answer counts. Without one this returns nullptr,
// which the tests use to see that the palette has closed.
ColorPicker* open_palette() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picker = qobject_cast<ColorPicker*>(widget);
            picker && picker->isVisible() && picker->waiting())
            return picker;
    return nullptr;
}

TEST_F(ColorStripTest, TheFilledListShowsItsFirstItem) {
    EXPECT_EQ(colors.item_list()->currentIndex(), 0);
    EXPECT_EQ(colors.item_list()->currentText(), "Base Text");
    // The swatch shows the colour of the first item, Base Text.
    EXPECT_EQ(colors.swatch()->back_color(), QColor(216, 222, 211));
    EXPECT_FALSE(transparency.slider()->isEnabled());
    EXPECT_EQ(transparency.toolTip(), "Cant Edit Transparency For This Item.");
    EXPECT_TRUE(shown(*window.menu_scene()));
}

TEST_F(ColorStripTest, ChoosingAnItemShowsItsColourTransparencyAndScene) {
    // The slider holds 255 - alpha, and the percent is slider/255 with the fraction dropped. Alpha
    // 100 gives slider 155 and 60.8 %, shown "60 %"; alpha 227 gives 28 and 10.98 %, shown "10 %".
    // An item that cannot be edited still shows its percent, as Client BorderBright shows "49 %",
    // but its controls are disabled.
    const struct {
        const char* name;
        bool in_tracker;
        bool editable;
        const char* percent;
        bool command_menu, scoreboard; // in-game scene only
    } cases[] = {
        {"BaseText", true, false, "0 %", false, false},     {"ControlBG", true, true, "0 %", false, false},
        {"SelectionBG", false, true, "60 %", true, false},  // alpha 100: slider 155
        {"SelectionBG2", false, true, "93 %", false, true}, // alpha 16: slider 239
        {"BorderBright", false, false, "49 %", true, true}, // alpha 128: slider 127
        {"Menu/BgColor", false, true, "10 %", true, false}, // alpha 227: slider 28
        {"ListBG", false, true, "41 %", false, true},       // alpha 150: slider 105
        {"BorderBright", true, false, "0 %", false, false}, // the Tracker item of the same name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.in_tracker ? " (Tracker)" : " (Client)"));
        choose(c.name, c.in_tracker);
        const ColorItem& chosen = item(c.name, c.in_tracker);
        EXPECT_EQ(colors.swatch()->back_color(), QColor(chosen.red, chosen.green, chosen.blue));
        // The pixel checks the picture the swatch draws, not only the colour it stores.
        EXPECT_EQ(colors.swatch()->surface().pixelColor(5, 5), QColor(chosen.red, chosen.green, chosen.blue));

        EXPECT_EQ(transparency.slider()->value(), 255 - chosen.alpha);
        EXPECT_EQ(transparency.percent_label()->text(), c.percent);
        for (const QWidget* control :
             {static_cast<QWidget*>(transparency.slider()), static_cast<QWidget*>(transparency.caption()),
              static_cast<QWidget*>(transparency.percent_label())})
            EXPECT_EQ(control->isEnabled(), c.editable) << control->objectName().toStdString();
        EXPECT_EQ(transparency.toolTip(), c.editable ? "" : "Cant Edit Transparency For This Item.");

        // Tracker items show the menu scene and Client items the in-game scene; one is never shown
        // with the other.
        EXPECT_EQ(shown(*window.menu_scene()), c.in_tracker);
        EXPECT_EQ(shown(*window.in_game_scene()), !c.in_tracker);
        // The command menu and scoreboard flags are only checked for Client items, whose scene
        // holds them.
        if (!c.in_tracker) {
            EXPECT_EQ(shown(*window.in_game_scene()->command_menu()), c.command_menu);
            EXPECT_EQ(shown(*window.in_game_scene()->scoreboard()), c.scoreboard);
        }
    }
    // Choosing changes nothing in the scheme.
    EXPECT_FALSE(session.model().modified);
}

TEST_F(ColorStripTest, ThePlayersChoiceInTheListRunsTheSameHandling) {
    // A Client item is chosen first so that the key press has to switch the scene back to the
    // menu.
    choose("BrightControlText", false);
    ASSERT_FALSE(shown(*window.menu_scene()));
    // The list is sorted by label: "Selection Background" (Tracker) follows "Scores Title Text".
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // The key goes to the list as a player's key would. The list then changes its current item
    // itself, and the strip has to react to that change, not to select_color_item.
    QCoreApplication::sendEvent(colors.item_list(), &down);
    EXPECT_EQ(colors.item_list()->currentText(), "Selection Background");
    EXPECT_TRUE(shown(*window.menu_scene()));
    EXPECT_FALSE(shown(*window.in_game_scene()));
    const ColorItem& selection = item("SelectionBG", true);
    EXPECT_EQ(colors.swatch()->back_color(), QColor(selection.red, selection.green, selection.blue));
}

TEST_F(ColorStripTest, TheSliderWritesAKeyMoveAtOnceAndADragOnRelease) {
    choose("ControlBG", true);
    const QString before = line("ControlBG", true);
    // ControlBG starts fully opaque (alpha 255), so the slider starts at 0.
    ASSERT_EQ(before, "\"ControlBG\" \"76 88 68 255\"");

    // A value set by the program is shown, not applied.
    transparency.slider()->setValue(40);
    // 40/255 is 15.7 %, shown "15 %".
    EXPECT_EQ(transparency.percent_label()->text(), "15 %");
    EXPECT_EQ(line("ControlBG", true), before);
    EXPECT_FALSE(session.model().modified);

    // A move with the keyboard is written at once.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    // End moves the slider to its maximum, 255, which writes alpha 255 - 255 = 0.
    QCoreApplication::sendEvent(transparency.slider(), &end);
    EXPECT_EQ(transparency.slider()->value(), 255);
    EXPECT_EQ(transparency.percent_label()->text(), "100 %");
    EXPECT_EQ(line("ControlBG", true), "\"ControlBG\" \"76 88 68 0\"");
    EXPECT_EQ(item("ControlBG", true).alpha, 0);
    EXPECT_TRUE(session.model().modified);

    // Releasing the mouse on the slider writes 255 - value as the alpha.
    release_slider_at(128);
    EXPECT_EQ(transparency.percent_label()->text(), "50 %");
    // The release at 128 writes alpha 255 - 128 = 127. The label shows 128/255 = 50.2 %, as "50
    // %".
    EXPECT_EQ(line("ControlBG", true), "\"ControlBG\" \"76 88 68 127\"");
    EXPECT_EQ(item("ControlBG", true).alpha, 127);
}

TEST_F(ColorStripTest, FactoryColourKeepsTheCurrentTransparency) {
    // Client SelectionBG edited to (1,2,3) at 40 % transparency (alpha 153, slider 102).
    session.set_color_item(slot_of("SelectionBG", false), 1, 2, 3, 153);
    choose("SelectionBG", false);
    ASSERT_EQ(transparency.percent_label()->text(), "40 %");

    colors.factory_color_button()->click();
    // The red, green and blue come from the factory line, but the alpha stays the item's 153 and
    // not the factory's 100.
    EXPECT_EQ(line("SelectionBG", false), "\"SelectionBG\" \"255 176 0 153\""); // factory alpha is 100
    EXPECT_EQ(colors.swatch()->back_color(), QColor(255, 176, 0));
    EXPECT_EQ(transparency.percent_label()->text(), "40 %");
    EXPECT_TRUE(session.model().modified);

    // An item of the other file takes its factory colour from that file's factory lines.
    session.set_color_item(slot_of("BorderBright", true), 9, 9, 9, 255);
    choose("BorderBright", true);
    colors.factory_color_button()->click();
    EXPECT_EQ(line("BorderBright", true), "\"BorderBright\" \"136 145 128 255\"");
}

TEST_F(ColorStripTest, FactoryColourWithoutAFactoryLineChangesNothing) {
    const ColorItem& control_bg = item("ControlBG", true);
    // With the factory lines as they are, a factory colour is found and it holds ControlBG's
    // factory channels.
    const std::optional<ColorItem> intact = factory_color(session, control_bg, factory_tracker_lines());
    ASSERT_TRUE(intact);
    EXPECT_EQ((QList<int>{intact->red, intact->green, intact->blue}), (QList<int>{76, 88, 68}));
    const struct {
        const char* what;
        const char* replacement; // the factory line becomes this
    } cases[] = {{"no factory line", "// gone"},
                 {"a factory line that does not parse", "\"ControlBG\" \"1 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the factory Tracker lines, and only the ControlBG line is
        // replaced in this list.
        LineList factory{SchemeFile::Tracker, factory_tracker_lines()};
        factory.lines[find_line_with_prefix(factory, "\"ControlBG\" ")] = QString::fromLatin1(c.replacement);
        // No factory colour: the strip's button then leaves the item, its line and the modified
        // flag as they are.
        EXPECT_FALSE(factory_color(session, control_bg, factory.lines));
    }
}

TEST_F(ColorStripTest, ThePaletteWritesItsChoiceWithTheSlidersTransparency) {
    // Before each case the slider is set to 128 but not applied, so Ok writes alpha 255 - 128 =
    // 127 with the colour, while Cancel leaves the line at its alpha of 255.
    const struct {
        const char* what;
        std::function<void(ColorPicker&)> act;
        const char* expected_line;
        bool modified;
    } cases[] = {
        {"Ok without moving rewrites the same colour and marks the scheme modified",
         [](ColorPicker& p) { p.findChild<QPushButton*>("ok_button")->click(); },
         "\"ControlBG\" \"76 88 68 127\"", true},
        {"typed channels are taken by their nearest whole number within 0..255",
         [](ColorPicker& p) {
             p.findChild<QLineEdit*>("red_edit")->setText("300");
             // 12.5 rounds to the even 12. 300 and -4 are held to 255 and 0.
             p.findChild<QLineEdit*>("green_edit")->setText("12.5");
             p.findChild<QLineEdit*>("blue_edit")->setText("-4");
             p.findChild<QPushButton*>("ok_button")->click();
         },
         "\"ControlBG\" \"255 12 0 127\"", true},
        {"Cancel writes nothing and leaves the scheme unmodified",
         [](ColorPicker& p) {
             p.findChild<QLineEdit*>("red_edit")->setText("1");
             p.findChild<QPushButton*>("cancel_button")->click();
         },
         "\"ControlBG\" \"76 88 68 255\"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The item and the modified flag are reset on every pass, so no case depends on the one
        // before it.
        session.set_color_item(slot_of("ControlBG", true), 76, 88, 68, 255);
        session.model().modified = false;
        choose("ControlBG", true);
        transparency.slider()->setValue(128); // shown, not yet applied

        QString opened_with;
        bool main_disabled = false;
        // The condition and the action are set up before the swatch is clicked, since they have to
        // act on the palette while it waits. The action records the boxes and whether the main
        // window was disabled at that moment, then answers the palette.
        const auto answer = act_when(
            [&] {
                const ColorPicker* picker = open_palette();
                return picker && picker->waiting();
            },
            [&] {
                ColorPicker* picker = open_palette();
                opened_with = picker->findChild<QLineEdit*>("red_edit")->text() + "/" +
                              picker->findChild<QLineEdit*>("green_edit")->text() + "/" +
                              picker->findChild<QLineEdit*>("blue_edit")->text();
                main_disabled = !window.isEnabled();
                c.act(*picker);
            });
        click_swatch();

        // The boxes are read as the palette opens, so they show the item's colour before any edit.
        EXPECT_EQ(opened_with, "76/88/68"); // the palette opens on the swatch's colour
        EXPECT_TRUE(main_disabled);
        // Once the palette has answered, the main window is enabled again and no waiting palette
        // is left.
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(open_palette(), nullptr);
        EXPECT_EQ(line("ControlBG", true), c.expected_line);
        EXPECT_EQ(session.model().modified, c.modified);
        const ColorItem& edited = item("ControlBG", true);
        // The swatch follows the item after every case, Cancel included.
        EXPECT_EQ(colors.swatch()->back_color(), QColor(edited.red, edited.green, edited.blue));
    }
}

TEST(ColorStripSpanish, TheTransparencyTooltipStaysEnglish) {
    StartedEditor editor(Language::Spanish);
    MainWindow& window = *editor.window;
    SchemeSession& session = editor.session();
    // The item is chosen by its internal name; the list shows its Spanish label.
    window.select_color_item(session.color_list_index("BaseText", true));
    ASSERT_EQ(window.color_strip()->item_list()->currentText(), "Texto Base");
    EXPECT_EQ(window.transparency_strip()->toolTip(), "Cant Edit Transparency For This Item.");
}

} // namespace
