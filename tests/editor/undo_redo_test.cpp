/*
 * Tests of the editor's undo and redo: each edit made through the colour strip, palette,
 * transparency slider, font lists and factory buttons becomes a history step whose Undo tooltip
 * names it, and undoing and redoing must give back exactly the tracker and client lines reached by
 * hand. The UndoTest fixture starts an English editor and drives its widgets with sent mouse and
 * key events. lines() snapshots both line lists so states can be compared, and saved_bytes() runs
 * Save and reads the resource files back. Other tests cover the slider drag, the clean saved step,
 * undoing a load, palette Cancel, shortcuts blocked by a dialog, and the buttons' place and
 * captions in each language.
 */
#include "editor/color_picker.h"
#include "editor/color_strip_controller.h"
#include "editor/editing_strips.h"
#include "editor/about_dialog.h"
#include "editor/font_strip_controller.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "editor_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The palette waiting for the player, if one is.
ColorPicker* open_palette() {
    // The palette is a top-level window, so it is found by scanning every top-level widget. It
    // must be visible and waiting for input; the first such picker is returned.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picker = qobject_cast<ColorPicker*>(widget); picker && picker->isVisible() && picker->waiting())
            return picker;
    return nullptr;
}

// Members are initialised in declaration order, so `editor` must stay first: every reference below
// is bound into the window and session it has just started.
struct UndoTest : ::testing::Test {
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    SchemeSession& session = editor.session();
    ColorStrip& colors = *window.color_strip();
    FontStrip& fonts = *window.font_strip();
    TrackBar& slider = *window.transparency_strip()->slider();

