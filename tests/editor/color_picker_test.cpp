// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/color_picker.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "editor/recent_colors.h"
#include "editor_fixture.h"

#include "support/event_wait.h"
#include "support/language_name.h"
#include "support/scripted_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// gtest calls this to print an Rgb in failure messages, as (r,g,b).
void PrintTo(const Rgb& rgb, std::ostream* os) {
    *os << "(" << rgb.red << "," << rgb.green << "," << rgb.blue << ")";
}

namespace {

// Packed as red + green * 256 + blue * 65536. The hex box shows the same colour as "#282E22".
constexpr PackedRgb kOlive = 40 + 46 * 256 + 34 * 65536; // (40,46,34)

Rgb pixel_rgb(const QImage& image, int x, int y) {
    // Only the three colour channels are kept; the alpha byte of the pixel is dropped.
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// ---- drawing without widgets -----------------------------------------------------------------

TEST(PaletteDrawing, ChannelsRoundHalvesToEvenAndStayWithin0To255) {
    // Halves round to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2, 254.5 gives 254. Then
    // the result is held to 0..255. NaN gives 0 and infinity gives 255; -0.5 rounds to zero.
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {1.49, 1},
        {1.51, 2},
        {254.5, 254},
        {254.6, 255},
        {255.5, 255},
        {300, 255},
        {-3, 0},
        {-0.5, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fade_channel(c.value), c.expected) << c.value;
}

TEST(PaletteDrawing, FieldRunsFromWhiteAndBlackOnTheLeftToTheHueOnTheRight) {
    const Rgb hue{40, 46, 34};
    QImage field;
    draw_field(field, hue);
    // The field is 256 by 256, one pixel for each step of 0..255 in x and y.
    ASSERT_EQ(field.size(), QSize(256, 256));
    EXPECT_EQ(pixel_rgb(field, 0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel_rgb(field, 0, 255), (Rgb{0, 0, 0}));
    for (int y = 0; y < 256; ++y) {
        SCOPED_TRACE(y);
        // The left column is grey, falling from 255 at the top to 0 at the bottom. The right
        // column is the hue on every row.
        EXPECT_EQ(pixel_rgb(field, 0, y), (Rgb{255 - y, 255 - y, 255 - y}));
        EXPECT_EQ(pixel_rgb(field, 255, y), hue);
    }
    // Bottom row half way: 128 steps of 40/255, 46/255 and 34/255 from black.
    EXPECT_EQ(pixel_rgb(field, 128, 255), (Rgb{20, 23, 17}));
    // Top row from white to black would be exact whole steps of -1.
    QImage grey;
    // With a black hue the top row runs from white to black, one whole step per pixel, so any
    // rounding slip would show.
    draw_field(grey, {0, 0, 0});
    for (int x = 0; x < 256; ++x)
        ASSERT_EQ(pixel_rgb(grey, x, 0), (Rgb{255 - x, 255 - x, 255 - x})) << x;
}

TEST(PaletteDrawing, FadeCountsAChannelAbove255As255AndIgnoresRowsOutsideTheCanvas) {
    QImage canvas(256, 2, QImage::Format_RGB32);
    canvas.fill(qRgb(1, 2, 3));
    // The fade is worked out with the raw 300 and -40, and each result is then held to 0..255. At
    // x = 200 red is 200 * 300 / 255 = 235.3, giving 235, while from about x = 217 on it passes
    // 255 and stays there.
    draw_fade_row(canvas, 0, {0, 0, 0}, {300, 0, -40});
    EXPECT_EQ(pixel_rgb(canvas, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel_rgb(canvas, 255, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel_rgb(canvas, 200, 0), (Rgb{235, 0, 0})); // 200 * 300 / 255 = 235.3
    EXPECT_EQ(pixel_rgb(canvas, 230, 0), (Rgb{255, 0, 0})); // 230 * 300 / 255 = 270.6
    draw_fade_row(canvas, 2, {0, 0, 0}, {255, 255, 255});
    // Rows 2 and -1 lie outside the two-row canvas and draw nothing, so row 1 keeps the colour it
    // was filled with.
    draw_fade_row(canvas, -1, {0, 0, 0}, {255, 255, 255});
    EXPECT_EQ(pixel_rgb(canvas, 10, 1), (Rgb{1, 2, 3}));
}

TEST(PaletteDrawing, HueStripWalksTheColourCircleSixPerRow) {
    // The strip runs red, magenta, blue, cyan, green, yellow and back to red, six per row. From
    // row 42 (255,0,252) to row 43 (252,0,255) the step of 6 is split between two channels where
    // one reaches 255 and the next starts to fall.
    const struct {
        int row;
        Rgb color;
    } cases[] = {
        {0, {255, 0, 0}},     {1, {255, 0, 6}},     {42, {255, 0, 252}},  {43, {252, 0, 255}},
        {85, {0, 0, 255}},    {127, {0, 252, 255}}, {128, {0, 255, 252}}, {170, {0, 255, 0}},
        {212, {252, 255, 0}}, {213, {255, 252, 0}}, {255, {255, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hue_strip_color(c.row), c.color) << "row " << c.row;

    const QImage strip = hue_strip_picture();
    // The picture is 19 pixels wide, and every pixel of a row has that row's colour.
    ASSERT_EQ(strip.size(), QSize(19, 256));
    for (int y = 0; y < 256; ++y) {
        SCOPED_TRACE(y);
        for (int x = 0; x < 19; ++x)
            ASSERT_EQ(pixel_rgb(strip, x, y), hue_strip_color(y));
        if (y > 0) {
            const Rgb a = hue_strip_color(y - 1), b = hue_strip_color(y);
            // Neighbouring rows differ by exactly 6 in all, summed over the three channels.
            EXPECT_EQ(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 6);
        }
    }
}

TEST(PaletteDrawing, TypedChannelsAreReadByTheirLeadingNumberAndClamped) {
    // Inner spaces are dropped ("1 2" reads 12), trailing text is ignored ("7px" reads 7), halves
    // go to the even neighbour (127.5 and 128.5 both give 128), and anything that is not a number
    // reads 0. A number too big for any integer is still held to 255.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"40", 40},     {" 12 ", 12}, {"1 2", 12},  {"127.5", 128},
        {"128.5", 128}, {"300", 255}, {"256", 255}, {"-5", 0},
        {"abc", 0},     {"", 0},      {"7px", 7},   {"99999999999999999999999999", 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(palette_channel(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(PaletteDrawing, ColoursSplitAndJoinAsRedPlusGreenTimes256PlusBlueTimes65536) {
    EXPECT_EQ(unpack_rgb(kOlive), (Rgb{40, 46, 34}));
    // Only the low three bytes are read; the high byte of 0x80000008 is ignored.
    EXPECT_EQ(unpack_rgb(0x80000008u), (Rgb{8, 0, 0}));
    EXPECT_EQ(pack_rgb({40, 46, 34}), kOlive);
    // Each channel is held to 0..255 before packing: 300 gives 255 and -2 gives 0.
    EXPECT_EQ(pack_rgb({300, -2, 255}), 255u + 0u * 256 + 255u * 65536);
}

// ---- the dialog ------------------------------------------------------------------------------

void send_mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                Qt::MouseButtons buttons) {
    // The event is sent at once, with a global position mapped from the widget's own coordinates.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Mouse actions on a palette surface, in picture coordinates (inside the sunken frame).
struct SurfaceMouse {
    QWidget* surface;
    // Picture coordinates start inside the sunken frame. Adding the frame's contents corner moves
    // picture (10,10) to widget (12,12) for a frame 2 pixels wide.
    QPoint to_widget(QPoint at) const { return at + static_cast<QFrame*>(surface)->contentsRect().topLeft(); }
    // On a press the button that changed is also the only one held.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) const {
        send_mouse(surface, QEvent::MouseButtonPress, to_widget(at), button, button);
    }
    // A move changes no button, so Qt::NoButton is passed and the held buttons go in buttons.
    // Passing Qt::NoButton there is a move with nothing held.
    void drag(QPoint at, Qt::MouseButtons buttons = Qt::LeftButton) const {
        send_mouse(surface, QEvent::MouseMove, to_widget(at), Qt::NoButton, buttons);
    }
    // After a release no button is held.
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) const {
        send_mouse(surface, QEvent::MouseButtonRelease, to_widget(at), button, Qt::NoButton);
    }
    void click(QPoint at) const {
        press(at);
        release(at);
    }
};

// A plain widget is shown as the window that the palette opens over, so each test can check that
// it is disabled while the palette is open.
struct Palette : ::testing::Test {
    ScriptedPlatform platform;
    QWidget main_window;

    // It has to be shown before the palette opens over it.
    void SetUp() override {
        main_window.resize(300, 200);
        main_window.show();
    }

    // open_for shows the palette over the window with the old colour. The unique_ptr destroys the
    // palette when the test ends.
    std::unique_ptr<ColorPicker> open(PackedRgb old_color, Language language = Language::English) {
        auto picker = std::make_unique<ColorPicker>(platform, language);
        picker->open_for(main_window, old_color);
        return picker;
    }

    // Children are found by object name. A missing one is reported as a failure that names it.
    template <typename T = QWidget> static T* child(ColorPicker& picker, const char* name) {
        T* widget = picker.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static SurfaceMouse mouse(ColorPicker& picker, const char* name) { return {child(picker, name)}; }

    static Rgb boxes(ColorPicker& picker) {
        // toInt reads 0 from a box that does not hold a whole number.
        return {child<QLineEdit>(picker, "red_edit")->text().toInt(),
                child<QLineEdit>(picker, "green_edit")->text().toInt(),
                child<QLineEdit>(picker, "blue_edit")->text().toInt()};
    }
    // The new colour (upper half) and the old colour (lower half) of the swatch.
    static std::pair<Rgb, Rgb> swatch(ColorPicker& picker) {
        const QImage& picture = child<PaletteSurface>(picker, "comparison_swatch")->picture();
        // Pixel (5,5) lies in the upper half, which shows the new colour; pixel (5,50) lies in the
        // lower half, which shows the old one.
        return {pixel_rgb(picture, 5, 5), pixel_rgb(picture, 5, 50)};
    }
    // What the field shows, marker included.
    static const QImage& shown_field(ColorPicker& picker) {
        // Unlike field_canvas, this picture includes the pick marker drawn over the canvas.
        return child<PaletteSurface>(picker, "field")->picture();
    }
};

TEST_F(Palette, OpensOnTheOldColourInTheBoxesBothSwatchHalvesAndTheFieldsRightEdge) {
    auto picker = open(kOlive);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_FALSE(main_window.isEnabled());
    // The pick point opens at the top right, where the field shows the hue itself, so the boxes
    // hold exactly the old colour.
    EXPECT_EQ(picker->pick_point(), QPoint(255, 0));
    EXPECT_EQ(picker->hue(), (Rgb{40, 46, 34}));
    EXPECT_EQ(boxes(*picker), (Rgb{40, 46, 34}));
    EXPECT_EQ(swatch(*picker), std::make_pair(Rgb{40, 46, 34}, Rgb{40, 46, 34}));

    const QImage& field = picker->field_canvas();
    EXPECT_EQ(pixel_rgb(field, 0, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(pixel_rgb(field, 0, 255), (Rgb{0, 0, 0}));
    // Any row of the right column gives the hue, here row 128.
    EXPECT_EQ(pixel_rgb(field, 255, 128), (Rgb{40, 46, 34}));

    // The field on screen is that canvas inside the sunken frame, and it paints the same again
    // when it is covered and uncovered.
    QWidget* surface = child(*picker, "field");
    // Two grabs in a row must match, so painting does not depend on what was drawn before.
    const QImage first = surface->grab().toImage();
    const QImage again = surface->grab().toImage();
    EXPECT_EQ(first, again);
    // The 2-pixel frame puts canvas pixel (10,10) at widget pixel (12,12).
    EXPECT_EQ(pixel_rgb(first, 2 + 10, 2 + 10), pixel_rgb(field, 10, 10));
    EXPECT_EQ(pixel_rgb(first, 2 + 200, 2 + 255), pixel_rgb(field, 200, 255));
    picker->close();
    // Closing the palette enables the window again.
    EXPECT_TRUE(main_window.isEnabled());
}

TEST_F(Palette, PressingTheFieldPicksThePixelUnderThePointer) {
    auto picker = open(kOlive);
    const struct {
        QPoint at;
        Rgb color;
    } cases[] = {
        {{0, 0}, {255, 255, 255}}, {{0, 255}, {0, 0, 0}},      {{255, 0}, {40, 46, 34}},
        {{255, 77}, {40, 46, 34}}, {{255, 255}, {40, 46, 34}}, {{128, 255}, {20, 23, 17}},
    };
    const SurfaceMouse field = mouse(*picker, "field");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
        field.press(c.at);
        field.release(c.at);
        EXPECT_EQ(picker->pick_point(), c.at);
        EXPECT_EQ(boxes(*picker), c.color);
        EXPECT_EQ(swatch(*picker), std::make_pair(c.color, Rgb{40, 46, 34}));
    }
    // Only the left button picks.
    field.press({0, 0}, Qt::RightButton);
    // The right press at (0,0) leaves the point of the last case, (128,255).
    EXPECT_EQ(picker->pick_point(), QPoint(128, 255));
}

TEST_F(Palette, ADragThatLeavesTheFieldClampsThePickPointToTheNearestEdge) {
    auto picker = open(kOlive);
    const SurfaceMouse field = mouse(*picker, "field");
    field.press({10, 10});
    // Each coordinate is clamped to 0..255 on its own: (-40,400) becomes (0,255), and later
    // (600,-50) becomes (255,0).
    field.drag({-40, 400});
    EXPECT_EQ(picker->pick_point(), QPoint(0, 255));
    EXPECT_EQ(boxes(*picker), (Rgb{0, 0, 0}));
    field.drag({600, -50});
    EXPECT_EQ(picker->pick_point(), QPoint(255, 0));
    EXPECT_EQ(boxes(*picker), (Rgb{40, 46, 34}));
    field.drag({-3, 100});
    EXPECT_EQ(picker->pick_point(), QPoint(0, 100));
    field.release({-3, 100});
    // Moving without a button pressed leaves the pick point alone.
    field.drag({50, 50}, Qt::NoButton);
    EXPECT_EQ(picker->pick_point(), QPoint(0, 100));
}

TEST_F(Palette, ThePickMarkerIsAnInvertingCircleOfRadius3ThatMovesWithoutTrace) {
    auto picker = open(kOlive);
    const SurfaceMouse field = mouse(*picker, "field");
    field.click({128, 128});
    const QImage& canvas = picker->field_canvas();
    QImage shown = shown_field(*picker);
    int changed = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Only pixels that differ between the shown picture and the canvas are the marker.
            if (shown.pixel(x, y) == canvas.pixel(x, y))
                continue;
            ++changed;
            const double distance = std::hypot(x - 128, y - 128);
            EXPECT_GE(distance, 2.5) << x << "," << y;
            EXPECT_LE(distance, 3.6) << x << "," << y;
            // The 0xffffff mask compares colour only, without the alpha byte; each marker pixel is
            // the canvas pixel with its colour bits inverted.
            EXPECT_EQ(shown.pixel(x, y) & 0xffffff, ~canvas.pixel(x, y) & 0xffffff) << x << "," << y;
        }
    EXPECT_GE(changed, 12); // a closed ring around the point
    // The points 3 pixels left, right, above and below are on the ring. The centre itself stays
    // uncovered.
    for (const QPoint p : {QPoint(131, 128), QPoint(125, 128), QPoint(128, 131), QPoint(128, 125)})
        EXPECT_NE(shown.pixel(p), canvas.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(shown.pixel(128, 128), canvas.pixel(128, 128));

    field.click({40, 40});
    shown = shown_field(*picker);
    // A new pick restores the old ring from the canvas and draws the ring around the new point.
    EXPECT_EQ(shown.pixel(131, 128), canvas.pixel(131, 128));
    EXPECT_NE(shown.pixel(43, 40), canvas.pixel(43, 40));
}

TEST_F(Palette, ASystemSwatchGivesExactlyThatColour) {
    auto picker = open(kOlive);
    const auto colors = system_colors();
    // Indices 0 and 34 are the first and last of the 35 swatches.
    for (const int index : {0, 5, 13, 16, 24, 25, 34}) {
        SCOPED_TRACE(index);
        // The field is clicked first, so that the pick point's jump back to (255,0) can be seen.
        mouse(*picker, "field").click({30, 200}); // move the pick point away first
        const std::string name = "system_swatches[" + std::to_string(index) + "]";
        mouse(*picker, name.c_str()).click({3, 3});
        EXPECT_EQ(picker->pick_point(), QPoint(255, 0));
        EXPECT_EQ(boxes(*picker), unpack_rgb(colors[index]));
        // A system swatch makes its colour the hue too, so the field's right edge and the pick
        // point at (255,0) give exactly that colour.
        EXPECT_EQ(picker->hue(), unpack_rgb(colors[index]));
        EXPECT_EQ(swatch(*picker).first, unpack_rgb(colors[index]));
    }
}

TEST_F(Palette, SystemColoursFollowTheDesktopPaletteWhereItHasTheRoleAndWindowsDefaultsElsewhere) {
    const QPalette saved = QApplication::palette();
    QPalette custom = saved;
    custom.setColor(QPalette::Active, QPalette::Highlight, QColor(1, 2, 3));
    custom.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(4, 5, 6));
    custom.setColor(QPalette::Active, QPalette::Text, QColor(7, 8, 9));
    // The palette is read while the custom colours are set, and the saved palette is restored at
    // once so that later tests see the usual one.
    QApplication::setPalette(custom);
    const auto colors = system_colors();
    QApplication::setPalette(saved);

#ifdef Q_OS_WIN
    // Windows has every system colour itself.
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(colors[i], static_cast<PackedRgb>(::GetSysColor(i))) << i;
    // On Windows the checks below are never reached; they hold for the other platforms.
    return;
#endif
    // A palette role stands in for the colour it matches: index 13 follows Highlight, 24 follows
    // ToolTipBase and 8 follows Text. Index 2 has no role and takes the fixed value from the code,
    // and indices 25 and 31 to 34 read 0.
    EXPECT_EQ(unpack_rgb(colors[13]), (Rgb{1, 2, 3}));      // selection highlight
    EXPECT_EQ(unpack_rgb(colors[24]), (Rgb{4, 5, 6}));      // tooltip background
    EXPECT_EQ(unpack_rgb(colors[8]), (Rgb{7, 8, 9}));       // window text
    EXPECT_EQ(unpack_rgb(colors[2]), (Rgb{153, 180, 209})); // active caption: Windows' default
    for (const int none : {25, 31, 32, 33, 34})
        EXPECT_EQ(colors[none], 0u) << none;
}

TEST_F(Palette, ReleasingTheHueStripAtRow85DrawsTowardsBlueAndKeepsThePickPoint) {
    auto picker = open(kOlive);
    // The pick point is moved off the right edge, so that keeping it through a hue change can be
    // seen.
    mouse(*picker, "field").click({128, 64});
    const SurfaceMouse strip = mouse(*picker, "hue_strip");
    QWidget* marker = child(*picker, "hue_marker");
    const int strip_top = child(*picker, "hue_strip")->y();
    EXPECT_EQ(marker->y(), strip_top);

    strip.press({5, 100});
    // The marker's top sits 2 pixels above the row under the pointer.
    EXPECT_EQ(marker->y(), strip_top + 100 - 2);
    // A drag past the bottom of the strip leaves the marker at its last row.
    strip.drag({5, 300}); // beyond the strip: the marker stays
    EXPECT_EQ(marker->y(), strip_top + 100 - 2);
    strip.drag({5, 85});
    EXPECT_EQ(marker->y(), strip_top + 85 - 2);
    strip.release({5, 85});

    // Row 85 of the strip is pure blue. The hue changes on release, while the pick point stays.
    EXPECT_EQ(picker->hue(), (Rgb{0, 0, 255}));
    EXPECT_EQ(picker->pick_point(), QPoint(128, 64));
    QImage blue_field;
    draw_field(blue_field, {0, 0, 255});
    // The whole field is redrawn for the new hue, and the boxes and upper swatch half take its
    // pixel at the kept point.
    EXPECT_EQ(picker->field_canvas(), blue_field);
    EXPECT_EQ(boxes(*picker), pixel_rgb(blue_field, 128, 64));
    EXPECT_EQ(swatch(*picker), std::make_pair(pixel_rgb(blue_field, 128, 64), Rgb{40, 46, 34}));

    // A release above or below the strip changes nothing.
    strip.press({5, 10});
    // Releases at -1 and at 256 fall outside rows 0..255 and are ignored, so the hue stays blue.
    strip.release({5, -1});
    strip.press({5, 10});
    strip.release({5, 256});
    EXPECT_EQ(picker->hue(), (Rgb{0, 0, 255}));
}

TEST_F(Palette, TextsFollowTheLanguage) {
    const struct {
        Language language;
        const char* caption;
        const char* ok;
        const char* cancel;
        const char* red_tip;
        // The labels are checked by content only, with the padding spaces of the group titles kept
        // as they are.
        std::vector<const char*> labels;
    } cases[] = {
        {Language::English,
         "Color Palette",
         "Ok",
         "Cancel",
         "Red",
         {"Select Color:", "  Color Information  ", "  System Colors  ", "Red:", "Green:", "Blue:"}},
        {Language::Spanish,
         "Paleta De Colores",
         "Aceptar",
         "Cancelar",
         "Rojo",
         {"Seleccione Un Color:", "  Información  ", "  Colores Del Sistema  ", "Rojo:", "Verde:", "Azul:"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language_name(c.language));
        ColorPicker picker(platform, c.language);
        EXPECT_EQ(picker.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(child<QPushButton>(picker, "ok_button")->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(child<QPushButton>(picker, "cancel_button")->text(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(child(picker, "red_edit")->toolTip(), QString::fromUtf8(c.red_tip));
        QStringList shown;
        for (const QLabel* label : picker.findChildren<QLabel*>())
            shown << label->text();
        for (const char* text : c.labels)
            EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    }
}

TEST_F(Palette, LayoutFollowsTheDialogsPixelFigures) {
    auto picker = open(kOlive);
    // The dialog has a fixed size: its least and greatest sizes are the same.
    EXPECT_EQ(picker->size(), QSize(456, 350));
    EXPECT_EQ(picker->minimumSize(), picker->maximumSize());
    EXPECT_FALSE(picker->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(picker->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(child<QPushButton>(*picker, "ok_button")->isDefault());
    const struct {
        const char* name;
        // Each rectangle is mapped into the dialog's own coordinates. The field's 260 by 260 is
        // its 256 by 256 canvas inside a 2-pixel frame.
        QRect geometry; // in the dialog
    } cases[] = {
        {"field", {10, 26, 260, 260}},
        {"hue_strip", {284, 26, 21, 260}},
        {"comparison_swatch", {321, 26, 62, 70}},
        {"ok_button", {391, 26, 62, 23}},
        {"cancel_button", {391, 53, 62, 23}},
        {"red_edit", {321 + 47, 119 + 12, 28, 20}},
        {"blue_edit", {321 + 47, 119 + 58, 28, 20}},
        {"system_swatches[0]", {317 + 2, 212 + 22, 15, 13}},
        {"system_swatches[9]", {317 + 39, 212 + 38, 15, 13}},
        {"system_swatches[34]", {317 + 111, 212 + 86, 15, 13}},
    };
    for (const auto& c : cases) {
        QWidget* widget = child(*picker, c.name);
        EXPECT_EQ(QRect(widget->mapTo(picker.get(), QPoint(0, 0)), widget->size()), c.geometry) << c.name;
    }
    EXPECT_EQ(static_cast<QFrame*>(child(*picker, "field"))->contentsRect().size(), QSize(256, 256));
}

// ---- choose_color --------------------------------------------------------------------------------

ColorPicker* open_palette() {
    // Unlike the check that the act_when conditions make, any visible palette counts here, waiting
    // or not.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picker = qobject_cast<ColorPicker*>(widget); picker && picker->isVisible())
            return picker;
    return nullptr;
}

// Only a press is sent; Return and Escape act on the press.
void key(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
}

TEST_F(Palette, GetColorWaitsForOkOrCancelAndReturnsTheChosenColourOrNothing) {
    const struct {
        const char* what;
        std::function<void(ColorPicker&)> act;
        // nullopt means the palette was closed without a colour.
        std::optional<PackedRgb> expected;
    } cases[] = {
        {"Ok without changes returns the old colour",
         [](ColorPicker& p) { child<QPushButton>(p, "ok_button")->click(); }, kOlive},
        {"Ok returns the typed channels, each clamped to 0..255",
         [](ColorPicker& p) {
             child<QLineEdit>(p, "red_edit")->setText(QStringLiteral("300"));
             child<QLineEdit>(p, "green_edit")->setText(QStringLiteral(" 12 "));
             child<QLineEdit>(p, "blue_edit")->setText(QStringLiteral("-7"));
             child<QPushButton>(p, "ok_button")->click();
         },
         255u + 12u * 256},
        {"Enter in a box is Ok",
         [](ColorPicker& p) {
             child<QLineEdit>(p, "green_edit")->setText(QStringLiteral("128"));
             key(child(p, "green_edit"), Qt::Key_Return);
         },
         40u + 128u * 256 + 34u * 65536},
        {"a picked colour is returned",
         [](ColorPicker& p) {
             mouse(p, "field").click({0, 0});
             child<QPushButton>(p, "ok_button")->click();
         },
         0xffffffu},
        {"Cancel returns nothing", [](ColorPicker& p) { child<QPushButton>(p, "cancel_button")->click(); },
         std::nullopt},
        {"Escape returns nothing", [](ColorPicker& p) { key(&p, Qt::Key_Escape); }, std::nullopt},
        {"a cancel after typing returns nothing",
         [](ColorPicker& p) {
             child<QLineEdit>(p, "red_edit")->setText(QStringLiteral("1"));
             child<QPushButton>(p, "cancel_button")->click();
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool acted = false;
        bool main_disabled_while_waiting = false;
        // The condition and the action are set up before choose_color, which opens the palette and
        // waits; the action has to run during that wait. The result is only known once the palette
        // closes.
        const auto answer = act_when(
            [&] {
                const ColorPicker* picker = open_palette();
                return picker && picker->waiting();
            },
            [&] {
                acted = true;
                main_disabled_while_waiting = !main_window.isEnabled();
                c.act(*open_palette());
            });
        const std::optional<PackedRgb> result = choose_color(main_window, platform, Language::English, kOlive);
        EXPECT_TRUE(acted);
        EXPECT_TRUE(main_disabled_while_waiting);
        EXPECT_EQ(result, c.expected);
        // After each case the window is enabled again and no palette is left open.
        EXPECT_TRUE(main_window.isEnabled());
        EXPECT_EQ(open_palette(), nullptr);
    }
}

} // namespace

// ---- hex box, recent colours, eyedropper -------------------------------------------------------

namespace {

TEST(PaletteHex, ReadsTheUsualFormsAndNothingElse) {
    const struct {
        const char* text;
        std::optional<Rgb> expected;
    } cases[] = {
        {"#FF8000", Rgb{255, 128, 0}}, {"ff8000", Rgb{255, 128, 0}}, {"#f80", Rgb{255, 136, 0}},
        {"F80", Rgb{255, 136, 0}},     {" #0a0B0c ", Rgb{10, 11, 12}}, {"#000", Rgb{0, 0, 0}},
        {"", std::nullopt},            {"#", std::nullopt},           {"#FF80", std::nullopt},
        {"#FF80000", std::nullopt},    {"##FF8000", std::nullopt},    {"#GG8000", std::nullopt},
        {"0x FF80", std::nullopt},     {"255/128/0", std::nullopt},   {"#FF 800", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_hex_color(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
    // The text is upper case, with two digits for each channel, so 1 is written 01.
    EXPECT_EQ(hex_color_text(pack_rgb(255, 128, 0)), "#FF8000");
    EXPECT_EQ(hex_color_text(pack_rgb(1, 2, 3)), "#010203");
}

struct PaletteExtras : Palette {
    // setText does not emit textEdited, which Qt keeps for a player's edits, so the signal is
    // emitted by hand to act as typing.
    static void type_hex(ColorPicker& picker, const QString& text) {
        auto* hex = child<QLineEdit>(picker, "hex_edit");
        hex->setText(text);
        emit hex->textEdited(text);
    }
};

TEST_F(PaletteExtras, TheHexBoxShowsTheColourAndRefusesAnythingElse) {
    auto picker = open(kOlive);
    // 0x28, 0x2E and 0x22 are 40, 46 and 34.
    EXPECT_EQ(child<QLineEdit>(*picker, "hex_edit")->text(), "#282E22"); // the old colour, 40/46/34
    QList<PackedRgb> shown;
    QObject::connect(picker.get(), &ColorPicker::color_shown, [&](PackedRgb color) { shown << color; });

    type_hex(*picker, "#1e90ff");
    EXPECT_TRUE(picker->hex_valid());
    EXPECT_EQ(boxes(*picker), (Rgb{30, 144, 255}));
    EXPECT_EQ(swatch(*picker).first, (Rgb{30, 144, 255}));
    EXPECT_EQ(shown.last(), pack_rgb(30, 144, 255));
    // The box keeps the text as typed, in lower case, and is not rewritten in the program's
    // upper-case form.
    EXPECT_EQ(child<QLineEdit>(*picker, "hex_edit")->text(), "#1e90ff"); // the player's text stays

    const qsizetype announced = shown.size();
    // Five digits are neither a 3- nor a 6-digit form.
    type_hex(*picker, "#1e90f");
    EXPECT_FALSE(picker->hex_valid());
    EXPECT_EQ(boxes(*picker), (Rgb{30, 144, 255})); // nothing changed
    EXPECT_EQ(shown.size(), announced);

    // Typed channels bring the hex box along and count as a change of colour.
    auto* red = child<QLineEdit>(*picker, "red_edit");
    red->setText("0");
    emit red->textEdited("0");
    EXPECT_TRUE(picker->hex_valid());
    // A change made in the channel boxes rewrites the hex box in the program's upper-case form.
    EXPECT_EQ(child<QLineEdit>(*picker, "hex_edit")->text(), "#0090FF");
    EXPECT_EQ(shown.last(), pack_rgb(0, 144, 255));
    EXPECT_EQ(swatch(*picker).first, (Rgb{0, 144, 255}));
}

TEST_F(PaletteExtras, RecentColoursAreKeptNewestFirstAcrossRuns) {
    // Nine colours chosen with Ok, one of them twice; a cancelled palette adds nothing.
    const QStringList chosen{"#010101", "#020202", "#030303", "#040404", "#050505",
                             "#060606", "#070707", "#030303", "#080808", "#090909"};
    for (const QString& hex : chosen) {
        auto picker = open(kOlive);
        type_hex(*picker, hex);
        child<QPushButton>(*picker, "ok_button")->click();
    }
    {
        auto picker = open(kOlive);
        // A palette closed with Cancel adds nothing: #FFFFFF is not in the list below.
        type_hex(*picker, "#FFFFFF");
        child<QPushButton>(*picker, "cancel_button")->click();
    }

    // A new palette, as after a restart of the program, reads them from the settings.
    auto picker = open(kOlive);
    const QList<PackedRgb> expected{pack_rgb(9, 9, 9), pack_rgb(8, 8, 8), pack_rgb(3, 3, 3), pack_rgb(7, 7, 7),
                                    pack_rgb(6, 6, 6), pack_rgb(5, 5, 5), pack_rgb(4, 4, 4), pack_rgb(2, 2, 2)};
    // The fresh palette and recent_colors() both read the same list, with the newest first.
    EXPECT_EQ(picker->recent(), expected);
    EXPECT_EQ(recent_colors(), expected);
    // A recent swatch shows its colour and chooses it like a system colour does.
    EXPECT_EQ(child<PaletteSurface>(*picker, "recent_swatches[2]")->picture().pixel(1, 1), qRgb(3, 3, 3));
    mouse(*picker, "recent_swatches[2]").click(QPoint(2, 2));
    EXPECT_EQ(boxes(*picker), (Rgb{3, 3, 3}));
}

TEST(PaletteEyedropper, TakesTheExactPixelOfThePreviewAndEscapeCancels) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    // A Tracker item is chosen, so the menu scene is the one shown and grabbed.
    window.select_color_item(editor.session().color_list_index("ControlBG", true));
    PreviewPane& preview = *window.preview();
    const QImage scene = window.menu_scene()->grab().toImage();
    // A point on the preview panel and one on the bare background.
    const QPoint on_panel(120, 300), on_background(790, 590);
    // The two points must differ in colour, or the second pick could not show whether it changed
    // anything.
    ASSERT_NE(scene.pixel(on_panel), scene.pixel(on_background));

    PaletteLink link;
    // The link lets the palette ask the preview for its pixel at a global point.
    link.preview_pixel = [&](QPoint global) { return preview.pixel_at(global); };
    ScriptedPlatform platform;
    ColorPicker picker(platform, Language::English, link);
    picker.open_for(window, kOlive);
    auto* pick = picker.findChild<QPushButton*>("pick_button");
    ASSERT_TRUE(pick->isVisible());
    const auto click_at_scene_point = [&](QPoint scene_point) {
        const QPoint global = window.menu_scene()->mapToGlobal(scene_point);
        // The press is sent to the palette itself, at the palette's own position for the scene
        // point's global position.
        send_mouse(&picker, QEvent::MouseButtonPress, picker.mapFromGlobal(global), Qt::LeftButton, Qt::LeftButton);
    };

    pick->click();
    EXPECT_TRUE(picker.picking());
    click_at_scene_point(on_panel);
    EXPECT_FALSE(picker.picking());
    const QRgb taken = scene.pixel(on_panel);
    // The boxes take the exact pixel of the grabbed scene, with nothing rounded.
    EXPECT_EQ(Palette::boxes(picker), (Rgb{qRed(taken), qGreen(taken), qBlue(taken)}));

    // Escape ends the pick and leaves the palette open with its colour.
    ASSERT_TRUE(picker.isVisible());
    pick->click();
    ASSERT_TRUE(picker.picking());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &escape);
    EXPECT_FALSE(picker.picking());
    EXPECT_TRUE(picker.isVisible());
    // With picking ended by Escape, a press over the background leaves the boxes at the colour
    // taken from the panel.
    click_at_scene_point(on_background);
    EXPECT_EQ(Palette::boxes(picker), (Rgb{qRed(taken), qGreen(taken), qBlue(taken)}));
    picker.close();
}

} // namespace
