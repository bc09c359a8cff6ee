// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every preview control at the preview's sizes with fixed colours, over a background
// picture laid out as the menu scene, checks the documented pixel figures on the result and
// keeps the picture as controls_gallery.png beside the test program.

#include "control_test_util.h"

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

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

using namespace control_test;

namespace {

constexpr PackedRgb kLight = pack_rgb(200, 210, 190);
constexpr PackedRgb kDark = pack_rgb(10, 20, 30);
constexpr PackedRgb kControlBG = pack_rgb(76, 88, 68);
constexpr PackedRgb kWindowBG = pack_rgb(62, 70, 55);
constexpr PackedRgb kListBG = pack_rgb(90, 106, 80);
constexpr PackedRgb kText = pack_rgb(216, 222, 211);
constexpr PackedRgb kBright = pack_rgb(255, 255, 255);
constexpr PackedRgb kChecked = pack_rgb(196, 181, 80);
constexpr PackedRgb kSelection = pack_rgb(150, 60, 40);
constexpr PackedRgb kTrack = pack_rgb(0, 0, 0);
constexpr PackedRgb kTick = pack_rgb(127, 140, 127);
constexpr int kAmount = 160; // what shows of the picture behind
constexpr int kInk = 24;     // text is antialiased: stroke cores within this of their colour

// The menu scene's controls at the preview's places, coloured and blended as the window does.
struct Gallery {
    QImage background = test_background(QSize(800, 600));
    QWidget scene;
    PreviewPanel* panel = new PreviewPanel(&scene);
    PreviewFrame* frame = new PreviewFrame(&scene);
    PreviewCheckBox* check = new PreviewCheckBox(&scene);
    PreviewRadioButton* radio = new PreviewRadioButton(&scene);
    PreviewLabel* label = new PreviewLabel(&scene);
    PreviewTextBox* texto = new PreviewTextBox(&scene);
    PreviewComboBox* combo = new PreviewComboBox(&scene);
    PreviewProgressBar* progress = new PreviewProgressBar(&scene);
    PreviewSlider* slider = new PreviewSlider(&scene);
    PreviewDivider* line = new PreviewDivider(&scene);
    PreviewListBox* list = new PreviewListBox(&scene);
    PreviewButton* button = new PreviewButton(&scene);
    PreviewScrollBar* bar_long = new PreviewScrollBar(&scene); // maximum 200 beside the panel

    Gallery() {
        ensure_fonts();
        scene.resize(800, 600);
        // Fonts first, as a window gives its stored values before the size.
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSizeF(9.75);
        for (PreviewControl* c :
             std::initializer_list<PreviewControl*>{panel, check, radio, label, texto, button})
            c->setFont(tahoma);
        QFont small(QStringLiteral("Tahoma"));
        small.setPointSizeF(8.25);
        list->setFont(small);
        QFont tiny(QStringLiteral("Tahoma"));
        tiny.setPointSizeF(6);
        combo->setFont(tiny);
        panel->setGeometry(109, 52, 639, 447);
        frame->setGeometry(118, 85, 621, 371);
        check->setGeometry(132, 95, 104, 18);
        radio->setGeometry(129, 123, 104, 19);
        label->setGeometry(130, 157, 84, 20);
        texto->setGeometry(217, 157, 171, 20);
        combo->setGeometry(217, 188, 171, 20);
        progress->setGeometry(449, 116, 252, 24);
        slider->setGeometry(449, 183, 253, 30);
        line->setGeometry(127, 238, 600, 2);
        list->setGeometry(128, 270, 598, 165);
        button->setGeometry(653, 465, 86, 24);
        bar_long->setGeometry(770, 60, 17, 153);

        panel->set_title(QStringLiteral("Panel"));
        check->set_caption(QStringLiteral(" CheckBox"));
        radio->set_caption(QStringLiteral("RadioButton"));
        label->set_caption(QStringLiteral("TextBox"));
        texto->set_text(QStringLiteral("Text"));
        button->set_caption(QStringLiteral("Button"));
        for (CaptionedControl* c :
             std::initializer_list<CaptionedControl*>{panel, check, radio, label, button, combo})
            c->set_drop_shadow(true);
        progress->set_value(4);
        slider->set_tick_count(20);
        for (int i = 1; i <= 5; ++i)
            list->add_item(QStringLiteral("Item%1").arg(i));
        bar_long->set_maximum(200);
        bar_long->set_value(100);
        check->set_checked(true);
        radio->set_checked(true);

        recolour();
    }

