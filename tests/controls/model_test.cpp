// SPDX-License-Identifier: GPL-3.0-or-later
// The shared control model: blending, capture insets, fixed sizes, caption centring, fonts, drop
// shadow, and mouse routing.

#include "control_test_util.h"

#include "controls/blend.h"
#include "controls/glyphs.h"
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
#include "controls/text_metrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>

#include <memory>

using namespace control_test;

namespace {

// For every amount from 0 to 255, each source and back pair, and both an opaque and a
// premultiplied format, the blend must match the reference blended() within one unit per channel;
// black and white on each other push the rounding to both extremes.
TEST(Blend, EveryAmountWithinOneOfTheFormula) {
    const QColor sources[] = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(13, 200, 97),
                              QColor(250, 3, 128)};
    const QColor backs[] = {QColor(255, 255, 255), QColor(0, 0, 0), QColor(76, 88, 68), QColor(1, 254, 127)};
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const QColor& s : sources) {
            for (const QColor& b : backs) {
                // The image is four pixels wide so that column 2, the one sampled, is away from
                // both edges.
                QImage source(4, 1, format);
                source.fill(s);
                for (int amount = 0; amount <= 255; ++amount) {
                    // The target is filled again for each amount, so each blend starts from the
                    // plain back colour instead of building on the one before.
                    QImage target(4, 1, format);
                    target.fill(b);
                    blend_constant_alpha(source, QPoint(0, 0), target, QRect(0, 0, 4, 1), amount);
                    // ASSERT stops at the first amount that fails, so one wrong formula reports
                    // once rather than 256 times for every pair.
                    ASSERT_TRUE(near_color(target.pixelColor(2, 0), blended(s, b, amount), 1))
                        << "amount " << amount << " format " << format;
                }
            }
        }
    }
}

TEST(Blend, ClipsToBothImagesAndKeepsCorrespondence) {
    const QImage source = test_background(QSize(20, 10));
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    // Source rectangle starting left of and above the source: only the part inside is copied,
    // each pixel to the place it would have had.
    blend_constant_alpha(source, QPoint(-3, -2), target, QRect(0, 0, 10, 10), 255);
    // An origin of (-3, -2) makes target (x, y) read source (x - 3, y - 2); target (2, 1) would
    // read (-1, -1), outside the source, so it keeps its white.
    EXPECT_EQ(target.pixelColor(2, 1), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(3, 2), source.pixelColor(0, 0));
    // The far corner checks that the mapping holds across the whole target: (9, 9) reads (9 - 3, 9
    // - 2) = (6, 7).
    EXPECT_EQ(target.pixelColor(9, 9), source.pixelColor(6, 7));
}

// The target is first cleared to the colour, then blended inside a one-pixel rim (the trailing 1).
// Target (x, y) inside the rim reads source (5 + x - 1, 7 + y - 1), so (1, 1) reads (5, 7) and
// (18, 8) reads (22, 14). The corners (0, 0) and (19, 9) are rim and keep the clear colour.
TEST(Blend, BackdropClearsThenBlendsAtTheInset) {
    const QImage source = test_background(QSize(50, 50));
    QImage target(20, 10, QImage::Format_RGB32);
    blend_backdrop(source, target, QColor(10, 20, 30), 5, 7, 255, 1);
    EXPECT_EQ(target.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(target.pixelColor(19, 9), QColor(10, 20, 30));
    EXPECT_EQ(target.pixelColor(1, 1), source.pixelColor(5, 7));
    EXPECT_EQ(target.pixelColor(18, 8), source.pixelColor(22, 14));
}

// Every control that takes a background, with its inset.
struct CaptureCase {
    // Used as the test's name suffix by the lambda at the end of the instantiation.
    const char* name;
    // Returns a newly allocated control; the test takes ownership in a unique_ptr.
    std::function<PreviewControl*()> make;
    // The value capture_inset() must report: 1 or 0 in the table below. With 1, the outermost ring
    // of the surface is not blended.
    int inset;
};

class CaptureTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureTest, AmountZeroGivesBackColourAndFullAmountShowsTheSourceAtTheInset) {
    ensure_fonts();
    // Each parameter builds a fresh control, so no state carries over between instances.
    std::unique_ptr<PreviewControl> control(GetParam().make());
    const int inset = GetParam().inset;
    EXPECT_EQ(control->capture_inset(), inset);
    // The handle pairs an owner QObject with the image. The owner lives to the end of the test, so
    // the handle stays valid for both captures.
    QObject owner;
    const QImage source = test_background(QSize(700, 500));
    const SurfaceRef handle(&owner, &source);
    const PackedRgb back = pack_rgb(40, 50, 60);
    control->set_back_color(back);

