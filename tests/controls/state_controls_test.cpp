// SPDX-License-Identifier: GPL-3.0-or-later
// Check box, radio button, combo box, slider and progress bar: values, states and their rules.

#include "control_test_util.h"

#include "controls/preview_check_box.h"
#include "controls/preview_combo_box.h"
#include "controls/preview_progress_bar.h"
#include "controls/preview_radio_button.h"
#include "controls/preview_slider.h"

#include <QSignalSpy>

using namespace control_test;

namespace {

// The two caption colours the controls report before any colour is set; the tests compare against
// them without setting them.
constexpr PackedRgb kChecked = pack_rgb(196, 181, 80);
constexpr PackedRgb kUnchecked = pack_rgb(216, 222, 211);
// A hover colour that is set explicitly, different from both defaults.
constexpr PackedRgb kOver = pack_rgb(0, 0, 255);

TEST(CheckBox, ClickOnCaptionOrSquareTogglesThenRaisesClick) {
    ensure_fonts();
    PreviewCheckBox check;
    check.resize(104, 18);
    QSignalSpy clicks(&check, &PreviewCheckBox::clicked);
    QSignalSpy down(&check, &PreviewCheckBox::pressed);
    bool value_at_click = false;
    // Reads checked() while clicked is being emitted, to show that the toggle happens before the
    // signal.
    QObject::connect(&check, &PreviewCheckBox::clicked, [&] { value_at_click = check.checked(); });

    click(check, QPoint(5, 8)); // the square
    EXPECT_TRUE(check.checked());
    EXPECT_TRUE(value_at_click) << "Click follows the toggle";
    EXPECT_EQ(check.caption_color(), kChecked);
    // A click on the square toggles the box and emits clicked but no pressed; a click on the
    // caption emits both.
    EXPECT_EQ(down.count(), 0) << "the square raises no pressed";
    click(check, QPoint(40, 9)); // the caption
    EXPECT_FALSE(check.checked());
    EXPECT_EQ(check.caption_color(), kUnchecked);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(clicks.count(), 2);
}

// The hover colour shows only while the box is unchecked. clear_hover and any caption-colour
// setter end it, and a checked box ignores show_hover.
TEST(CheckBox, OverStateOnlyWhileUnchecked) {
    ensure_fonts();
    PreviewCheckBox check;
    check.set_hover_color(kOver);
    check.show_hover();
    EXPECT_EQ(check.caption_color(), kOver);
    check.clear_hover();
    EXPECT_EQ(check.caption_color(), kUnchecked);
    check.show_hover();
    check.set_unchecked_color(pack_rgb(1, 2, 3)); // a colour change ends the hover look
    EXPECT_EQ(check.caption_color(), pack_rgb(1, 2, 3));
    check.set_checked(true);
    check.show_hover();
    EXPECT_EQ(check.caption_color(), kChecked);
}

// A set radio unchecks when clicked again and sets again on the next click. Its dot at (9, 9)
// takes the checked caption colour; once cleared, that pixel shows the circle colour.
TEST(RadioButton, ClickingACheckedRadioUnchecksIt) {
    ensure_fonts();
    PreviewRadioButton radio;
    radio.resize(104, 19);
    radio.set_circle_color(pack_rgb(10, 10, 10));
    radio.set_checked(true);
    EXPECT_EQ(pixel(grab(radio), 9, 9), to_qcolor(kChecked));
    QSignalSpy clicks(&radio, &PreviewRadioButton::clicked);
    click(radio, QPoint(9, 9)); // the dot area
    EXPECT_FALSE(radio.checked());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(radio.caption_color(), kUnchecked);
    EXPECT_EQ(pixel(grab(radio), 9, 9), QColor(10, 10, 10)) << "the dot is gone";
    click(radio, QPoint(60, 9)); // the caption
    EXPECT_TRUE(radio.checked());
    radio.show_hover();
    EXPECT_EQ(radio.caption_color(), kChecked) << "a set radio ignores the hover";
}

TEST(RadioButton, DotAreaShowsTheBodyAsAtTheLastPaint) {
    ensure_fonts();
    PreviewRadioButton radio;
    radio.resize(104, 19);
    QObject owner;
    const QImage source = test_background(QSize(200, 50));
    radio.capture_background(SurfaceRef(&owner, &source), 0, 0, 255);
    const QImage stale = grab(radio);
    // Pixel (1, 1) in the dot area is not updated by the capture.
    EXPECT_NE(pixel(stale, 1, 1), source.pixelColor(1, 1)) << "the capture leaves the dot area";
    // After any colour setter, the dot area is repainted from the captured body and matches the
    // source.
    radio.set_border_bright(pack_rgb(1, 1, 1)); // any colour repaints it from the body
    EXPECT_EQ(pixel(grab(radio), 1, 1), source.pixelColor(1, 1));
}

TEST(ComboBox, ShowsAnEmptyTextAndTheArrowLightsUp) {
    ensure_fonts();
    PreviewComboBox combo;
    combo.resize(171, 20);
    EXPECT_TRUE(combo.text().isEmpty());

    combo.set_arrow_color(pack_rgb(10, 10, 10));
    combo.set_arrow_hover_color(pack_rgb(250, 250, 250));
    combo.show_hover();
    // A second show_hover changes nothing; one clear_hover restores the plain arrow colour.
    combo.show_hover();
    EXPECT_EQ(combo.shown_arrow_color(), pack_rgb(250, 250, 250));
    combo.clear_hover();
    EXPECT_EQ(combo.shown_arrow_color(), pack_rgb(10, 10, 10));

    QSignalSpy down(&combo, &PreviewComboBox::pressed);
    QSignalSpy clicks(&combo, &PreviewComboBox::clicked);
    click(combo, QPoint(160, 10)); // arrow
    click(combo, QPoint(40, 10));  // text
    click(combo, QPoint(170, 1));  // right edge of the body
    // Clicks on the arrow, the text and the body's right edge give two pressed signals between
    // them, and none of them raises clicked.
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(Slider, ValueRules) {
    ensure_fonts();
    PreviewSlider slider;
    slider.resize(253, 30);
    slider.set_minimum(5);
    // set_minimum does not move the minimum off 0.
    EXPECT_EQ(slider.minimum(), 0);
    slider.set_value(7.5);
    slider.set_maximum(-3);
    EXPECT_EQ(slider.maximum(), 0);
    // A negative maximum is clamped to 0, and the value of 7.5 is pulled down with it.
    EXPECT_EQ(slider.value(), 0) << "Value follows Max down";
    EXPECT_EQ(slider.thumb_left(), 0) << "a maximum of 0 keeps the thumb at the left";
    slider.set_maximum(10);
    slider.set_value(42);
    EXPECT_EQ(slider.value(), 10);
    // The value is clamped to 0 to 10, and the thumb travels from 0 to 245 across that range.
    EXPECT_EQ(slider.thumb_left(), 245);
    slider.set_value(-1);
    EXPECT_EQ(slider.value(), 0);
}

TEST(Slider, TicCountIsKeptWithinOneAndAQuarterOfTheWidth) {
    ensure_fonts();
    PreviewSlider slider;
    slider.resize(253, 30);
    slider.set_tick_count(100);
    // The tick count is capped at width / 4 in integers: 253 / 4 = 63. A request of 0 becomes 1.
    EXPECT_EQ(slider.tick_count(), 63);
    slider.set_tick_count(0);
    EXPECT_EQ(slider.tick_count(), 1);
    slider.set_tick_count(50);
    slider.resize(100, 30);
    // The cap applies again on resize: 100 / 4 = 25 replaces the 50 that was kept at 253 wide.
    EXPECT_EQ(slider.tick_count(), 25);
}

TEST(Slider, DragOnTheTrackStepsToTheNearestHundredth) {
    ensure_fonts();
    PreviewSlider slider;
    slider.resize(253, 30);
    QSignalSpy change(&slider, &PreviewSlider::value_changed);
    QSignalSpy track(&slider, &PreviewSlider::track_pressed);
    QSignalSpy body(&slider, &PreviewSlider::pressed);
    double value_at_track_down = -1;
    QObject::connect(&slider, &PreviewSlider::track_pressed, [&] { value_at_track_down = slider.value(); });

    press(slider, QPoint(100, 7));
    EXPECT_EQ(slider.thumb_left(), 100);
    // The thumb follows the press. The value is 10 × 100 / 245 = 4.0816…, kept to the hundredth as
    // 4.08.
    EXPECT_DOUBLE_EQ(slider.value(), 4.08); // 10 * 100 / 245
    EXPECT_DOUBLE_EQ(value_at_track_down, 4.08) << "track_pressed follows the drag step";
    // Drags past either end of the control clamp to 10 and 0; those two and the press make 3 value
    // changes.
    move(slider, QPoint(900, 40), Qt::LeftButton); // far right, off the control
    EXPECT_DOUBLE_EQ(slider.value(), 10.0);
    EXPECT_EQ(slider.thumb_left(), 245);
    move(slider, QPoint(-50, 7), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(slider.value(), 0.0);
    release(slider, QPoint(-50, 7));
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(track.count(), 1);
    EXPECT_EQ(body.count(), 0);

    // Without a held button, a move changes nothing.
    move(slider, QPoint(150, 7)); // no button held: nothing
    EXPECT_EQ(change.count(), 3);
    // A press on the thumb itself goes to the body, not the track.
    press(slider, QPoint(3, 3)); // on the thumb: the body gets it
    release(slider, QPoint(3, 3));
    EXPECT_EQ(body.count(), 1);
    EXPECT_EQ(track.count(), 1);
}

TEST(Slider, LabelsRaiseTicksMouseDown) {
    ensure_fonts();
    PreviewSlider slider;
    slider.resize(253, 30);
    QSignalSpy ticks(&slider, &PreviewSlider::tick_labels_pressed);
    // Row 24 is in the tick labels; a click near either end raises tick_labels_pressed.
    click(slider, QPoint(5, 24));
    click(slider, QPoint(248, 24));
    EXPECT_EQ(ticks.count(), 2);
    slider.show_ticks(false);
    EXPECT_EQ(slider.height(), 16);
}

TEST(Slider, HiddenTicksStayOnTheSurfaceUntilTheNextCapture) {
    ensure_fonts();
    PreviewSlider slider;
    slider.resize(253, 30);
    slider.set_back_color(pack_rgb(0, 0, 0));
    slider.set_tick_color(pack_rgb(255, 255, 255));
    slider.set_tick_count(20);
    // Background and tick colours are set with no capture, and tick pixel (16, 15) is already
    // white on the surface.
    EXPECT_EQ(slider.surface().pixelColor(16, 15), QColor(Qt::white));
    slider.show_ticks(false);
    slider.show_ticks(true);
    slider.show_ticks(false);
    // Hiding and showing the ticks does not repaint the surface, so the tick pixel stays.
    EXPECT_EQ(slider.surface().pixelColor(16, 15), QColor(Qt::white));
    // A capture with an empty handle and amount 0 clears the surface to the back colour, removing
    // the tick.
    slider.capture_background(SurfaceRef(), 0, 0, 0);
    EXPECT_EQ(slider.surface().pixelColor(16, 15), QColor(Qt::black));
}

TEST(Progress, BlocksFollowValueOverMax) {
    ensure_fonts();
    PreviewProgressBar progress;
    progress.resize(252, 24);
    progress.set_block_color(pack_rgb(255, 0, 0));
    progress.set_value(10);
    // A value of 10 gives 21 blocks.
    EXPECT_EQ(progress.block_count(), 21);
    const QImage full = grab(progress);
    // Blocks start at x 4 and repeat every 12 pixels, so block 20 sits at x 4 + 12 × 20 = 244.
    EXPECT_EQ(pixel(full, 4 + 12 * 20, 10), QColor(255, 0, 0));
    progress.set_value(0);
    EXPECT_EQ(count_color(grab(progress), progress.rect(), QColor(255, 0, 0)), 0);
    progress.set_value(7);
    progress.set_maximum(-5);
    EXPECT_EQ(progress.maximum(), 0);
    EXPECT_EQ(progress.value(), 0);
    // A negative maximum clamps to 0, pulling the value to 0 and leaving no blocks; set_minimum
    // leaves the minimum at 0.
    EXPECT_EQ(progress.block_count(), 0);
    progress.set_minimum(3);
    EXPECT_EQ(progress.minimum(), 0);
}

} // namespace