    // The recolouring of the preview: border colours, back colours, blends, then text colours.
    void recolour() {
        panel->set_border_bright(kLight);
        panel->set_border_dark(kDark);
        button->set_border_bright(kLight), button->set_border_dark(kDark);
        check->set_border_bright(kLight), check->set_border_dark(kDark);
        radio->set_border_bright(kLight), radio->set_border_dark(kDark);
        texto->set_border_bright(kLight), texto->set_border_dark(kDark);
        combo->set_border_bright(kLight), combo->set_border_dark(kDark);
        progress->set_border_bright(kLight), progress->set_border_dark(kDark);
        slider->set_border_bright(kLight), slider->set_border_dark(kDark);
        line->set_border_bright(kLight), line->set_border_dark(kDark);
        frame->set_border_bright(kLight), frame->set_border_dark(kDark);
        list->set_border_bright(kLight), list->set_border_dark(kDark);
        bar_long->set_border_bright(kLight), bar_long->set_border_dark(kDark);

        for (PreviewControl* c :
             std::initializer_list<PreviewControl*>{panel, button, frame, check, radio, slider, label})
            c->set_back_color(kControlBG);
        slider->set_thumb_color(kControlBG);
        list->set_scroll_parts_color(kControlBG);
        const SurfaceRef picture(&scene, &background);
        panel->capture_background(picture, 109, 52, kAmount);
        frame->capture_background(panel->surface_ref(), 118 - 109 + 1, 85 - 52 + 1, kAmount);
        check->capture_background(panel->surface_ref(), 132 - 109, 95 - 52, kAmount);
        radio->capture_background(panel->surface_ref(), 129 - 109, 123 - 52, kAmount);
        button->capture_background(panel->surface_ref(), 653 - 109 + 1, 465 - 52 + 1, kAmount);
        label->capture_background(frame->surface_ref(), 130 - 118, 157 - 85, kAmount);
        slider->capture_background(frame->surface_ref(), 449 - 118, 183 - 85, kAmount);
        for (PreviewControl* c : std::initializer_list<PreviewControl*>{texto, combo, progress})
            c->set_back_color(kWindowBG);
        combo->capture_background(frame->surface_ref(), 217 - 118 + 1, 188 - 85 + 1, kAmount);
        texto->capture_background(frame->surface_ref(), 217 - 118 + 1, 157 - 85 + 1, kAmount);
        progress->capture_background(frame->surface_ref(), 449 - 118 + 1, 116 - 85 + 1, kAmount);
        list->set_scroll_track_color(kWindowBG);
        list->capture_scroll_track_background(frame->surface_ref(), 128 - 118 + 1, 270 - 85 + 1, kAmount);
        list->set_selection_back_color(kSelection);
        list->set_back_color(kListBG);
        check->set_box_color(kListBG);
        radio->set_circle_color(kListBG);
        list->capture_background(frame->surface_ref(), 128 - 118 + 1, 270 - 85 + 1, kAmount);
        bar_long->capture_background(SurfaceRef(&scene, &background), 770, 60, kAmount);
        bar_long->capture_parts_background(SurfaceRef(&scene, &background), 770, 60, kAmount);

        label->set_fore_color(kText);
        texto->set_fore_color(kText);
        combo->set_fore_color(kText);
        radio->set_unchecked_color(kText);
        list->set_fore_color(kText);
        button->set_fore_color(kBright);
        check->set_hover_color(kBright);
        list->set_selection_fore_color(kBright);
        combo->set_arrow_color(kLight);
        list->set_arrow_color(kLight);
        check->set_unchecked_color(kText);
        check->set_checked_color(kChecked);
        radio->set_checked_color(kChecked);
        progress->set_block_color(kChecked);
        panel->set_fore_color(kBright);
        slider->set_tick_color(kTick);
        slider->set_track_color(kTrack);
    }

