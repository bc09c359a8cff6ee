// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bar and list: thumb placement and drag, arrow buttons, hover, the item store, click
// selection and the whole-row height.

#include "control_test_util.h"

#include "controls/preview_list_box.h"
#include "controls/preview_scroll_bar.h"

#include <QSignalSpy>

using namespace control_test;

namespace {

TEST(ScrollBar, DraggingTheThumbFivePixelsDownRaisesEachEventOnce) {
    ensure_fonts();
    PreviewScrollBar bar;
    bar.resize(17, 153);
    bar.set_maximum(10);
    bar.set_value(2);
    QSignalSpy changed(&bar, &PreviewScrollBar::value_changed);
    QSignalSpy moves(&bar, &PreviewScrollBar::moved);
    QSignalSpy scrolls(&bar, &PreviewScrollBar::thumb_moved);
    const QRect thumb = bar.thumb_rect();
    // The press lands 30 pixels below the thumb's top, and that offset becomes the drag anchor.
    press(bar, thumb.topLeft() + QPoint(8, 30));
    EXPECT_EQ(bar.drag_anchor_y(), 30);
    move(bar, thumb.topLeft() + QPoint(8, 35), Qt::LeftButton);
    // With maximum 10 on a 153-high bar, the thumb is 107 high and its top runs from 18 to 28, so
    // one pixel moves the value by one. Moving 5 pixels down takes value 2 to 7.
    EXPECT_EQ(bar.value(), 7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(scrolls.count(), 1);
    // The thumb moved with the pointer: the next move measures from the anchor again.
    EXPECT_EQ(bar.thumb_rect().top(), 7 + 18);
    // Repeating the same pointer position measures from the anchor again, so the value stays at 7
    // rather than moving another 5.
    move(bar, thumb.topLeft() + QPoint(8, 35), Qt::LeftButton);
    EXPECT_EQ(bar.value(), 7);
    move(bar, thumb.topLeft() + QPoint(8, 200), Qt::LeftButton);
    // A pointer far below the track is expected to stop the value at the maximum.
    EXPECT_EQ(bar.value(), 10) << "not above Max";
    release(bar, thumb.topLeft() + QPoint(8, 200));
    // With no button held, a move is not a drag and leaves the value alone.
    move(bar, bar.thumb_rect().topLeft() + QPoint(8, 0)); // no button: no change
    EXPECT_EQ(bar.value(), 10);
    // The value changed only twice (2 to 7, then 7 to 10), yet `thumb_moved` is expected four
    // times, so it fires even where the value stays the same.
    EXPECT_EQ(scrolls.count(), 4);
}

TEST(ScrollBar, ArrowButtonsStepSinkAndLightUp) {
    ensure_fonts();
    PreviewScrollBar bar;
    bar.resize(17, 153);
    bar.set_maximum(3);
    bar.set_arrow_color(pack_rgb(1, 1, 1));
    bar.set_arrow_hover_color(pack_rgb(9, 9, 9));
    QSignalSpy changed(&bar, &PreviewScrollBar::value_changed);
    QSignalSpy clicks(&bar, &PreviewScrollBar::clicked);

    // (8, 8) lies in the top 18-pixel arrow button. At value 0, stepping up is refused, but
    // `clicked` still fires.
    click(bar, QPoint(8, 8)); // up at value 0: nothing to do, clicked all the same
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicks.count(), 1);
    for (int i = 0; i < 5; ++i)
        click(bar, QPoint(8, 153 - 8));
    // Five clicks on the down button stop at maximum 3, with only three value changes.
    EXPECT_EQ(bar.value(), 3);
    EXPECT_EQ(changed.count(), 3);

    press(bar, QPoint(8, 153 - 8));
    EXPECT_TRUE(bar.down_pressed());
    // (0, 143) is on the left edge of the down button, which spans 135 to 152. Held down, that
    // edge takes the dark border colour, showing the button as sunken. Once released, it goes back
    // to bright.
    EXPECT_EQ(pixel(grab(bar), 0, 153 - 10), to_qcolor(bar.border_dark()));
    release(bar, QPoint(8, 153 - 8));
    EXPECT_FALSE(bar.down_pressed());
    EXPECT_EQ(pixel(grab(bar), 0, 153 - 10), to_qcolor(bar.border_bright()));

    // Hovering a button gives its glyph the hover colour, while the other glyph keeps the plain
    // arrow colour.
    move(bar, QPoint(8, 8));
    EXPECT_EQ(bar.up_glyph_color(), pack_rgb(9, 9, 9));
    EXPECT_EQ(bar.down_glyph_color(), pack_rgb(1, 1, 1));
    move(bar, QPoint(8, 153 - 8));
    EXPECT_EQ(bar.up_glyph_color(), pack_rgb(1, 1, 1));
    EXPECT_EQ(bar.down_glyph_color(), pack_rgb(9, 9, 9));
    move(bar, QPoint(8, 120)); // the track
    EXPECT_EQ(bar.down_glyph_color(), pack_rgb(1, 1, 1));
}

TEST(ScrollBar, MaxEqualToMinHidesTheThumbAndValueIsClamped) {
    ensure_fonts();
    PreviewScrollBar bar;
    bar.resize(17, 153);
    // A negative maximum is expected to come out as 0, which hides the thumb and pins every value
    // to 0.
    bar.set_maximum(-4);
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_TRUE(bar.thumb_rect().isNull());
    bar.set_value(5);
    EXPECT_EQ(bar.value(), 0);
    bar.resize(17, 10);
    // A height of 10 is expected to come out as 54.
    EXPECT_EQ(bar.height(), 54);
}

TEST(ScrollBar, ThumbTakesTheRememberedBackground) {
    ensure_fonts();
    PreviewScrollBar bar;
    bar.resize(17, 153);
    bar.set_maximum(10);
    QObject owner;
    const QImage source = test_background(QSize(100, 300));
    // Amount 255 makes the blend pure source, so captured pixels equal the picture. For example,
    // with amount 255 the formula gives (s*255 + b*0 + 127)/255 = s.
    bar.capture_parts_background(SurfaceRef(&owner, &source), 20, 30, 255);
    bar.set_value(4);
    const QRect thumb = bar.thumb_rect();
    // Inner pixel (1, 1) of the thumb: the source at (x + 1, y + thumb top + 1).
    EXPECT_EQ(pixel(grab(bar), 1, thumb.top() + 1), source.pixelColor(21, 30 + thumb.top() + 1));
    // The up button's inner pixel (1, 1) takes the source at (20 + 1, 30 + 1).
    EXPECT_EQ(pixel(grab(bar), 1, 1), source.pixelColor(21, 31)) << "up button";
}

// A list of the preview's size in Tahoma 8.25 (rows of 15).
struct PreviewList {
    PreviewListBox list;
    PreviewList(int items) {
        ensure_fonts();
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSizeF(8.25);
        list.setFont(font);
        list.resize(598, 165);
        // A selection colour used nowhere else lets `highlighted_row` find the bar by exact pixel
        // match.
        list.set_selection_back_color(pack_rgb(200, 0, 0));
        for (int i = 1; i <= items; ++i)
            list.add_item(QStringLiteral("Item%1").arg(i));
    }
    // The row whose selection bar shows, or -1.
    int highlighted_row() {
        const QImage image = grab(list);
        // Each row is 15 high, so y = r*15 + 7 samples the middle of row r at x = 300, clear of
        // the scroll bar.
        for (int r = 0; r < list.visible_rows(); ++r)
            if (pixel(image, 300, r * 15 + 7) == QColor(200, 0, 0))
                return r;
        return -1;
    }
};

TEST(List, FewerItemsThanRowsHideTheThumbAndClickBelowSelectsTheLast) {
    PreviewList p(5);
    EXPECT_EQ(p.list.visible_rows(), 11);
    EXPECT_EQ(p.list.scroll_bar()->maximum(), 0);
    EXPECT_TRUE(p.list.scroll_bar()->thumb_rect().isNull());
    EXPECT_EQ(p.list.current_index(), 0) << "the first item added is selected";
    QSignalSpy down(&p.list, &PreviewListBox::pressed);
    // y = 140 falls in row 9 (140 / 15), below the five items, so the click picks the last item,
    // index 4. A right click selects as well.
    click(p.list, QPoint(100, 140), Qt::RightButton);
    EXPECT_EQ(p.list.current_index(), 4);
    EXPECT_EQ(p.highlighted_row(), 4);
    // y = 33 falls in row 2, so the click selects index 2.
    click(p.list, QPoint(100, 2 * 15 + 3));
    EXPECT_EQ(p.list.current_index(), 2);
    // Both the right and the left click raise `pressed`.
    EXPECT_EQ(down.count(), 2);
}

TEST(List, RemovingItemsKeepsTheSelectionOnItsItem) {
    PreviewList p(5);
    p.list.set_current_index(3); // Item4
    p.list.remove_item(1);       // above it
    // Removing an item above the selection shifts the index down by one, so it still points at
    // Item4.
    EXPECT_EQ(p.list.current_index(), 2);
    EXPECT_EQ(p.list.item(2), QStringLiteral("Item4"));
    EXPECT_EQ(p.highlighted_row(), 2);
    p.list.remove_item(2); // the selected one
    EXPECT_EQ(p.list.current_index(), -1);
    EXPECT_EQ(p.highlighted_row(), -1);
    // Out-of-range indices are ignored by `remove_item`, and `set_current_index(7)` with three
    // items leaves no selection.
    p.list.remove_item(-1);
    p.list.remove_item(9);
    EXPECT_EQ(p.list.count(), 3);
    p.list.set_current_index(7);
    EXPECT_EQ(p.list.current_index(), -1);
    p.list.clear_items();
    EXPECT_EQ(p.list.count(), 0);
    // With the list empty, a click on row 1 has nothing to select.
    click(p.list, QPoint(100, 20));
    EXPECT_EQ(p.list.current_index(), -1) << "no items: no selection";
}

TEST(List, ScrollBarScrollsTheRows) {
    PreviewList p(20);
    PreviewScrollBar& bar = *p.list.scroll_bar();
    // 20 items in 11 visible rows leave a maximum top row of 20 − 11 = 9.
    EXPECT_EQ(bar.maximum(), 9);
    EXPECT_FALSE(bar.thumb_rect().isNull());
    bar.set_value(3);
    EXPECT_EQ(p.list.top_index(), 3);
    // y = 7 is visible row 0, which at top index 3 is item 3, drawn highlighted in row 0.
    click(p.list, QPoint(100, 7));
    EXPECT_EQ(p.list.current_index(), 3);
    EXPECT_EQ(p.highlighted_row(), 0);
    // Shrinking the list brings top_index back into range.
    for (int i = 0; i < 15; ++i)
        p.list.remove_item(19 - i);
    // Once five items fit in the 11 rows, the maximum drops to 0 and the top index is pulled back
    // to 0.
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(p.list.top_index(), 0);
}

TEST(List, FontChangeResnapsTheHeightToWholeRows) {
    PreviewList p(5);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(12);
    p.list.setFont(big);
    const int row = p.list.row_height();
    EXPECT_NE(row, 15);
    // The height snaps down to whole rows of the new height, so 165 becomes floor(165 / row) ×
    // row. The scroll bar spans that height minus the 1-pixel top and bottom borders.
    EXPECT_EQ(p.list.height(), (165 / row) * row);
    EXPECT_EQ(p.list.visible_rows(), 165 / row);
    EXPECT_EQ(p.list.scroll_bar()->height(), p.list.height() - 2);
}

TEST(List, RowsRepaintFromTheRememberedCapture) {
    PreviewList p(5);
    QObject owner;
    const QImage source = test_background(QSize(700, 300));
    p.list.capture_background(SurfaceRef(&owner, &source), 10, 20, 255);
    p.list.set_fore_color(pack_rgb(1, 2, 3)); // repaints the rows over the remembered background
    // The surface sits 1 pixel inside the border, so surface (300, 100) shows source (10 + 299, 20
    // + 99). Row 0 at y = 7 still shows the selection bar after the repaint.
    EXPECT_EQ(p.list.surface().pixelColor(300, 100), source.pixelColor(10 + 299, 20 + 99));
    EXPECT_EQ(p.list.surface().pixelColor(300, 7), QColor(200, 0, 0));
}

} // namespace
