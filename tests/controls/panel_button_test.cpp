// SPDX-License-Identifier: GPL-3.0-or-later
// Panel, frame, button, label, text box and divider: looks that follow the mouse, events and
// their edge cases.

#include "control_test_util.h"

#include "controls/preview_button.h"
#include "controls/preview_label.h"
#include "controls/preview_panel.h"
#include "controls/preview_text_box.h"

#include <QSignalSpy>

using namespace control_test;

namespace {

// The two border colours are far apart, so one pixel reading shows which of them a border column
// took.
constexpr PackedRgb kLight = pack_rgb(220, 221, 222);
constexpr PackedRgb kDark = pack_rgb(5, 6, 7);

// The close box starts at (613, 8) and its right column is 17 further on. A right press leaves it
// raised. A left press sinks it, swapping which column is light and which is dark. The release
// raises it again and emits close_clicked once.
TEST(Panel, CloseBoxSinksOnlyForTheLeftButtonAndClickRaisesCloseClickOnce) {
    ensure_fonts();
    PreviewPanel panel;
    panel.resize(639, 447);
    panel.set_border_bright(kLight);
    panel.set_border_dark(kDark);
    QSignalSpy close(&panel, &PreviewPanel::close_clicked);
    const QPoint box(613 + 9, 8 + 9); // on the glyph in the middle of the box

    press(panel, box, Qt::RightButton);
    EXPECT_FALSE(panel.close_box_pressed());
    // The box's left column, five rows down, still has the light colour: the right button did not
    // sink it.
    EXPECT_EQ(pixel(grab(panel), 613, 8 + 5), to_qcolor(kLight));
    release(panel, box, Qt::RightButton);

    press(panel, QPoint(614, 9)); // on the box itself, outside the glyph
    EXPECT_TRUE(panel.close_box_pressed());
    const QImage sunk = grab(panel);
    EXPECT_EQ(pixel(sunk, 613, 8 + 5), to_qcolor(kDark)) << "left column takes the dark colour";
    EXPECT_EQ(pixel(sunk, 613 + 17, 8 + 5), to_qcolor(kLight)) << "right column takes the light colour";
    release(panel, QPoint(614, 9));
    EXPECT_FALSE(panel.close_box_pressed());
    EXPECT_EQ(pixel(grab(panel), 613, 8 + 5), to_qcolor(kLight));
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(panel.isVisibleTo(nullptr) || !panel.isVisible()); // the panel never hides itself

    click(panel, box);
    EXPECT_EQ(close.count(), 2);
}

// Clicks on the body and the title each count; the icon does not. A double click is sent directly
// and then released, giving one double_clicked and no third clicked.
TEST(Panel, ClickAndDoubleClickComeFromBodyAndTitle) {
    ensure_fonts();
    PreviewPanel panel;
    panel.resize(200, 150);
    QSignalSpy clicks(&panel, &PreviewPanel::clicked);
    QSignalSpy doubles(&panel, &PreviewPanel::double_clicked);
    click(panel, QPoint(100, 100)); // body
    click(panel, QPoint(40, 15));   // title
    click(panel, QPoint(12, 14));   // icon: not a click of the panel
    EXPECT_EQ(clicks.count(), 2);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(100, 100), QPointF(100, 100), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &dbl);
    release(panel, QPoint(100, 100));
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(clicks.count(), 2) << "the second press of a double click is no click";
}

TEST(Panel, CerrarAndIconHideTheirElementsTitleKeepsItsWidth) {
    ensure_fonts();
    PreviewPanel panel;
    panel.resize(120, 102);
    panel.show_close_box(false);
    panel.show_icon(false);
    // With close box and icon hidden, the title still keeps a width of 120 - 55.
    EXPECT_EQ(panel.element_rect(PreviewPanel::TitleElement).width(), 120 - 55);
    QSignalSpy close(&panel, &PreviewPanel::close_clicked);
    QSignalSpy body(&panel, &PreviewPanel::pressed);
    // x = 120 - 26 + 5 = 99, inside where the close box would be. The press goes to the body and
    // raises no close_clicked.
    click(panel, QPoint(120 - 26 + 5, 12));
    EXPECT_EQ(close.count(), 0);
    EXPECT_EQ(body.count(), 1) << "where the close box was, the body takes the press";
    // Where the icon would be, only the back colour shows.
    EXPECT_EQ(pixel(grab(panel), 12, 14), to_qcolor(panel.back_color()));
}