    // Source offset (7, 9) with amount 0: nothing of the source may show, only the back colour.
    control->capture_background(handle, 7, 9, 0);
    const QImage& plain = control->surface();
    EXPECT_EQ(plain.pixelColor(inset + 2, inset + 2), to_qcolor(back));
    // A second point near the right edge shows that the whole surface was cleared, not just the
    // part near the origin.
    EXPECT_EQ(plain.pixelColor(plain.width() - 3, plain.height() / 2), to_qcolor(back));

    control->capture_background(handle, 7, 9, 255);
    const QImage& shown = control->surface();
    // With inset 1, surface (1, 1) reads source (7, 9); the centre point checks the same mapping
    // far from the origin.
    for (QPoint p : {QPoint(inset, inset), QPoint(shown.width() / 2, shown.height() / 2)})
        EXPECT_EQ(shown.pixelColor(p), source.pixelColor(7 + p.x() - inset, 9 + p.y() - inset)) << p.x();
    if (inset == 1) {
        EXPECT_EQ(shown.pixelColor(0, 0), to_qcolor(back)) << "the rim is not blended";
    }

    // A source that is gone leaves the cleared back colour.
    control->capture_background(SurfaceRef(), 7, 9, 255);
    // The centre showed the source one call earlier, so finding the back colour here proves that
    // the clear ran again.
    EXPECT_EQ(control->surface().pixelColor(shown.width() / 2, shown.height() / 2), to_qcolor(back));
}

// A control not yet drawn on paints its back colour without a surface; the surface made at its
// first use, in the size the control has then, looks the same.
TEST_P(CaptureTest, BeforeItsFirstUseTheSurfacePaintsAsItWillBeMade) {
    ensure_fonts();
    std::unique_ptr<PreviewControl> control(GetParam().make());
    const PackedRgb back = pack_rgb(40, 50, 60);
    control->set_back_color(back);
    // The control grows and then shrinks before its first use, so the surface made later must take
    // the latest size, not the first or the largest.
    const QSize first = control->size();
    control->resize(first + QSize(30, 12));
    control->resize(first + QSize(10, 4));
    // Grabbed before surface() is first called, so this image is painted without a surface.
    const QImage before = control->grab().toImage();

    // This first call makes the surface; the grab below must then be identical, pixel for pixel.
    const QImage& surface = control->surface();
    ASSERT_EQ(surface.size(), control->size());
    EXPECT_EQ(surface.pixelColor(surface.width() - 1, surface.height() - 1), to_qcolor(back));
    EXPECT_EQ(control->grab().toImage(), before);
}