    // The scene as the player sees it: the picture, then each control's own rendering.
    QImage render() {
        QImage image = background.copy();
        QPainter painter(&image);
        for (QObject* child : scene.children())
            if (auto* w = qobject_cast<QWidget*>(child))
                painter.drawImage(w->pos(), grab(*w));
        return image;
    }
};

// Checks the four edge lines of a rectangle: top/left in one colour, bottom/right in the other,
// with the bottom row owning the bottom-left corner and the right column the top-right one.
void expect_border(const QImage& image, const QRect& r, PackedRgb top_left, PackedRgb bottom_right,
                   bool right_from_row_one = false) {
    const QColor tl = to_qcolor(top_left), br = to_qcolor(bottom_right);
    EXPECT_EQ(pixel(image, r.left() + r.width() / 2, r.top()), tl) << "top row";
    EXPECT_EQ(pixel(image, r.left(), r.top() + r.height() / 2), tl) << "left column";
    EXPECT_EQ(pixel(image, r.left() + r.width() / 2, r.bottom()), br) << "bottom row";
    EXPECT_EQ(pixel(image, r.right(), r.top() + r.height() / 2), br) << "right column";
    EXPECT_EQ(pixel(image, r.left(), r.top()), tl) << "top-left corner";
    EXPECT_EQ(pixel(image, r.left(), r.bottom()), br) << "bottom-left corner";
    EXPECT_EQ(pixel(image, r.right(), r.bottom()), br) << "bottom-right corner";
    EXPECT_EQ(pixel(image, r.right(), r.top()), right_from_row_one ? tl : br) << "top-right corner";
}

class GalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gallery_ = new Gallery;
        picture_ = new QImage(gallery_->render());
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("controls_gallery.png");
        picture_->save(path);
    }
    static void TearDownTestSuite() {
        delete picture_;
        delete gallery_;
    }
    static Gallery* gallery_;
    static QImage* picture_;
};

Gallery* GalleryTest::gallery_ = nullptr;
QImage* GalleryTest::picture_ = nullptr;

TEST_F(GalleryTest, PanelAndFrameBordersInsetAndCloseBox) {
    const QImage panel = grab(*gallery_->panel);
    ASSERT_EQ(panel.size(), QSize(639, 447));
    expect_border(panel, panel.rect(), kLight, kDark);
    // Inset 1: source pixel (x + u, y + v) lands on (1 + u, 1 + v).
    for (QPoint p : {QPoint(1, 1), QPoint(300, 300), QPoint(637, 445)}) {
        const QColor source = gallery_->background.pixelColor(109 + p.x() - 1, 52 + p.y() - 1);
        EXPECT_TRUE(near_color(pixel(panel, p.x(), p.y()), blended(source, to_qcolor(kControlBG), kAmount), 1));
    }
    // The close box at (W - 26, 8), 18 x 18, raised; its glyph in the close glyph's colour.
    expect_border(panel, QRect(613, 8, 18, 18), kLight, kDark);
    EXPECT_GT(count_color(panel, QRect(615, 10, 14, 14), to_qcolor(0x809188)), 4);
    // The icon at (9, 10) is never blended.
    EXPECT_EQ(pixel(panel, 9, 10), QColor(76, 88, 68));
    // The title (white) with its black shadow one pixel down and right.
    EXPECT_GT(count_color(panel, QRect(30, 9, 584, 18), to_qcolor(kBright), kInk), 20);
    EXPECT_GT(count_color(panel, QRect(31, 10, 584, 18), Qt::black, kInk), 5);
    EXPECT_EQ(count_color(panel, QRect(0, 28, 639, 400), to_qcolor(kBright), kInk), 0);

    const QImage frame = grab(*gallery_->frame);
    expect_border(frame, frame.rect(), kDark, kLight);
    // The frame captured from the panel at its offset + 1: each pixel is the panel's beneath it,
    // mixed once more with the back colour.
    const QColor under = panel.pixelColor(118 - 109 + 40, 85 - 52 + 40);
    EXPECT_TRUE(near_color(pixel(frame, 40, 40), blended(under, to_qcolor(kControlBG), kAmount), 1));
}

TEST_F(GalleryTest, ButtonLabelTextBoxAndDivider) {
    const QImage button = grab(*gallery_->button);
    ASSERT_EQ(button.size(), QSize(86, 24));
    expect_border(button, button.rect(), kLight, kDark);
    EXPECT_GT(count_color(button, QRect(6, 1, 73, 22), to_qcolor(kBright), kInk), 10);
    EXPECT_EQ(count_color(button, QRect(79, 1, 6, 22), to_qcolor(kBright), kInk), 0) << "caption clipped at W - 13";

    const QImage label = grab(*gallery_->label);
    ASSERT_EQ(label.size(), QSize(84, 20));
    EXPECT_GT(count_color(label, label.rect(), to_qcolor(kText), kInk), 10);
    // No border: the corners show the blended background.
    const QColor source = gallery_->frame->surface().pixelColor(130 - 118, 157 - 85);
    EXPECT_TRUE(near_color(pixel(label, 0, 0), blended(source, to_qcolor(kControlBG), kAmount), 1));

    const QImage texto = grab(*gallery_->texto);
    expect_border(texto, texto.rect(), kDark, kLight, /*right_from_row_one=*/true);
    EXPECT_EQ(pixel(texto, 170, 1), to_qcolor(kLight));
    EXPECT_GT(count_color(texto, QRect(3, 2, 168, 17), to_qcolor(kText), kInk), 10);

    const QImage line = grab(*gallery_->line);
    ASSERT_EQ(line.size(), QSize(600, 2));
    for (int x : {0, 300, 599}) {
        EXPECT_EQ(pixel(line, x, 0), to_qcolor(kDark));
        EXPECT_EQ(pixel(line, x, 1), to_qcolor(kLight));
    }
}