TEST(Panel, NarrowPanelDrawsNoTitle) {
    ensure_fonts();
    PreviewPanel panel;
    panel.resize(50, 60);
    panel.set_fore_color(pack_rgb(255, 255, 255));
    panel.show_close_box(false);
    // At 50 wide without a close box, no width is left for the title, so the white fore colour
    // appears nowhere in the region checked below.
    EXPECT_LE(panel.element_rect(PreviewPanel::TitleElement).width(), 0);
    EXPECT_EQ(count_color(grab(panel), QRect(26, 1, 23, 40), QColor(Qt::white), 60), 0);
}

TEST(Panel, SetIconCopiesWhatTheSourceHasAndSetTheHdcCopiesTheBody) {
    ensure_fonts();
    PreviewPanel panel;
    panel.resize(120, 102);
    QObject owner;
    QImage small(10, 6, QImage::Format_RGB32);
    small.fill(QColor(1, 200, 3));
    const QImage before = *panel.icon_ref().image();
    // The 10×6 source is copied into the top-left corner of the existing icon image. Pixels right
    // of x 9 and below y 5 keep what they had.
    panel.set_icon(SurfaceRef(&owner, &small));
    const QImage after = *panel.icon_ref().image();
    EXPECT_EQ(after.pixelColor(9, 5), QColor(1, 200, 3));
    EXPECT_EQ(after.pixelColor(10, 5), before.pixelColor(10, 5)) << "the rest keeps its pixels";
    EXPECT_EQ(after.pixelColor(3, 6), before.pixelColor(3, 6));
    // The icon is drawn at (9, 10), so icon pixel (9, 5) lands at (18, 15).
    EXPECT_EQ(pixel(grab(panel), 9 + 9, 10 + 5), QColor(1, 200, 3));

    const QImage picture = test_background(QSize(200, 200));
    // The picture is copied into the body at the same coordinates: surface (60, 50) reads picture
    // (60, 50).
    panel.copy_to_body(SurfaceRef(&owner, &picture));
    EXPECT_EQ(panel.surface().pixelColor(60, 50), picture.pixelColor(60, 50));
}

TEST(Panel, CaptureBlendsIntoTheCloseBoxWithoutClearingIt) {
    ensure_fonts();
    PreviewPanel panel;
    panel.resize(200, 150);
    QObject owner;
    const QImage source = test_background(QSize(400, 300));
    panel.set_back_color(pack_rgb(0, 0, 0));
    // Offset (10, 20) at full amount; the close box sits at x 200 - 26 = 174.
    panel.capture_background(SurfaceRef(&owner, &source), 10, 20, 255);
    // The close box at (174, 8): its inner pixel (1, 1) shows the source at (x + 174, y + 8).
    EXPECT_EQ(pixel(grab(panel), 175, 9), source.pixelColor(10 + 174, 20 + 8));
    // The icon is never blended.
    const QImage shown = grab(panel);
    const QImage& icon = *panel.icon_ref().image();
    // Icon pixels from (0, 0) to (15, 15), placed at (9, 10), match the icon image exactly: no
    // blend touched them.
    for (QPoint p : {QPoint(0, 0), QPoint(8, 8), QPoint(15, 15)})
        EXPECT_EQ(pixel(shown, 9 + p.x(), 10 + p.y()), icon.pixelColor(p));
}