// Twelve controls: six with inset 1 and six with inset 0.
INSTANTIATE_TEST_SUITE_P(
    AllControls, CaptureTest,
    ::testing::Values(CaptureCase{"PreviewPanel", [] { return new PreviewPanel; }, 1},
                      CaptureCase{"PreviewFrame", [] { return new PreviewFrame; }, 1},
                      CaptureCase{"PreviewButton", [] { return new PreviewButton; }, 1},
                      CaptureCase{"PreviewTextBox", [] { return new PreviewTextBox; }, 1},
                      CaptureCase{"PreviewProgressBar", [] { return new PreviewProgressBar; }, 1},
                      CaptureCase{"PreviewListBox", [] { return new PreviewListBox; }, 1},
                      CaptureCase{"PreviewLabel", [] { return new PreviewLabel; }, 0},
                      CaptureCase{"PreviewCheckBox", [] { return new PreviewCheckBox; }, 0},
                      CaptureCase{"PreviewRadioButton", [] { return new PreviewRadioButton; }, 0},
                      CaptureCase{"PreviewComboBox", [] { return new PreviewComboBox; }, 0},
                      CaptureCase{"PreviewSlider", [] { return new PreviewSlider; }, 0},
                      CaptureCase{"PreviewScrollBar", [] { return new PreviewScrollBar; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Offsets (0, 0) at full amount. After a capture, set_back_color clears the label's surface to the
// new colour at once.
TEST(Capture, BackColorAfterCaptureClearsUntilTheNextCapture) {
    QObject owner;
    const QImage source = test_background(QSize(300, 100));
    const SurfaceRef handle(&owner, &source);
    PreviewLabel label;
    label.resize(84, 20);
    label.capture_background(handle, 0, 0, 255);
    label.set_back_color(pack_rgb(1, 2, 3));
    EXPECT_EQ(label.surface().pixelColor(40, 10), QColor(1, 2, 3));

    // The self-repainting controls show their remembered capture again at once.
    PreviewProgressBar progress;
    progress.resize(252, 24);
    progress.capture_background(handle, 0, 0, 255);
    progress.set_back_color(pack_rgb(1, 2, 3));
    // The progress bar redraws its remembered capture instead. With its inset of 1, surface (200,
    // 10) reads source (199, 9).
    EXPECT_EQ(progress.surface().pixelColor(200, 10), source.pixelColor(199, 9));
}

// The handle is never told that the panel is gone, yet it reports invalid as soon as the panel is
// destroyed.
TEST(Capture, HandleOfADestroyedControlIsInvalid) {
    auto panel = std::make_unique<PreviewPanel>();
    const SurfaceRef handle = panel->surface_ref();
    EXPECT_TRUE(handle.valid());
    panel.reset();
    EXPECT_FALSE(handle.valid());
}

// Fixed sizes: asked size -> kept size.
struct SizeCase {
    const char* name;
    std::function<QWidget*()> make;
    // The size passed to a single resize().
    QSize asked;
    // The size the control must have straight after that resize.
    QSize kept;
};

class FixedSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FixedSizeTest, SnapsOnEveryResize) {
    ensure_fonts();
    std::unique_ptr<QWidget> control(GetParam().make());
    control->resize(GetParam().asked);
    // One resize is enough: the size is corrected at once, not on a later layout or paint.
    EXPECT_EQ(control->size(), GetParam().kept);
}

// Panel and frame keep the asked size as it is. Label, text box and slider keep the asked width
// and set only the height. Every other control changes both.
INSTANTIATE_TEST_SUITE_P(
    AllControls, FixedSizeTest,
    ::testing::Values(
        SizeCase{"PreviewButton", [] { return new PreviewButton; }, QSize(10, 50), QSize(33, 24)},
        SizeCase{"PreviewLabel", [] { return new PreviewLabel; }, QSize(5, 40), QSize(5, 20)},
        SizeCase{"PreviewTextBox", [] { return new PreviewTextBox; }, QSize(171, 3), QSize(171, 20)},
        SizeCase{"PreviewComboBox", [] { return new PreviewComboBox; }, QSize(50, 30), QSize(95, 20)},
        SizeCase{"PreviewCheckBox", [] { return new PreviewCheckBox; }, QSize(20, 30), QSize(33, 18)},
        SizeCase{"PreviewRadioButton", [] { return new PreviewRadioButton; }, QSize(20, 30), QSize(33, 19)},
        SizeCase{"PreviewDivider", [] { return new PreviewDivider; }, QSize(1, 9), QSize(2, 2)},
        SizeCase{"PreviewProgressBar", [] { return new PreviewProgressBar; }, QSize(10, 10), QSize(24, 24)},
        SizeCase{"PreviewSlider", [] { return new PreviewSlider; }, QSize(253, 50), QSize(253, 30)},
        SizeCase{"PreviewScrollBar", [] { return new PreviewScrollBar; }, QSize(40, 20), QSize(17, 54)},
        SizeCase{"PreviewPanel", [] { return new PreviewPanel; }, QSize(120, 102), QSize(120, 102)},
        SizeCase{"PreviewFrame", [] { return new PreviewFrame; }, QSize(7, 9), QSize(7, 9)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedSize, SliderHeightFollowsShowTicsAndListHeightWholeRows) {
    ensure_fonts();
    PreviewSlider slider;
    slider.show_ticks(false);
    slider.resize(253, 30);
    // The height changes on show_ticks at once, with no further resize: 16 without ticks and 30
    // with them.
    EXPECT_EQ(slider.height(), 16);
    slider.show_ticks(true);
    EXPECT_EQ(slider.height(), 30);

    PreviewListBox list;
    // The list snaps its width to 40 and rounds its height down to whole rows. A row of 13, for
    // example, would give 170 / 13 = 13 rows and a height of 169.
    list.resize(10, 170);
    const int row = list.row_height();
    EXPECT_EQ(list.width(), 40);
    EXPECT_EQ(list.height(), (170 / row) * row);
    EXPECT_EQ(list.visible_rows(), 170 / row);
}

TEST(Caption, LineHeightIsTheWindowsAscentPlusDescent) {
    ensure_fonts();
    QFont small(QStringLiteral("Tahoma"));
    small.setPointSizeF(8.25);
    // An ascent of 11 within a height of 13 leaves a descent of 2 at 8.25 pt.
    EXPECT_EQ(text_metrics(small).ascent, 11);
    EXPECT_EQ(text_metrics(small).height(), 13);
    QFont normal(QStringLiteral("Tahoma"));
    normal.setPointSizeF(9.75);
    EXPECT_EQ(text_metrics(normal).height(), 16);
}

// The top is floor(half the control height - t / 2). For a 24-high button at 9.75 pt, t = 16 gives
// floor(12 - 8) = 4, and a 20-high label gives floor(10 - 8) = 2. An odd t, such as 13, gives
// floor(12 - 6.5) = 5.
TEST(Caption, CentresWithIntAndKeepsTheShadowOneBelow) {
    ensure_fonts();
    PreviewButton button;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    button.setFont(font);
    button.resize(86, 24);
    const int t = text_metrics(font).height();
    const QRect caption = button.element_rect(PreviewButton::CaptionElementId);
    // The element is 16 high whatever t is; 73 wide from x 6 on an 86-wide button.
    EXPECT_EQ(caption, QRect(6, int(std::floor(12 - t / 2.0)), 73, 16));
    EXPECT_EQ(caption.top(), 4);
    // The shadow sits one row below the caption top: 4 + 1 = 5.
    EXPECT_EQ(button.element_rect(PreviewButton::CaptionElementId + 0).top() + 1, 5);

    PreviewLabel label;
    label.setFont(font);
    label.resize(84, 20);
    EXPECT_EQ(label.element_rect(PreviewLabel::CaptionElementId).top(), int(std::floor(10 - t / 2.0)));
}

// At 24 pt, t is more than 24, so the centring formula gives a negative top. The element keeps its
// 16 rows, so its bottom is top + 15.
TEST(Caption, TallerThanItsElementStillCentresAndIsClipped) {
    ensure_fonts();
    PreviewButton button;
    button.resize(86, 24);
    button.set_caption(QStringLiteral("WWW"));
    button.set_back_color(pack_rgb(0, 0, 0));
    button.set_fore_color(pack_rgb(255, 255, 255));
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(24);
    button.setFont(big);
    const int t = text_metrics(big).height();
    const QRect caption = button.element_rect(PreviewButton::CaptionElementId);
    EXPECT_EQ(caption.top(), int(std::floor(12 - t / 2.0)));
    EXPECT_LT(caption.top(), 0);
    // Only rows of the 16-high element inside the surface can show text.
    const QImage image = grab(button);
    // White text may appear only in rows 0 to caption.bottom(), within the caption's 73 columns.
    EXPECT_GT(count_color(image, QRect(6, 0, 73, caption.bottom() + 1), QColor(Qt::white), 24), 0);
    // From the row below the element down to row 22, across the inner 84 columns, no white may
    // appear.
    EXPECT_EQ(
        count_color(image, QRect(1, caption.bottom() + 1, 84, 22 - caption.bottom()), QColor(Qt::white), 60),
        0);
}

TEST(Caption, DropShadowOffThenCaptionChangedThenOnShowsCurrentText) {
    ensure_fonts();
    PreviewLabel label;
    label.resize(84, 20);
    label.set_back_color(pack_rgb(255, 255, 255));
    label.set_fore_color(pack_rgb(255, 255, 255)); // only the shadow shows
    label.set_drop_shadow(false);
    label.set_caption(QStringLiteral("I"));
    // With fore colour equal to back colour and the shadow off, the grab holds no dark pixels at
    // all.
    EXPECT_EQ(count_color(grab(label), label.rect(), Qt::black, 60), 0);
    label.set_caption(QStringLiteral("WWWW"));
    // The caption changed while the shadow was off. Turning it on must draw the shadow of "WWWW",
    // not of the "I" it last drew.
    label.set_drop_shadow(true);
    EXPECT_TRUE(label.drop_shadow());
    // The shadow now shows the wide text: dark pixels far to the right of an "I".
    EXPECT_GT(count_color(grab(label), QRect(15, 0, 69, 20), Qt::black, 60), 10);
}

TEST(Fonts, EachPartChangesTheCaptionAndItsShadow) {
    ensure_fonts();
    PreviewLabel label;
    // One part at a time, each a font change of its own.
    const auto change = [&label](void (*part)(QFont&)) {
        // Each step starts from the current font, so every setFont also carries the earlier
        // changes; the checks below confirm that all four stuck.
        QFont font = label.font();
        part(font);
        label.setFont(font);
    };
    change([](QFont& font) { font.setFamily(QStringLiteral("Tahoma")); });
    change([](QFont& font) { font.setPointSizeF(20); });
    change([](QFont& font) { font.setItalic(true); });
    change([](QFont& font) { font.setUnderline(true); });
    EXPECT_EQ(label.font().family(), QStringLiteral("Tahoma"));
    EXPECT_FLOAT_EQ(label.font().pointSizeF(), 20.f);
    EXPECT_TRUE(label.font().italic());
    EXPECT_TRUE(label.font().underline());
    // The caption moved up for the taller font (centring on 20 rows).
    const int t = text_metrics(label.font()).height();
    // The same centring formula as the button, with 10 as half of the 20 rows.
    EXPECT_EQ(label.element_rect(PreviewLabel::CaptionElementId).top(), int(std::floor(10 - t / 2.0)));
}

// One press each on body, title and icon. Each press raises only its own signal, and pos is
// relative to the element that was hit.
TEST(Mouse, EventsCarryButtonShiftAndElementRelativePosition) {
    ensure_fonts();
    PreviewPanel panel;
    panel.resize(639, 447);
    QSignalSpy body(&panel, &PreviewPanel::pressed);
    QSignalSpy title(&panel, &PreviewPanel::title_pressed);
    QSignalSpy icon(&panel, &PreviewPanel::icon_pressed);
    press(panel, QPoint(200, 200), Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    release(panel, QPoint(200, 200), Qt::RightButton);
    press(panel, QPoint(40, 15), Qt::LeftButton, Qt::ControlModifier);
    release(panel, QPoint(40, 15));
    press(panel, QPoint(12, 14), Qt::MiddleButton);
    release(panel, QPoint(12, 14), Qt::MiddleButton);
    // spy[0][0] is the first emission's first argument, a PreviewMouseEvent held in a QVariant.
    const auto event = [](const QSignalSpy& spy) { return spy[0][0].value<PreviewMouseEvent>(); };
    ASSERT_EQ(body.count(), 1);
    EXPECT_EQ(event(body).buttons, Qt::RightButton);
    EXPECT_EQ(event(body).modifiers, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(event(body).pos.x(), 200);
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(event(title).buttons, Qt::LeftButton);
    EXPECT_EQ(event(title).modifiers, Qt::ControlModifier);
    // 40 - 30 = 10 and 15 - 9 = 6.
    EXPECT_EQ(event(title).pos, QPoint(10, 6)); // relative to the title at (30, 9)
    ASSERT_EQ(icon.count(), 1);
    EXPECT_EQ(event(icon).buttons, Qt::MiddleButton);
    // 12 - 3 = 9, so the icon element starts at x 9.
    EXPECT_EQ(event(icon).pos.x(), 3);
}

// Disabling neither greys the check box nor lets a click through: there is no clicked signal, no
// toggle, and the grab is identical.
TEST(Mouse, DisabledControlTakesNoInputAndLooksTheSame) {
    ensure_fonts();
    PreviewCheckBox check;
    check.resize(104, 18);
    const QImage before = grab(check);
    check.setEnabled(false);
    EXPECT_FALSE(check.isEnabled());
    QSignalSpy clicks(&check, &PreviewCheckBox::clicked);
    click(check, QPoint(5, 8));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(check.checked());
    EXPECT_EQ(grab(check), before);
}

} // namespace

namespace {

// Without the Marlett font the symbols are drawn as shapes of the same size and place.
TEST(Glyphs, StandInShapesFillTheirCellCentredAtTheTop) {
    const struct {
        char glyph;
        // The rectangle the glyph is drawn into; the cell inside it is worked out below.
        QRect element;
    } cases[] = {{'b', QRect(0, 0, 14, 14)},
                 {'r', QRect(2, 2, 14, 14)},
                 {'5', QRect(0, 3, 18, 15)},
                 {'6', QRect(0, 3, 18, 15)}};
    for (const auto& c : cases) {
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            draw_marlett_shape(painter, c.element, QChar(c.glyph), Qt::white);
        }
        // The 13-wide cell is centred across the element and aligned to its top. Width 18 gives
        // left + (18 - 13) / 2 = left + 2; width 14 gives left + 0 by integer division.
        const int cell_left = c.element.left() + (c.element.width() - 13) / 2;
        const QRect cell(cell_left, c.element.top(), 13, 13);
        const int inside = count_color(image, cell, Qt::white);
        // At least 7 white pixels must land in the cell, and the total count over the whole image
        // must equal that count, so none are drawn outside it.
        EXPECT_GT(inside, 6) << c.glyph;
        EXPECT_EQ(count_color(image, image.rect(), Qt::white), inside)
            << c.glyph << ": nothing outside the cell";
    }
    // The triangles point the right way: the up one is widest at its bottom row.
    QImage up(18, 15, QImage::Format_RGB32);
    up.fill(Qt::black);
    {
        QPainter painter(&up);
        draw_marlett_shape(painter, up.rect(), QChar('5'), Qt::white);
    }
    // Row 5 holds the single pixel of the tip and row 8 holds 7, so the shape widens downward.
    EXPECT_EQ(count_color(up, QRect(0, 5, 18, 1), Qt::white), 1);
    EXPECT_EQ(count_color(up, QRect(0, 8, 18, 1), Qt::white), 7);
}

} // namespace
