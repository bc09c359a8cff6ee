// Check box, radio button, combo box, slider and progress bar: values, states and their rules.

#include "control_test_util.h"

#include "controls/elcheck.h"
#include "controls/elcombo.h"
#include "controls/elprogress.h"
#include "controls/elradio.h"
#include "controls/elslider.h"

#include <QSignalSpy>

using namespace control_test;

namespace {

constexpr OleColor kChecked = ole(196, 181, 80);
constexpr OleColor kUnchecked = ole(216, 222, 211);
constexpr OleColor kOver = ole(0, 0, 255);

TEST(CheckBox, ClickOnCaptionOrSquareTogglesThenRaisesClick) {
    ensure_fonts();
    elcheck check;
    check.resize(104, 18);
    QSignalSpy clicks(&check, &elcheck::Click);
    QSignalSpy down(&check, &elcheck::MouseDown);
    bool value_at_click = false;
    QObject::connect(&check, &elcheck::Click, [&] { value_at_click = check.Value(); });

    click(check, QPoint(5, 8)); // the square
    EXPECT_TRUE(check.Value());
    EXPECT_TRUE(value_at_click) << "Click follows the toggle";
    EXPECT_EQ(check.caption_color(), kChecked);
    EXPECT_EQ(down.count(), 0) << "the square raises no MouseDown";
    click(check, QPoint(40, 9)); // the caption
    EXPECT_FALSE(check.Value());
    EXPECT_EQ(check.caption_color(), kUnchecked);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(CheckBox, OverStateOnlyWhileUnchecked) {
    ensure_fonts();
    elcheck check;
    check.setOverColor(kOver);
    check.set_over_state();
    EXPECT_EQ(check.caption_color(), kOver);
    check.set_normal_state();
    EXPECT_EQ(check.caption_color(), kUnchecked);
    check.set_over_state();
    check.setUncheckedColor(ole(1, 2, 3)); // a colour change ends the hover look
    EXPECT_EQ(check.caption_color(), ole(1, 2, 3));
    check.setValue(true);
    check.set_over_state();
    EXPECT_EQ(check.caption_color(), kChecked);
}

TEST(RadioButton, ClickingACheckedRadioUnchecksIt) {
    ensure_fonts();
    elradio radio;
    radio.resize(104, 19);
    radio.setBackColor2(ole(10, 10, 10));
    radio.setValue(true);
    EXPECT_EQ(pixel(grab(radio), 9, 9), rgb(kChecked));
    QSignalSpy clicks(&radio, &elradio::Click);
    click(radio, QPoint(9, 9)); // the dot area
    EXPECT_FALSE(radio.Value());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(radio.caption_color(), kUnchecked);
    EXPECT_EQ(pixel(grab(radio), 9, 9), QColor(10, 10, 10)) << "the dot is gone";
    click(radio, QPoint(60, 9)); // the caption
    EXPECT_TRUE(radio.Value());
    radio.set_over_state();
    EXPECT_EQ(radio.caption_color(), kChecked) << "a set radio ignores the hover";
}

TEST(RadioButton, DotAreaShowsTheBodyAsAtTheLastPaint) {
    ensure_fonts();
    elradio radio;
    radio.resize(104, 19);
    QObject owner;
    const QImage source = test_background(QSize(200, 50));
    radio.obtener_imagen_fondo(DrawingHandle(&owner, &source), 0, 0, 255);
    const QImage stale = grab(radio);
    EXPECT_NE(pixel(stale, 1, 1), source.pixelColor(1, 1)) << "the capture leaves the dot area";
    radio.setColor3DLight(ole(1, 1, 1)); // any colour repaints it from the body
    EXPECT_EQ(pixel(grab(radio), 1, 1), source.pixelColor(1, 1));
}

TEST(ComboBox, ListOperationsKeepNothingAndTheArrowLightsUp) {
    ensure_fonts();
    elcombo combo;
    combo.resize(171, 20);
    for (int i = 1; i <= 4; ++i)
        combo.AddItem(QStringLiteral("Item%1").arg(i));
    combo.SetListIndex(2);
    EXPECT_EQ(combo.ListCount(), 0);
    EXPECT_EQ(combo.GetListIndex(), 0);
    EXPECT_TRUE(combo.GetList(1).isEmpty());
    EXPECT_TRUE(combo.text().isEmpty());
    combo.setListBackColor(ole(1, 2, 3));
    EXPECT_EQ(combo.ListBackColor(), 0u);

    combo.setSymbolColor(ole(10, 10, 10));
    combo.setSymbolOverColor(ole(250, 250, 250));
    combo.set_over_state();
    combo.set_over_state();
    EXPECT_EQ(combo.arrow_color(), ole(250, 250, 250));
    combo.set_normal_state();
    EXPECT_EQ(combo.arrow_color(), ole(10, 10, 10));

    QSignalSpy down(&combo, &elcombo::MouseDown);
    QSignalSpy clicks(&combo, &elcombo::Click);
    click(combo, QPoint(160, 10)); // arrow
    click(combo, QPoint(40, 10));  // text
    click(combo, QPoint(170, 1));  // right edge of the body
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(Slider, ValueRules) {
    ensure_fonts();
    elslider slider;
    slider.resize(253, 30);
    slider.setMin(5);
    EXPECT_EQ(slider.Min(), 0);
    slider.setValue(7.5);
    slider.setMax(-3);
    EXPECT_EQ(slider.Max(), 0);
    EXPECT_EQ(slider.Value(), 0) << "Value follows Max down";
    EXPECT_EQ(slider.thumb_left(), 0) << "a maximum of 0 keeps the thumb at the left";
    slider.setMax(10);
    slider.setValue(42);
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_EQ(slider.thumb_left(), 245);
    slider.setValue(-1);
    EXPECT_EQ(slider.Value(), 0);
}

TEST(Slider, TicCountIsKeptWithinOneAndAQuarterOfTheWidth) {
    ensure_fonts();
    elslider slider;
    slider.resize(253, 30);
    slider.setTicCount(100);
    EXPECT_EQ(slider.TicCount(), 63);
    slider.setTicCount(0);
    EXPECT_EQ(slider.TicCount(), 1);
    slider.setTicCount(50);
    slider.resize(100, 30);
    EXPECT_EQ(slider.TicCount(), 25);
}

TEST(Slider, DragOnTheTrackStepsToTheNearestHundredth) {
    ensure_fonts();
    elslider slider;
    slider.resize(253, 30);
    QSignalSpy change(&slider, &elslider::Change);
    QSignalSpy track(&slider, &elslider::TrackMouseDown);
    QSignalSpy body(&slider, &elslider::MouseDown);
    double value_at_track_down = -1;
    QObject::connect(&slider, &elslider::TrackMouseDown, [&] { value_at_track_down = slider.Value(); });

    press(slider, QPoint(100, 7));
    EXPECT_EQ(slider.thumb_left(), 100);
    EXPECT_DOUBLE_EQ(slider.Value(), 4.08); // 10 * 100 / 245
    EXPECT_DOUBLE_EQ(value_at_track_down, 4.08) << "TrackMouseDown follows the drag step";
    move(slider, QPoint(900, 40), Qt::LeftButton); // far right, off the control
    EXPECT_DOUBLE_EQ(slider.Value(), 10.0);
    EXPECT_EQ(slider.thumb_left(), 245);
    move(slider, QPoint(-50, 7), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(slider.Value(), 0.0);
    release(slider, QPoint(-50, 7));
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(track.count(), 1);
    EXPECT_EQ(body.count(), 0);

    move(slider, QPoint(150, 7)); // no button held: nothing
    EXPECT_EQ(change.count(), 3);
    press(slider, QPoint(3, 3)); // on the thumb: the body gets it
    release(slider, QPoint(3, 3));
    EXPECT_EQ(body.count(), 1);
    EXPECT_EQ(track.count(), 1);
}

TEST(Slider, LabelsRaiseTicksMouseDown) {
    ensure_fonts();
    elslider slider;
    slider.resize(253, 30);
    QSignalSpy ticks(&slider, &elslider::TicksMouseDown);
    click(slider, QPoint(5, 24));
    click(slider, QPoint(248, 24));
    EXPECT_EQ(ticks.count(), 2);
    slider.setShowTics(false);
    EXPECT_EQ(slider.height(), 16);
}

TEST(Slider, HiddenTicksStayOnTheSurfaceUntilTheNextCapture) {
    ensure_fonts();
    elslider slider;
    slider.resize(253, 30);
    slider.setBackColor(ole(0, 0, 0));
    slider.setTextColor(ole(255, 255, 255));
    slider.setTicCount(20);
    EXPECT_EQ(slider.surface().pixelColor(16, 15), QColor(Qt::white));
    slider.setShowTics(false);
    slider.setShowTics(true);
    slider.setShowTics(false);
    EXPECT_EQ(slider.surface().pixelColor(16, 15), QColor(Qt::white));
    slider.obtener_imagen_fondo(DrawingHandle(), 0, 0, 0);
    EXPECT_EQ(slider.surface().pixelColor(16, 15), QColor(Qt::black));
}

TEST(Progress, BlocksFollowValueOverMax) {
    ensure_fonts();
    elprogress progress;
    progress.resize(252, 24);
    progress.setForeColor(ole(255, 0, 0));
    progress.setValue(10);
    EXPECT_EQ(progress.block_count(), 21);
    const QImage full = grab(progress);
    EXPECT_EQ(pixel(full, 4 + 12 * 20, 10), QColor(255, 0, 0));
    progress.setValue(0);
    EXPECT_EQ(count_color(grab(progress), progress.rect(), QColor(255, 0, 0)), 0);
    progress.setValue(7);
    progress.setMax(-5);
    EXPECT_EQ(progress.Max(), 0);
    EXPECT_EQ(progress.Value(), 0);
    EXPECT_EQ(progress.block_count(), 0);
    progress.setMin(3);
    EXPECT_EQ(progress.Min(), 0);
}

} // namespace
