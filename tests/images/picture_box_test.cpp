#include "images/picture_box.h"

#include <QPixmap>

#include <gtest/gtest.h>

TEST(PictureBox, DrawingKeepsItsTopLeftWhenResizedAndShowsInsideTheBorder) {
    PictureBox pic;
    pic.set_back_color(QColor(0, 0, 255));
    pic.set_border_width(2);
    pic.set_outer_size(QSize(8, 7));
    EXPECT_EQ(pic.inner_size(), QSize(4, 3));
    pic.surface().fill(QColor(255, 0, 0));

    pic.set_outer_size(QSize(10, 7)); // two more columns, same rows
    const QImage& s = pic.surface();
    ASSERT_EQ(s.size(), QSize(6, 3));
    EXPECT_EQ(s.pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(s.pixel(4, 0), qRgb(0, 0, 255));
    EXPECT_EQ(s.pixel(5, 2), qRgb(0, 0, 255));

    const QImage shown = pic.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(10, 7));
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 0, 0)); // the drawing starts inside the border
    EXPECT_EQ(shown.pixel(7, 4), qRgb(0, 0, 255));
    EXPECT_NE(shown.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_NE(shown.pixel(8, 5), qRgb(0, 0, 255));

    pic.clear();
    EXPECT_EQ(pic.surface().pixel(0, 0), qRgb(0, 0, 255));
}

// A drawing left for later drops the old one; when first used it is all in the back colour of
// that moment, and from then on it is kept as any drawing.
TEST(PictureBox, DrawingLeftForLaterIsMadeInTheBackColourAtItsFirstUse) {
    PictureBox pic;
    pic.set_back_color(QColor(0, 0, 255));
    pic.set_outer_size(QSize(6, 5));
    pic.surface().fill(QColor(255, 0, 0));

    pic.set_outer_size_later(QSize(9, 4));
    pic.set_back_color(QColor(0, 255, 0));
    const QImage shown = pic.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(9, 4));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(8, 3), qRgb(0, 255, 0));

    pic.surface().setPixel(1, 1, qRgb(255, 0, 0));
    pic.set_back_color(QColor(0, 0, 255));
    EXPECT_EQ(pic.grab().toImage().pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(pic.surface().pixel(2, 2), qRgb(0, 255, 0));
}