TEST_F(GalleryTest, CheckBoxSquareAndGlyph) {
    const QImage check = grab(*gallery_->check);
    ASSERT_EQ(check.size(), QSize(104, 18));
    expect_border(check, QRect(0, 3, 12, 12), kDark, kLight);
    // The check mark shows only inside the square (12 x 12 of its 14 x 14).
    EXPECT_GT(count_color(check, QRect(1, 4, 10, 10), to_qcolor(kChecked), kInk), 5);
    EXPECT_EQ(count_color(check, QRect(12, 0, 7, 18), to_qcolor(kChecked), kInk), 0);
    // The caption at 19 in the checked colour.
    EXPECT_GT(count_color(check, QRect(19, 0, 85, 18), to_qcolor(kChecked), kInk), 10);
}

TEST_F(GalleryTest, RadioCircleArcsAndDot) {
    const QImage radio = grab(*gallery_->radio);
    ASSERT_EQ(radio.size(), QSize(104, 19));
    // Circle of radius 6 around (9, 9): dark upper-left arc (0.5 to 4 radians), light lower-right.
    EXPECT_EQ(pixel(radio, 9, 3), to_qcolor(kDark)) << "top, 90 degrees";
    EXPECT_EQ(pixel(radio, 3, 9), to_qcolor(kDark)) << "left, 180 degrees";
    EXPECT_EQ(pixel(radio, 15, 9), to_qcolor(kLight)) << "right, 0 degrees";
    EXPECT_EQ(pixel(radio, 9, 15), to_qcolor(kLight)) << "bottom, 270 degrees";
    // Inside: a ring in the circle colour around the dot of radius 3.
    EXPECT_EQ(pixel(radio, 9, 5), to_qcolor(kListBG));
    EXPECT_EQ(pixel(radio, 9, 9), to_qcolor(kChecked));
    EXPECT_EQ(pixel(radio, 7, 9), to_qcolor(kChecked));
    // Outside the circle the body shows (not the circle colour).
    EXPECT_NE(pixel(radio, 1, 1), to_qcolor(kListBG));
    EXPECT_GT(count_color(radio, QRect(28, 0, 76, 19), to_qcolor(kChecked), kInk), 10);
}

TEST_F(GalleryTest, ComboFieldAndArrow) {
    const QImage combo = grab(*gallery_->combo);
    ASSERT_EQ(combo.size(), QSize(171, 20));
    expect_border(combo, combo.rect(), kDark, kLight, true);
    EXPECT_GT(count_color(combo, QRect(152, 3, 18, 15), to_qcolor(kLight), kInk), 8) << "arrow";
    EXPECT_EQ(count_color(combo, QRect(1, 1, 150, 18), to_qcolor(kText), kInk), 0) << "the text line stays empty";
}

TEST_F(GalleryTest, SliderTicksTrackThumbAndLabels) {
    const QImage slider = grab(*gallery_->slider);
    ASSERT_EQ(slider.size(), QSize(253, 30));
    // 20 ticks on 253: step 12, marks at 16, 28, ..., 232, nowhere else on rows 14..16.
    for (int x = 9; x < 245; ++x) {
        const bool mark = x >= 16 && x <= 232 && (x - 4) % 12 == 0;
        EXPECT_EQ(pixel(slider, x, 15) == to_qcolor(kTick), mark) << "x = " << x;
    }
    // End ticks at 4 and W - 4 (the thumb at 0 hides the upper part of the left one).
    EXPECT_EQ(pixel(slider, 249, 14), to_qcolor(kTick));
    EXPECT_EQ(pixel(slider, 4, 17), to_qcolor(kTick));
    // The track: black with a light bottom row (y = 9) and right column.
    EXPECT_EQ(pixel(slider, 100, 7), to_qcolor(kTrack));
    EXPECT_EQ(pixel(slider, 100, 9), to_qcolor(kLight));
    EXPECT_EQ(pixel(slider, 252, 7), to_qcolor(kLight));
    // The thumb at 0 (value 0): raised 8 x 16.
    expect_border(slider, QRect(0, 0, 8, 16), kLight, kDark);
    EXPECT_EQ(gallery_->slider->min_label_text(), QStringLiteral("0.00"));
    EXPECT_EQ(gallery_->slider->max_label_text(), QStringLiteral("10.00"));
    EXPECT_GT(count_color(slider, QRect(0, 19, 38, 11), to_qcolor(kTick), kInk), 5);
    EXPECT_GT(count_color(slider, QRect(215, 19, 38, 11), to_qcolor(kTick), kInk), 5);
}

