// Scroll bar and list: thumb placement and drag, arrow buttons, hover, the item store, click
// selection and the whole-row height.

#include "control_test_util.h"

#include "controls/labarra.h"
#include "controls/lalista.h"

#include <QSignalSpy>

using namespace control_test;

namespace {

TEST(ScrollBar, DraggingTheThumbFivePixelsDownRaisesEachEventOnce) {
    ensure_fonts();
    labarra bar;
    bar.resize(17, 153);
    bar.setMax(10);
    bar.setValue(2);
    QSignalSpy changed(&bar, &labarra::Changed);
    QSignalSpy moves(&bar, &labarra::MouseMove);
    QSignalSpy scrolls(&bar, &labarra::Scroll);
    const QRect thumb = bar.thumb_rect();
    press(bar, thumb.topLeft() + QPoint(8, 30));
    EXPECT_FLOAT_EQ(bar.DragAnchorY(), 30);
    move(bar, thumb.topLeft() + QPoint(8, 35), Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(scrolls.count(), 1);
    // The thumb moved with the pointer: the next move measures from the anchor again.
    EXPECT_EQ(bar.thumb_rect().top(), 7 + 18);
    move(bar, thumb.topLeft() + QPoint(8, 35), Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 7);
    move(bar, thumb.topLeft() + QPoint(8, 200), Qt::LeftButton);
    EXPECT_EQ(bar.Value(), 10) << "not above Max";
    release(bar, thumb.topLeft() + QPoint(8, 200));
    move(bar, bar.thumb_rect().topLeft() + QPoint(8, 0)); // no button: no change
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_EQ(scrolls.count(), 4);
}

TEST(ScrollBar, ArrowButtonsStepSinkAndLightUp) {
    ensure_fonts();
    labarra bar;
    bar.resize(17, 153);
    bar.setMax(3);
    bar.setSymbolColor(ole(1, 1, 1));
    bar.setSymbolOverColor(ole(9, 9, 9));
    QSignalSpy changed(&bar, &labarra::Changed);
    QSignalSpy clicks(&bar, &labarra::Click);

    click(bar, QPoint(8, 8)); // up at Value 0: nothing to do, Click all the same
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(clicks.count(), 1);
    for (int i = 0; i < 5; ++i)
        click(bar, QPoint(8, 153 - 8));
    EXPECT_EQ(bar.Value(), 3);
    EXPECT_EQ(changed.count(), 3);

    press(bar, QPoint(8, 153 - 8));
    EXPECT_TRUE(bar.down_pressed());
    EXPECT_EQ(pixel(grab(bar), 0, 153 - 10), rgb(bar.Color3DDark()));
    release(bar, QPoint(8, 153 - 8));
    EXPECT_FALSE(bar.down_pressed());
    EXPECT_EQ(pixel(grab(bar), 0, 153 - 10), rgb(bar.Color3DLight()));

    move(bar, QPoint(8, 8));
    EXPECT_EQ(bar.up_glyph_color(), ole(9, 9, 9));
    EXPECT_EQ(bar.down_glyph_color(), ole(1, 1, 1));
    move(bar, QPoint(8, 153 - 8));
    EXPECT_EQ(bar.up_glyph_color(), ole(1, 1, 1));
    EXPECT_EQ(bar.down_glyph_color(), ole(9, 9, 9));
    move(bar, QPoint(8, 120)); // the track
    EXPECT_EQ(bar.down_glyph_color(), ole(1, 1, 1));
}

TEST(ScrollBar, MaxEqualToMinHidesTheThumbAndValueIsClamped) {
    ensure_fonts();
    labarra bar;
    bar.resize(17, 153);
    bar.setMax(-4);
    EXPECT_EQ(bar.Max(), 0);
    EXPECT_TRUE(bar.thumb_rect().isNull());
    bar.setValue(5);
    EXPECT_EQ(bar.Value(), 0);
    bar.resize(17, 10);
    EXPECT_EQ(bar.height(), 54);
}

TEST(ScrollBar, ThumbTakesTheRememberedBackground) {
    ensure_fonts();
    labarra bar;
    bar.resize(17, 153);
    bar.setMax(10);
    QObject owner;
    const QImage source = test_background(QSize(100, 300));
    bar.obtener_imagen_fondo2(DrawingHandle(&owner, &source), 20, 30, 255);
    bar.setValue(4);
    const QRect thumb = bar.thumb_rect();
    // Inner pixel (1, 1) of the thumb: the source at (x + 1, y + thumb top + 1).
    EXPECT_EQ(pixel(grab(bar), 1, thumb.top() + 1), source.pixelColor(21, 30 + thumb.top() + 1));
    EXPECT_EQ(pixel(grab(bar), 1, 1), source.pixelColor(21, 31)) << "up button";
}

// A list of the preview's size in Tahoma 8.25 (rows of 15).
struct PreviewList {
    lalista list;
    PreviewList(int items) {
        ensure_fonts();
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSizeF(8.25);
        list.setFont(font);
        list.resize(598, 165);
        list.setSelectionBackColor(ole(200, 0, 0));
        for (int i = 1; i <= items; ++i)
            list.AddItem(QStringLiteral("Item%1").arg(i));
    }
    // The row whose selection bar shows, or -1.
    int highlighted_row() {
        const QImage image = grab(list);
        for (int r = 0; r < list.VisibleRows(); ++r)
            if (pixel(image, 300, r * 15 + 7) == QColor(200, 0, 0))
                return r;
        return -1;
    }
};

TEST(List, FewerItemsThanRowsHideTheThumbAndClickBelowSelectsTheLast) {
    PreviewList p(5);
    EXPECT_EQ(p.list.VisibleRows(), 11);
    EXPECT_EQ(p.list.scroll_bar()->Max(), 0);
    EXPECT_TRUE(p.list.scroll_bar()->thumb_rect().isNull());
    EXPECT_EQ(p.list.GetListIndex(), 0) << "the first item added is selected";
    QSignalSpy down(&p.list, &lalista::MouseDown);
    click(p.list, QPoint(100, 140), Qt::RightButton);
    EXPECT_EQ(p.list.GetListIndex(), 4);
    EXPECT_EQ(p.highlighted_row(), 4);
    click(p.list, QPoint(100, 2 * 15 + 3));
    EXPECT_EQ(p.list.GetListIndex(), 2);
    EXPECT_EQ(down.count(), 2);
}

TEST(List, RemovingItemsKeepsTheSelectionOnItsItem) {
    PreviewList p(5);
    p.list.SetListIndex(3); // Item4
    p.list.RemoveItem(1);   // above it
    EXPECT_EQ(p.list.GetListIndex(), 2);
    EXPECT_EQ(p.list.item(2), QStringLiteral("Item4"));
    EXPECT_EQ(p.highlighted_row(), 2);
    p.list.RemoveItem(2); // the selected one
    EXPECT_EQ(p.list.GetListIndex(), -1);
    EXPECT_EQ(p.highlighted_row(), -1);
    p.list.RemoveItem(-1);
    p.list.RemoveItem(9);
    EXPECT_EQ(p.list.ListCount(), 3);
    p.list.SetListIndex(7);
    EXPECT_EQ(p.list.GetListIndex(), -1);
    p.list.Clear();
    EXPECT_EQ(p.list.ListCount(), 0);
    click(p.list, QPoint(100, 20));
    EXPECT_EQ(p.list.GetListIndex(), -1) << "no items: no selection";
}

TEST(List, ScrollBarScrollsTheRows) {
    PreviewList p(20);
    labarra& bar = *p.list.scroll_bar();
    EXPECT_EQ(bar.Max(), 9);
    EXPECT_FALSE(bar.thumb_rect().isNull());
    bar.setValue(3);
    EXPECT_EQ(p.list.TopIndex(), 3);
    click(p.list, QPoint(100, 7));
    EXPECT_EQ(p.list.GetListIndex(), 3);
    EXPECT_EQ(p.highlighted_row(), 0);
    // Shrinking the list brings TopIndex back into range.
    for (int i = 0; i < 15; ++i)
        p.list.RemoveItem(19 - i);
    EXPECT_EQ(bar.Max(), 0);
    EXPECT_EQ(p.list.TopIndex(), 0);
}

TEST(List, FontChangeResnapsTheHeightToWholeRows) {
    PreviewList p(5);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(12);
    p.list.setFont(big);
    const int row = p.list.row_height();
    EXPECT_NE(row, 15);
    EXPECT_EQ(p.list.height(), (165 / row) * row);
    EXPECT_EQ(p.list.VisibleRows(), 165 / row);
    EXPECT_EQ(p.list.scroll_bar()->height(), p.list.height() - 2);
}

TEST(List, RowsRepaintFromTheRememberedCapture) {
    PreviewList p(5);
    QObject owner;
    const QImage source = test_background(QSize(700, 300));
    p.list.obtener_imagen_fondo(DrawingHandle(&owner, &source), 10, 20, 255);
    p.list.setForeColor(ole(1, 2, 3)); // repaints the rows over the remembered background
    EXPECT_EQ(p.list.surface().pixelColor(300, 100), source.pixelColor(10 + 299, 20 + 99));
    EXPECT_EQ(p.list.surface().pixelColor(300, 7), QColor(200, 0, 0));
}

} // namespace
