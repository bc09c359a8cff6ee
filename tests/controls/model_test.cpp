// The shared control model: blending, capture insets, fixed sizes, caption centring, fonts, drop
// shadow, and mouse routing.

#include "control_test_util.h"

#include "controls/blend.h"
#include "controls/elboton.h"
#include "controls/elcheck.h"
#include "controls/elcombo.h"
#include "controls/elframe.h"
#include "controls/ellabel.h"
#include "controls/elline3d.h"
#include "controls/elpanel.h"
#include "controls/elprogress.h"
#include "controls/elradio.h"
#include "controls/elslider.h"
#include "controls/eltexto.h"
#include "controls/glyphs.h"
#include "controls/labarra.h"
#include "controls/lalista.h"
#include "controls/text_metrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>

#include <memory>

using namespace control_test;

namespace {

TEST(Blend, EveryAmountWithinOneOfTheFormula) {
    const QColor sources[] = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(13, 200, 97),
                              QColor(250, 3, 128)};
    const QColor backs[] = {QColor(255, 255, 255), QColor(0, 0, 0), QColor(76, 88, 68), QColor(1, 254, 127)};
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const QColor& s : sources) {
            for (const QColor& b : backs) {
                QImage source(4, 1, format);
                source.fill(s);
                for (int amount = 0; amount <= 255; ++amount) {
                    QImage target(4, 1, format);
                    target.fill(b);
                    blend_constant_alpha(source, QPoint(0, 0), target, QRect(0, 0, 4, 1), amount);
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
    EXPECT_EQ(target.pixelColor(2, 1), QColor(Qt::white));
    EXPECT_EQ(target.pixelColor(3, 2), source.pixelColor(0, 0));
    EXPECT_EQ(target.pixelColor(9, 9), source.pixelColor(6, 7));
}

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
    const char* name;
    std::function<PreviewControl*()> make;
    int inset;
};

class CaptureTest : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(CaptureTest, AmountZeroGivesBackColourAndFullAmountShowsTheSourceAtTheInset) {
    ensure_fonts();
    std::unique_ptr<PreviewControl> control(GetParam().make());
    const int inset = GetParam().inset;
    EXPECT_EQ(control->capture_inset(), inset);
    QObject owner;
    const QImage source = test_background(QSize(700, 500));
    const DrawingHandle handle(&owner, &source);
    const OleColor back = ole(40, 50, 60);
    control->setBackColor(back);

    control->obtener_imagen_fondo(handle, 7, 9, 0);
    const QImage& plain = control->surface();
    EXPECT_EQ(plain.pixelColor(inset + 2, inset + 2), rgb(back));
    EXPECT_EQ(plain.pixelColor(plain.width() - 3, plain.height() / 2), rgb(back));

    control->obtener_imagen_fondo(handle, 7, 9, 255);
    const QImage& shown = control->surface();
    for (QPoint p : {QPoint(inset, inset), QPoint(shown.width() / 2, shown.height() / 2)})
        EXPECT_EQ(shown.pixelColor(p), source.pixelColor(7 + p.x() - inset, 9 + p.y() - inset)) << p.x();
    if (inset == 1) {
        EXPECT_EQ(shown.pixelColor(0, 0), rgb(back)) << "the rim is not blended";
    }

    // A source that is gone leaves the cleared back colour.
    control->obtener_imagen_fondo(DrawingHandle(), 7, 9, 255);
    EXPECT_EQ(control->surface().pixelColor(shown.width() / 2, shown.height() / 2), rgb(back));
}

INSTANTIATE_TEST_SUITE_P(AllControls, CaptureTest,
                         ::testing::Values(CaptureCase{"elpanel", [] { return new elpanel; }, 1},
                                           CaptureCase{"elframe", [] { return new elframe; }, 1},
                                           CaptureCase{"elboton", [] { return new elboton; }, 1},
                                           CaptureCase{"eltexto", [] { return new eltexto; }, 1},
                                           CaptureCase{"elprogress", [] { return new elprogress; }, 1},
                                           CaptureCase{"lalista", [] { return new lalista; }, 1},
                                           CaptureCase{"ellabel", [] { return new ellabel; }, 0},
                                           CaptureCase{"elcheck", [] { return new elcheck; }, 0},
                                           CaptureCase{"elradio", [] { return new elradio; }, 0},
                                           CaptureCase{"elcombo", [] { return new elcombo; }, 0},
                                           CaptureCase{"elslider", [] { return new elslider; }, 0},
                                           CaptureCase{"labarra", [] { return new labarra; }, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Capture, BackColorAfterCaptureClearsUntilTheNextCapture) {
    QObject owner;
    const QImage source = test_background(QSize(300, 100));
    const DrawingHandle handle(&owner, &source);
    ellabel label;
    label.resize(84, 20);
    label.obtener_imagen_fondo(handle, 0, 0, 255);
    label.setBackColor(ole(1, 2, 3));
    EXPECT_EQ(label.surface().pixelColor(40, 10), QColor(1, 2, 3));

    // The self-repainting controls show their remembered capture again at once.
    elprogress progress;
    progress.resize(252, 24);
    progress.obtener_imagen_fondo(handle, 0, 0, 255);
    progress.setBackColor(ole(1, 2, 3));
    EXPECT_EQ(progress.surface().pixelColor(200, 10), source.pixelColor(199, 9));
}

TEST(Capture, HandleOfADestroyedControlIsInvalid) {
    auto panel = std::make_unique<elpanel>();
    const DrawingHandle handle = panel->get_the_hdc();
    EXPECT_TRUE(handle.valid());
    panel.reset();
    EXPECT_FALSE(handle.valid());
}

// Fixed sizes: asked size -> kept size.
struct SizeCase {
    const char* name;
    std::function<QWidget*()> make;
    QSize asked;
    QSize kept;
};

class FixedSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FixedSizeTest, SnapsOnEveryResize) {
    ensure_fonts();
    std::unique_ptr<QWidget> control(GetParam().make());
    control->resize(GetParam().asked);
    EXPECT_EQ(control->size(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    AllControls, FixedSizeTest,
    ::testing::Values(SizeCase{"elboton", [] { return new elboton; }, QSize(10, 50), QSize(33, 24)},
                      SizeCase{"ellabel", [] { return new ellabel; }, QSize(5, 40), QSize(5, 20)},
                      SizeCase{"eltexto", [] { return new eltexto; }, QSize(171, 3), QSize(171, 20)},
                      SizeCase{"elcombo", [] { return new elcombo; }, QSize(50, 30), QSize(95, 20)},
                      SizeCase{"elcheck", [] { return new elcheck; }, QSize(20, 30), QSize(33, 18)},
                      SizeCase{"elradio", [] { return new elradio; }, QSize(20, 30), QSize(33, 19)},
                      SizeCase{"elline3d", [] { return new elline3d; }, QSize(1, 9), QSize(2, 2)},
                      SizeCase{"elprogress", [] { return new elprogress; }, QSize(10, 10), QSize(24, 24)},
                      SizeCase{"elslider", [] { return new elslider; }, QSize(253, 50), QSize(253, 30)},
                      SizeCase{"labarra", [] { return new labarra; }, QSize(40, 20), QSize(17, 54)},
                      SizeCase{"elpanel", [] { return new elpanel; }, QSize(120, 102), QSize(120, 102)},
                      SizeCase{"elframe", [] { return new elframe; }, QSize(7, 9), QSize(7, 9)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedSize, SliderHeightFollowsShowTicsAndListHeightWholeRows) {
    ensure_fonts();
    elslider slider;
    slider.setShowTics(false);
    slider.resize(253, 30);
    EXPECT_EQ(slider.height(), 16);
    slider.setShowTics(true);
    EXPECT_EQ(slider.height(), 30);

    lalista list;
    list.resize(10, 170);
    const int row = list.row_height();
    EXPECT_EQ(list.width(), 40);
    EXPECT_EQ(list.height(), (170 / row) * row);
    EXPECT_EQ(list.VisibleRows(), 170 / row);
}

TEST(Caption, LineHeightIsTheWindowsAscentPlusDescent) {
    ensure_fonts();
    QFont small(QStringLiteral("Tahoma"));
    small.setPointSizeF(8.25);
    EXPECT_EQ(text_metrics(small).ascent, 11);
    EXPECT_EQ(text_metrics(small).height(), 13);
    QFont normal(QStringLiteral("Tahoma"));
    normal.setPointSizeF(9.75);
    EXPECT_EQ(text_metrics(normal).height(), 16);
}

TEST(Caption, CentresWithIntAndKeepsTheShadowOneBelow) {
    ensure_fonts();
    elboton button;
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    button.setFont(font);
    button.resize(86, 24);
    const int t = text_metrics(font).height();
    const QRect caption = button.element_rect(elboton::CaptionElementId);
    EXPECT_EQ(caption, QRect(6, int(std::floor(12 - t / 2.0)), 73, 16));
    EXPECT_EQ(caption.top(), 4);
    EXPECT_EQ(button.element_rect(elboton::CaptionElementId + 0).top() + 1, 5);

    ellabel label;
    label.setFont(font);
    label.resize(84, 20);
    EXPECT_EQ(label.element_rect(ellabel::CaptionElementId).top(), int(std::floor(10 - t / 2.0)));
}

TEST(Caption, TallerThanItsElementStillCentresAndIsClipped) {
    ensure_fonts();
    elboton button;
    button.resize(86, 24);
    button.setCaption(QStringLiteral("WWW"));
    button.setBackColor(ole(0, 0, 0));
    button.setForeColor(ole(255, 255, 255));
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(24);
    button.setFont(big);
    const int t = text_metrics(big).height();
    const QRect caption = button.element_rect(elboton::CaptionElementId);
    EXPECT_EQ(caption.top(), int(std::floor(12 - t / 2.0)));
    EXPECT_LT(caption.top(), 0);
    // Only rows of the 16-high element inside the surface can show text.
    const QImage image = grab(button);
    EXPECT_GT(count_color(image, QRect(6, 0, 73, caption.bottom() + 1), QColor(Qt::white), 24), 0);
    EXPECT_EQ(
        count_color(image, QRect(1, caption.bottom() + 1, 84, 22 - caption.bottom()), QColor(Qt::white), 60),
        0);
}

TEST(Caption, DropShadowOffThenCaptionChangedThenOnShowsCurrentText) {
    ensure_fonts();
    ellabel label;
    label.resize(84, 20);
    label.setBackColor(ole(255, 255, 255));
    label.setForeColor(ole(255, 255, 255)); // only the shadow shows
    label.setDropShadow(false);
    label.setCaption(QStringLiteral("I"));
    EXPECT_EQ(count_color(grab(label), label.rect(), Qt::black, 60), 0);
    label.setCaption(QStringLiteral("WWWW"));
    label.setDropShadow(true);
    EXPECT_TRUE(label.DropShadow());
    // The shadow now shows the wide text: dark pixels far to the right of an "I".
    EXPECT_GT(count_color(grab(label), QRect(15, 0, 69, 20), Qt::black, 60), 10);
}

TEST(Fonts, EachPartChangesTheCaptionAndItsShadow) {
    ensure_fonts();
    ellabel label;
    label.setFontName(QStringLiteral("Tahoma"));
    label.setFontSize(20);
    label.setFontItalic(true);
    label.setFontUnderline(true);
    EXPECT_EQ(label.FontName(), QStringLiteral("Tahoma"));
    EXPECT_FLOAT_EQ(label.FontSize(), 20.f);
    EXPECT_TRUE(label.FontItalic());
    EXPECT_TRUE(label.FontUnderline());
    // The caption moved up for the taller font (centring on 20 rows).
    const int t = text_metrics(label.Font()).height();
    EXPECT_EQ(label.element_rect(ellabel::CaptionElementId).top(), int(std::floor(10 - t / 2.0)));
}

TEST(Mouse, EventsCarryButtonShiftAndElementRelativePosition) {
    ensure_fonts();
    elpanel panel;
    panel.resize(639, 447);
    QSignalSpy body(&panel, &elpanel::MouseDown);
    QSignalSpy title(&panel, &elpanel::TitleMouseDown);
    QSignalSpy icon(&panel, &elpanel::IconMouseDown);
    press(panel, QPoint(200, 200), Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    release(panel, QPoint(200, 200), Qt::RightButton);
    press(panel, QPoint(40, 15), Qt::LeftButton, Qt::ControlModifier);
    release(panel, QPoint(40, 15));
    press(panel, QPoint(12, 14), Qt::MiddleButton);
    release(panel, QPoint(12, 14), Qt::MiddleButton);
    ASSERT_EQ(body.count(), 1);
    EXPECT_EQ(body[0][0].toInt(), 2);
    EXPECT_EQ(body[0][1].toInt(), 1 + 4);
    EXPECT_FLOAT_EQ(body[0][2].toFloat(), 200);
    ASSERT_EQ(title.count(), 1);
    EXPECT_EQ(title[0][0].toInt(), 1);
    EXPECT_EQ(title[0][1].toInt(), 2);
    EXPECT_FLOAT_EQ(title[0][2].toFloat(), 10); // relative to the title at (30, 9)
    EXPECT_FLOAT_EQ(title[0][3].toFloat(), 6);
    ASSERT_EQ(icon.count(), 1);
    EXPECT_EQ(icon[0][0].toInt(), 4);
    EXPECT_FLOAT_EQ(icon[0][2].toFloat(), 3);
}

TEST(Mouse, DisabledControlTakesNoInputAndLooksTheSame) {
    ensure_fonts();
    elcheck check;
    check.resize(104, 18);
    const QImage before = grab(check);
    check.setEnabled(false);
    EXPECT_FALSE(check.Enabled());
    QSignalSpy clicks(&check, &elcheck::Click);
    click(check, QPoint(5, 8));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(check.Value());
    EXPECT_EQ(grab(check), before);
}

} // namespace

namespace {

// Without the Marlett font the symbols are drawn as shapes of the same size and place.
TEST(Glyphs, StandInShapesFillTheirCellCentredAtTheTop) {
    const struct {
        char glyph;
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
        const int cell_left = c.element.left() + (c.element.width() - 13) / 2;
        const QRect cell(cell_left, c.element.top(), 13, 13);
        const int inside = count_color(image, cell, Qt::white);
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
    EXPECT_EQ(count_color(up, QRect(0, 5, 18, 1), Qt::white), 1);
    EXPECT_EQ(count_color(up, QRect(0, 8, 18, 1), Qt::white), 7);
}

} // namespace
