// SPDX-License-Identifier: GPL-3.0-or-later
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

// Painting a picture whose drawing waits shows the back colour of the moment and leaves the
// drawing to its first use.
TEST(PictureBox, PaintingDoesNotMakeADrawingThatWaits) {
    PictureBox pic;
    pic.set_back_color(QColor(0, 255, 0));
    pic.set_border_width(1);
    pic.set_outer_size_later(QSize(8, 6));
    EXPECT_EQ(pic.grab().toImage().pixel(1, 1), qRgb(0, 255, 0));

    pic.set_back_color(QColor(0, 0, 255));
    EXPECT_EQ(pic.grab().toImage().pixel(6, 4), qRgb(0, 0, 255));
    ASSERT_EQ(pic.surface().size(), QSize(6, 4));
    EXPECT_EQ(pic.surface().pixel(0, 0), qRgb(0, 0, 255));
}

TEST(PictureBox, APictureOfTheDrawingsSizeAndFormatBecomesTheDrawingUncopied) {
    QImage exact(QSize(9, 4), QImage::Format_RGB32);
    exact.fill(QColor(200, 10, 10));
    const struct {
        const char* name;
        QImage picture;
        bool taken;
    } cases[] = {
        {"exact", exact, true},
        {"narrower", exact.copy(0, 0, 8, 4), false},
        {"taller", QImage(QSize(9, 5), QImage::Format_RGB32), false},
        {"with alpha", exact.convertToFormat(QImage::Format_ARGB32), false},
        {"null", QImage(), false},
    };
    for (const auto& c : cases) {
        PictureBox pic;
        pic.set_back_color(QColor(0, 0, 255));
        pic.set_outer_size_later(QSize(9, 4));
        EXPECT_EQ(pic.adopt_surface(c.picture), c.taken) << c.name;
        const QImage& drawing = pic.surface();
        ASSERT_EQ(drawing.size(), QSize(9, 4)) << c.name;
        EXPECT_EQ(drawing.constBits() == c.picture.constBits(), c.taken) << c.name;
        EXPECT_EQ(pic.grab().toImage().pixel(8, 3), c.taken ? qRgb(200, 10, 10) : qRgb(0, 0, 255)) << c.name;
    }

    // Drawing on a taken picture leaves the caller's image as it was.
    PictureBox pic;
    pic.set_outer_size(QSize(9, 4));
    ASSERT_TRUE(pic.adopt_surface(exact));
    pic.clear();
    EXPECT_EQ(exact.pixel(0, 0), qRgb(200, 10, 10));
    EXPECT_NE(pic.surface().pixel(0, 0), qRgb(200, 10, 10));
}