    // The defaulted comparison compares both lists, so a whole scheme state can be checked with
    // one EXPECT_EQ or ASSERT_EQ.
    struct Lines {
        QStringList tracker, client;
        friend bool operator==(const Lines&, const Lines&) = default;
    };
    Lines lines() const {
        return {session.model().tracker_lines.lines, session.model().client_lines.lines};
    }
    // What Save writes for the scheme as it stands, read back from the game.
    std::pair<QByteArray, QByteArray> saved_bytes() {
        // Saving also makes the current step the clean one, so the model reads as unmodified
        // afterwards.
        EXPECT_TRUE(session.save_scheme());
        return {TempGame::read(editor.game.resource_file("TrackerScheme.res")),
                TempGame::read(editor.game.resource_file("ClientScheme.res"))};
    }
    void choose_color_item(const char* name, bool in_tracker) {
        window.select_color_item(session.color_list_index(QString::fromLatin1(name), in_tracker));
    }
    void choose_font_item(const char* name) {
        // The combo shows the item's label, not its name. The window is then told the chosen index
        // explicitly.
        const int slot = session.model().font_items.find(QString::fromLatin1(name), true);
        fonts.item_list()->setCurrentText(session.model().font_items[slot].label);
        window.select_font_item(fonts.item_list()->currentIndex());
    }
    // A choice made in the opened list of `combo`.
    static void choose_in_opened_list(QComboBox& combo, const QString& entry) {
        // The choice goes through the opened list and a Return key, as a player's would. The entry
        // must exist, since a findText of -1 gives an invalid index.
        combo.showPopup();
        QAbstractItemView& list = *combo.view();
        list.setCurrentIndex(combo.model()->index(combo.findText(entry), 0));
        QTest::keyClick(&list, Qt::Key_Return);
    }
    void mouse_on_slider(QEvent::Type type, Qt::MouseButtons held) {
        // The point (50, 9) lies on the slider, and its global position is mapped from the same
        // point. `held` is LeftButton for the press and NoButton for the release.
        QMouseEvent event(type, QPointF(50, 9), slider.mapToGlobal(QPointF(50, 9)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &event);
    }
    // A drag of the slider through `values`, released at the last one.
    void drag_slider(std::initializer_list<int> values) {
        mouse_on_slider(QEvent::MouseButtonPress, Qt::LeftButton);
        for (int value : values) {
            slider.setSliderPosition(value); // what a mouse move does while the handle is held
            // The value is recorded as the slider reports it after the move, together with the
            // lines at that moment.
            drag_values.push_back(slider.value());
            drag_lines.push_back(lines());
        }
        mouse_on_slider(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    void click_swatch() {
        // A press and a release at (10, 10) inside the swatch are sent directly, which counts as a
        // click that opens the palette.
        const QPointF at(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, colors.swatch()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, colors.swatch()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(colors.swatch(), &press);
        QCoreApplication::sendEvent(colors.swatch(), &release);
    }
    // Opens the palette from the swatch and runs `act` on it once it waits.
    void with_palette(const std::function<void(ColorPicker&)>& act) {
        // The action is registered before the click, because the click returns only after the
        // palette has closed, as the assertion after it checks. The returned value is held until
        // then.
        const auto answer = act_when([] { return open_palette() != nullptr; }, [&] { act(*open_palette()); });
        click_swatch();
        ASSERT_EQ(open_palette(), nullptr);
    }
    // The preview's rendering is compared as an image to tell whether a change is shown.
    QImage preview_picture() const { return window.preview()->grab().toImage(); }

    std::vector<int> drag_values;
    std::vector<Lines> drag_lines;
};

TEST_F(UndoTest, EveryKindOfStepUndoesAndRedoesToTheSchemeReachedByHand) {
    struct State {
        QString undo_tooltip;
        Lines lines;
    };
    // The first state is the untouched history, whose Undo tooltip is the bare verb.
    std::vector<State> states{{"Undo", lines()}};
    // This is recorded after each action, pairing the tooltip that names the newest step with the
    // lines it produced.
    const auto step_done = [&] { states.push_back({window.undo_button()->toolTip(), lines()}); };

    choose_color_item("BaseText", true);
    with_palette([](ColorPicker& p) {
        // setText alone does not emit textEdited, which Qt sends only for user edits, so it is
        // emitted by hand to act like typing.
        p.findChild<QLineEdit*>("hex_edit")->setText("#102030");
        emit p.findChild<QLineEdit*>("hex_edit")->textEdited("#102030");
        p.findChild<QPushButton*>("ok_button")->click();
    });
    step_done();
    // The factory colour of Base Text is a second step with the same name as the palette step.
    colors.factory_color_button()->click();
    step_done();
    choose_color_item("ControlBG", true);
    // The three values of one drag make one step.
    drag_slider({10, 60, 200});
    step_done();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&slider, Qt::Key_Left); // a run of key presses: one step
    step_done();
    choose_font_item("Default");
    choose_in_opened_list(*fonts.typeface_list(), "Verdana");
    step_done();
    choose_in_opened_list(*fonts.size_list(), "20");
    step_done();
    fonts.italic_toggle()->click();
    step_done();
    fonts.drop_shadow_toggle()->click();
    step_done();
    // This whole-scheme step is the last of nine.
    window.factory_default_button()->click();
    step_done();

    // The palette step and the factory-colour step share a name, as do the drag and the key run.
    const std::vector<QString> expected_names{"Undo",
                                              "Undo Colour Of Base Text",
                                              "Undo Colour Of Base Text",
                                              "Undo Transparency Of Controls Background",
                                              "Undo Transparency Of Controls Background",
                                              "Undo Font Of Controls Default",
                                              "Undo Size Of Controls Default",
                                              "Undo Italic Of Controls Default",
                                              "Undo Drop Shadow Of Controls Default",
                                              "Undo Factory Default"};
    ASSERT_EQ(states.size(), expected_names.size());
    for (size_t i = 0; i < states.size(); ++i)
        EXPECT_EQ(states[i].undo_tooltip, expected_names[i]) << i;
    // The history holds one step per state after the first: 10 states give 9 steps.
    EXPECT_EQ(session.history().step_count(), int(states.size()) - 1);
    // Every step changed the lines (the factory default comes back to where the load started
    // only for the items edited here, so it is compared with the step before it).
    for (size_t i = 1; i < states.size(); ++i)
        EXPECT_NE(states[i].lines, states[i - 1].lines) << i;

    const auto by_hand = saved_bytes();
    // Undoing from the last state back down to state 1 compares each with the one before it. With
    // 10 states that is 9 undos.
    for (size_t i = states.size() - 1; i > 0; --i) {
        window.undo_button()->click();
        ASSERT_EQ(lines(), states[i - 1].lines) << "after undoing step " << i;
    }
    EXPECT_FALSE(window.undo_button()->isEnabled());
    EXPECT_TRUE(window.redo_button()->isEnabled());
    // With everything undone, Redo names the first step taken.
    EXPECT_EQ(window.redo_button()->toolTip(), "Redo Colour Of Base Text");
    // Undo shows the item it took back: the palette step was on Base Text.
    EXPECT_EQ(colors.item_list()->currentText(), "Base Text");
    // The swatch shows Base Text's colour as it was loaded.
    EXPECT_EQ(colors.swatch()->back_color(), QColor(216, 222, 211));

    for (size_t i = 1; i < states.size(); ++i) {
        window.redo_button()->click();
        ASSERT_EQ(lines(), states[i].lines) << "after redoing step " << i;
    }
    EXPECT_FALSE(window.redo_button()->isEnabled());
    // Redoing every step must save the same bytes as the scheme edited by hand.
    EXPECT_EQ(saved_bytes(), by_hand);

    // A state in the middle is saved as itself: loading the files gives its lines back.
    for (int i = 0; i < 5; ++i)
        window.undo_button()->click();
    // Five undos from state 9 reach state 4, which is states.size() - 6 = 10 - 6.
    const Lines middle = states[states.size() - 6].lines;
    ASSERT_EQ(lines(), middle);
    EXPECT_NE(saved_bytes(), by_hand);
    // Load reads back the files saved for the middle state just above, so it must give the same
    // lines.
    window.load_button()->click();
    EXPECT_EQ(lines(), middle);
}

TEST_F(UndoTest, TheSliderDragShowsEveryValueAndWritesOneStepOnRelease) {
    choose_color_item("ControlBG", true);
    const Lines before = lines();
    const QImage picture_before = preview_picture();
    const int steps_before = session.history().step_count();

    // The press starts the drag. Positions set while it is held act as mouse moves.
    mouse_on_slider(QEvent::MouseButtonPress, Qt::LeftButton);
    slider.setSliderPosition(128);
    // Shown live on the preview, written nowhere yet.
    EXPECT_NE(preview_picture(), picture_before);
    EXPECT_EQ(lines(), before);
    EXPECT_FALSE(session.model().modified);
    slider.setSliderPosition(255);
    mouse_on_slider(QEvent::MouseButtonRelease, Qt::NoButton);

    EXPECT_EQ(session.history().step_count(), steps_before + 1);
    EXPECT_TRUE(session.model().modified);
    // Transparency 255 is written as 0 in the line's fourth number.
    EXPECT_TRUE(lines().tracker.contains("\"ControlBG\" \"76 88 68 0\""));

    window.undo_button()->click();
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(slider.value(), 0); // the strip shows the item's transparency again
    EXPECT_FALSE(session.model().modified);
    EXPECT_EQ(preview_picture(), picture_before);
}

TEST_F(UndoTest, TheSavedStepIsCleanWhereverTheHistoryGoes) {
    choose_color_item("ControlBG", true);
    EXPECT_FALSE(session.model().modified);
    colors.factory_color_button()->click(); // the item's factory colour is its own: lines the same
    QTest::keyClick(&slider, Qt::Key_End);
    EXPECT_TRUE(session.model().modified);

    // Back on the loaded state: closing asks nothing.
    window.undo_button()->click();
    window.undo_button()->click();
    EXPECT_FALSE(session.model().modified);
    // Messages are counted before closing, so a question from closing shows as one more.
    const auto messages = editor.platform.messages.size();
    session.closing();
    EXPECT_EQ(editor.platform.messages.size(), messages);

    // Away from it again: closing asks.
    window.redo_button()->click();
    EXPECT_TRUE(session.model().modified);
    // Once away from the clean step, closing asks exactly once.
    session.closing();
    EXPECT_EQ(editor.platform.messages.size(), messages + 1);

    // Save makes the current step the clean one; stepping back from it is a change again.
    window.redo_button()->click();
    // After two redos the history is back on the End-key step, and saving makes it the clean one.
    ASSERT_TRUE(session.save_scheme());
    EXPECT_FALSE(session.model().modified);
    window.undo_button()->click();
    EXPECT_TRUE(session.model().modified);
    window.redo_button()->click();
    EXPECT_FALSE(session.model().modified);
}

TEST_F(UndoTest, ALoadThatThrewEditsAwayCanBeUndone) {
    const Lines loaded = lines();
    choose_color_item("ControlBG", true);
    QTest::keyClick(&slider, Qt::Key_End);
    const Lines edited = lines();
    ASSERT_NE(edited, loaded);

    // Load is itself a step: it throws the edits away and is clean, yet Undo brings them back.
    window.load_button()->click();
    EXPECT_EQ(lines(), loaded);
    EXPECT_FALSE(session.model().modified);
    // The tooltip names the load step.
    EXPECT_EQ(window.undo_button()->toolTip(), "Undo Load Cs Scheme");

    window.undo_button()->click();
    EXPECT_EQ(lines(), edited);
    EXPECT_TRUE(session.model().modified);
}

TEST_F(UndoTest, CancelInThePaletteAfterLiveChangesPutsEverythingBack) {
    choose_color_item("ControlBG", true);
    const Lines before = lines();
    const QImage picture_before = preview_picture();
    const int steps_before = session.history().step_count();

    QImage picture_while_open;
    with_palette([&](ColorPicker& p) {
        auto* hex = p.findChild<QLineEdit*>("hex_edit");
        hex->setText("#FF00FF");
        emit hex->textEdited("#FF00FF");
        // This is captured inside the callback, while the palette is still open and the live
        // change is shown behind it.
        picture_while_open = preview_picture();
        p.findChild<QPushButton*>("cancel_button")->click();
    });

    EXPECT_NE(picture_while_open, picture_before); // the change was shown behind the palette
    EXPECT_EQ(lines(), before);
    EXPECT_FALSE(session.model().modified);
    EXPECT_EQ(session.history().step_count(), steps_before);
    EXPECT_EQ(preview_picture(), picture_before);
}

TEST_F(UndoTest, KeysWorkInTheWindowButNotWhileADialogIsOpen) {
    // The window must be active for its key shortcuts to reach it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    choose_color_item("ControlBG", true);
    const Lines loaded = lines();
    QTest::keyClick(&slider, Qt::Key_End);
    const Lines edited = lines();

    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines(), loaded);
    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lines(), edited);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes just as Ctrl+Y does.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lines(), edited);