TEST_F(GalleryTest, ProgressBlocks) {
    const QImage progress = grab(*gallery_->progress);
    ASSERT_EQ(progress.size(), QSize(252, 24));
    expect_border(progress, progress.rect(), kDark, kLight);
    EXPECT_EQ(gallery_->progress->slot_count(), 21);
    for (int j = 0; j < 9; ++j) {
        const int left = 4 + 12 * j;
        const bool filled = j < 8;
        EXPECT_EQ(pixel(progress, left, 4) == to_qcolor(kChecked), filled) << j;
        EXPECT_EQ(pixel(progress, left + 7, 19) == to_qcolor(kChecked), filled) << j;
        EXPECT_NE(pixel(progress, left + 8, 10), to_qcolor(kChecked)) << j;
        EXPECT_NE(pixel(progress, left, 3), to_qcolor(kChecked)) << j;
        EXPECT_NE(pixel(progress, left, 20), to_qcolor(kChecked)) << j;
    }
}

TEST_F(GalleryTest, ListRowsSelectionAndScrollBar) {
    PreviewListBox& list = *gallery_->list;
    const QImage image = grab(list);
    const int row = list.row_height();
    EXPECT_EQ(row, 15); // "H" in Tahoma 8.25 is 13 high
    ASSERT_EQ(image.height(), 165);
    EXPECT_EQ(list.visible_rows(), 11);
    EXPECT_EQ(list.visible_rows(), image.height() / row);
    expect_border(image, image.rect(), kDark, kLight);
    // The first item is selected: a bar of exactly one row, from x = 0 to W - 2.
    for (int y = 1; y < row; ++y)
        EXPECT_EQ(pixel(image, 300, y), to_qcolor(kSelection)) << y;
    EXPECT_NE(pixel(image, 300, row), to_qcolor(kSelection));
    EXPECT_GT(count_color(image, QRect(2, 0, 60, row), to_qcolor(kBright), kInk), 5) << "selected text";
    EXPECT_GT(count_color(image, QRect(2, row, 60, 4 * row), to_qcolor(kText), kInk), 20) << "other items";
    // Five items in 11 rows: nothing to scroll, the thumb is hidden.
    EXPECT_EQ(list.scroll_bar()->maximum(), 0);
    EXPECT_TRUE(list.scroll_bar()->thumb_rect().isNull());
    EXPECT_EQ(list.scroll_bar()->geometry(), QRect(598 - 18, 1, 17, image.height() - 2));
    // Buttons of the scroll bar: raised, the down one at H - 18.
    expect_border(image, QRect(580, 1, 17, 18), kLight, kDark, true);
    expect_border(image, QRect(580, 1 + image.height() - 2 - 18, 17, 18), kLight, kDark, true);
}

TEST_F(GalleryTest, ScrollBarThumbForMax10And200) {
    PreviewScrollBar bar;
    bar.resize(17, 153);
    bar.set_maximum(10);
    for (int value : {0, 4, 10}) {
        bar.set_value(value);
        EXPECT_EQ(bar.thumb_rect(), QRect(0, value + 18, 17, 107)) << value;
    }
    const QImage shown = grab(bar);
    expect_border(shown, QRect(0, 28, 17, 107), bar.border_bright(), bar.border_dark(), true);

    bar.set_maximum(200);
    for (int value : {0, 100, 200}) {
        bar.set_value(value);
        EXPECT_EQ(bar.thumb_rect(), QRect(0, 18 + qRound(99.0 * value / 200), 17, 18)) << value;
    }
    EXPECT_EQ(gallery_->bar_long->thumb_rect(), QRect(0, 68, 17, 18));
}

} // namespace