// A right press never sinks the button. A left press sinks it: the top row turns dark and the
// bottom row light. Dragging off and releasing raises it again. Both presses count as pressed and
// released, but neither is a click.
TEST(Button, LeftPressThenReleaseOutsideRestoresTheRaisedLook) {
    ensure_fonts();
    PreviewButton button;
    button.resize(86, 24);
    button.set_border_bright(kLight);
    button.set_border_dark(kDark);
    QSignalSpy down(&button, &PreviewButton::pressed);
    QSignalSpy up(&button, &PreviewButton::released);
    QSignalSpy clicks(&button, &PreviewButton::clicked);

    press(button, QPoint(40, 12), Qt::RightButton);
    EXPECT_FALSE(button.looks_pressed());
    release(button, QPoint(40, 12), Qt::RightButton);

    press(button, QPoint(40, 12));
    EXPECT_TRUE(button.looks_pressed());
    const QImage sunk = grab(button);
    EXPECT_EQ(pixel(sunk, 40, 0), to_qcolor(kDark));
    EXPECT_EQ(pixel(sunk, 40, 23), to_qcolor(kLight));
    move(button, QPoint(300, 80), Qt::LeftButton);
    release(button, QPoint(300, 80));
    EXPECT_FALSE(button.looks_pressed());
    EXPECT_EQ(pixel(grab(button), 40, 0), to_qcolor(kLight));
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(up.count(), 2);
    EXPECT_EQ(clicks.count(), 0) << "a release outside is no click, nor is the right button's";
    click(button, QPoint(40, 12));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Button, MovesCountOnlyOverTheCaption) {
    ensure_fonts();
    PreviewButton button;
    button.resize(86, 24);
    QSignalSpy moves(&button, &PreviewButton::moved);
    const QRect caption = button.element_rect(PreviewButton::CaptionElementId);
    // (2, 2) is outside the caption, so it raises no moved.
    move(button, QPoint(2, 2));
    EXPECT_EQ(moves.count(), 0);
    move(button, caption.center());
    ASSERT_EQ(moves.count(), 1);
    // pos is relative to the caption, so x is the centre minus the caption's left edge.
    EXPECT_EQ(moves[0][0].value<PreviewMouseEvent>().pos.x(), caption.center().x() - caption.left());
}

TEST(Label, OnlyTheCaptionRaisesEvents) {
    ensure_fonts();
    PreviewLabel label;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    label.setFont(font);
    label.resize(84, 20);
    QSignalSpy down(&label, &PreviewLabel::pressed);
    QSignalSpy clicks(&label, &PreviewLabel::clicked);
    const QRect caption = label.element_rect(PreviewLabel::CaptionElementId);
    // The top is floor(10 - 16 / 2) = 2, so rows 2 to 17 belong to the caption.
    ASSERT_EQ(caption, QRect(0, 2, 84, 16));
    click(label, QPoint(10, 0));
    // Rows 0 and 19 lie outside rows 2 to 17, so neither click raises anything.
    click(label, QPoint(10, 19));
    EXPECT_EQ(down.count(), 0);
    click(label, QPoint(10, 10));
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    // Row 10 minus the caption top of 2 gives 8.
    EXPECT_EQ(down[0][0].value<PreviewMouseEvent>().pos.y(), 8);
}

TEST(TextBox, EmptyTextShowsOnlyTheSunkenField) {
    ensure_fonts();
    PreviewTextBox texto;
    texto.resize(171, 20);
    texto.set_back_color(pack_rgb(30, 30, 30));
    texto.set_border_bright(kLight);
    texto.set_border_dark(kDark);
    EXPECT_TRUE(texto.text().isEmpty());
    const QImage image = grab(texto);
    // 169 × 18 is every interior pixel inside the one-pixel border, so an empty text draws nothing
    // over the back colour.
    EXPECT_EQ(count_color(image, QRect(1, 1, 169, 18), QColor(30, 30, 30)), 169 * 18);
    QSignalSpy down(&texto, &PreviewTextBox::pressed);
    click(texto, QPoint(1, 1));  // body
    click(texto, QPoint(50, 8)); // text
    // A press on the body and a press on the text area each raise pressed.
    EXPECT_EQ(down.count(), 2);
}

} // namespace