    // Ctrl+S saves.
    ASSERT_TRUE(session.model().modified);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(session.model().modified);
    // End takes the slider to the same value as the drag to 255, so the same line is saved.
    EXPECT_TRUE(TempGame::read(editor.game.resource_file("TrackerScheme.res")).contains("\"ControlBG\" \"76 88 68 0\""));

    // With the about dialog open nothing is undone.
    window.about_button()->click();
    ASSERT_TRUE(window.about_dialog()->isVisible());
    // While the about dialog is open, Ctrl+Z does not reach the history.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines(), edited);
    window.about_dialog()->close();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lines(), loaded);
}

TEST(UndoButtons, SitBetweenMusicAndGameWithUnclippedCaptionsInEveryLanguage) {
    // Each tooltip is one text of its language: the verb and the step's name as the language
    // joins them.
    const struct {
        Language language;
        const char *undo, *redo;
        const char *undo_colour, *undo_transparency, *redo_transparency, *undo_factory_default;
    } cases[] = {
        {Language::English, "Undo", "Redo", "Undo Colour Of Base Text",
         "Undo Transparency Of Controls Background", "Redo Transparency Of Controls Background",
         "Undo Factory Default"},
        {Language::Spanish, "Deshacer", "Rehacer", "Deshacer Color De Texto Base",
         "Deshacer Transparencia De Fondo De Controles", "Rehacer Transparencia De Fondo De Controles",
         "Deshacer Predeterminado"},
        {Language::Russian, "Отменить", "Повторить", "Отменить цвет «Основной текст»",
         "Отменить прозрачность «Фон элементов»", "Повторить прозрачность «Фон элементов»",
         "Отменить сброс к стандартной схеме"},
        {Language::BrazilianPortuguese, "Desfazer", "Refazer", "Desfazer a cor de \"Texto base\"",
         "Desfazer a transparência de \"Controles: fundo\"",
         "Refazer a transparência de \"Controles: fundo\"", "Desfazer a restauração do padrão"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language_name(c.language));
        StartedEditor editor(c.language);
        MainWindow& window = *editor.window;
        QPushButton* undo = window.undo_button();
        QPushButton* redo = window.redo_button();
        EXPECT_EQ(undo->text(), QString::fromUtf8(c.undo));
        EXPECT_EQ(redo->text(), QString::fromUtf8(c.redo));
        // With an empty history, each tooltip is just the button's caption.
        EXPECT_EQ(undo->toolTip(), undo->text());
        EXPECT_EQ(redo->toolTip(), redo->text());
        EXPECT_FALSE(undo->isEnabled());
        EXPECT_FALSE(redo->isEnabled());

        const QList<QWidget*> row{window.song_button(), undo, redo, window.game_button()};
        // Each button's right edge lies left of the next one's left edge, so the four sit in order
        // without overlapping.
        for (qsizetype i = 0; i + 1 < row.size(); ++i)
            EXPECT_LT(row[i]->geometry().right(), row[i + 1]->geometry().left()) << i;
        for (QPushButton* button : {undo, redo}) {
            EXPECT_EQ(button->height(), window.song_button()->height());
            EXPECT_EQ(button->y(), window.song_button()->y());
            // The caption plus 8 pixels of margin must fit in the button's width, so no language's
            // text is clipped.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width());
        }

        // A step names its item in the window's language.
        window.select_color_item(editor.session().color_list_index("BaseText", true));
        window.color_strip()->factory_color_button()->click();
        EXPECT_EQ(undo->toolTip(), QString::fromUtf8(c.undo_colour));
        window.select_color_item(editor.session().color_list_index("ControlBG", true));
        // One Right key press is one transparency step on Controls Background.
        QTest::keyClick(window.transparency_strip()->slider(), Qt::Key_Right);
        EXPECT_EQ(undo->toolTip(), QString::fromUtf8(c.undo_transparency));
        // Undoing moves the step to Redo, whose tooltip uses the language's redo verb with the
        // same item.
        undo->click();
        EXPECT_EQ(redo->toolTip(), QString::fromUtf8(c.redo_transparency));
        // A step of the whole scheme.
        window.factory_default_button()->click();
        EXPECT_EQ(undo->toolTip(), QString::fromUtf8(c.undo_factory_default));
    }
}

} // namespace
