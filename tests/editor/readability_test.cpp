// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/readability.h"

#include "editor/color_strip_controller.h"
#include "editor/editing_strips.h"
#include "editor/editor_fixture.h"
#include "editor/preview_pane.h"
#include "editor/readability_mark.h"
#include "scheme/scheme_loader.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

TEST(ContrastRatio, MatchesKnownWcagValues) {
    const struct {
        QRgb a, b;
        double ratio;
        const char* text;
    } cases[] = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0, "21.00:1"},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0, "21.00:1"},
        {qRgb(62, 70, 55), qRgb(62, 70, 55), 1.0, "1.00:1"},
        // The mid greys either side of the 4.5:1 line on white.
        {qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255), 4.54, "4.54:1"},
        {qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255), 4.48, "4.47:1"},
        {qRgb(0xFF, 0, 0), qRgb(255, 255, 255), 4.00, "3.99:1"},
    };
    for (const auto& c : cases) {
        const double ratio = contrast_ratio(c.a, c.b);
        EXPECT_NEAR(ratio, c.ratio, 0.01) << c.text;
        EXPECT_EQ(contrast_text(ratio), c.text);
    }
    EXPECT_EQ(contrast_text(4.5), "4.50:1");
    EXPECT_EQ(contrast_text(4.4999), "4.49:1"); // never shown as passing
}

// The factory scheme with one colour item changed.
SchemeModel factory_with(const char* name, bool in_tracker, int red, int green, int blue, int alpha) {
    SchemeModel model = factory_scheme({});
    ColorItem& item = model.color_items[model.color_items.find(QString::fromLatin1(name), in_tracker)];
    item.red = int16_t(red);
    item.green = int16_t(green);
    item.blue = int16_t(blue);
    item.alpha = int16_t(alpha);
    return model;
}

TEST(CheckReadability, ASeeThroughGroundIsBlendedOverThePictureAndTheWorstPixelCounts) {
    // White at half transparency over a picture black on the left and white on the right: the
    // ground is mid grey over the black half, white over the white half. Black text is worst on
    // the grey.
    const SchemeModel model = factory_with("ControlBG", true, 255, 255, 255, 128);
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 400; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    ColorSource black_text{ColorSource::Kind::Fixed, QStringLiteral("black"), qRgb(0, 0, 0)};
    const GroundLayer panel{QRect(300, 100, 200, 100), 1, ColorSource::tracker("ControlBG")};
    const std::vector<TextPlace> places{
        {QStringLiteral("across both halves"),
         PreviewScene::Menu,
         black_text,
         QRect(350, 120, 100, 20),
         {panel}},
        {QStringLiteral("on the white half"),
         PreviewScene::Menu,
         black_text,
         QRect(420, 150, 40, 20),
         {panel}},
        {QStringLiteral("on the picture"), PreviewScene::Menu, black_text, QRect(420, 300, 40, 20), {}},
    };
    const std::vector<ReadabilityPair> pairs = check_readability(model, places, picture, QImage());
    ASSERT_EQ(pairs.size(), 2u); // the two places on the panel make one pair
    EXPECT_EQ(pairs[0].ground, ColorSource::tracker("ControlBG"));
    // White with 127 of 255 of the black showing through: the grey of 128 (blends are exact to
    // one step, 0.08 in ratio here).
    EXPECT_NEAR(pairs[0].ratio, contrast_ratio(qRgb(0, 0, 0), qRgb(128, 128, 128)), 0.08);
    EXPECT_EQ(pairs[0].where, "across both halves");
    EXPECT_EQ(pairs[1].ground.kind, ColorSource::Kind::Picture);
    EXPECT_DOUBLE_EQ(pairs[1].ratio, 21.0);

    // Without a picture the scene is black: under the panel only the grey is left.
    const std::vector<ReadabilityPair> on_black = check_readability(model, places, QImage(), QImage());
    EXPECT_DOUBLE_EQ(on_black[1].ratio, 1.0);
}

TEST(CheckReadability, ReadsThePreviewsOwnLayoutForEveryText) {
    PreviewPane pane;
    const SchemeModel model = factory_scheme({});
    pane.repaint_fonts(model);
    const std::vector<TextPlace> menu = text_places(pane, PreviewScene::Menu);
    const std::vector<TextPlace> in_game = text_places(pane, PreviewScene::InGame);
    QStringList wheres;
    for (const TextPlace& place : menu) {
        wheres << place.where;
        EXPECT_TRUE(QRect(0, 0, 800, 600).contains(place.rect)) << place.where.toStdString();
        for (const GroundLayer& layer : place.ground)
            EXPECT_TRUE(layer.rect.contains(place.rect)) << place.where.toStdString();
    }
    for (const char* where : {"main-menu entry 'New Game'", "panel title", "check box caption",
                              "button caption", "caption 'List'", "text box", "slider scale",
                              "list item 'Item2'", "selected list item 'Item1'", "radio button caption"})
        EXPECT_TRUE(wheres.contains(QString::fromLatin1(where))) << where;
    EXPECT_EQ(in_game.size(), 17u); // title, 5 entries, selected entry, 2 scoreboard titles, 8 rows

    // The list's caption lies where the label draws it, as wide as its text.
    const auto caption = std::find_if(menu.begin(), menu.end(),
                                      [](const TextPlace& p) { return p.where == "caption 'List'"; });
    ASSERT_NE(caption, menu.end());
    EXPECT_TRUE(QRect(128, 248, 84, 20).contains(caption->rect));
    EXPECT_LT(caption->rect.width(), 40);
    EXPECT_EQ(caption->ground.size(), 3u); // panel, frame, label
}

TEST(CheckReadability, ATextInItsGroundsColourIsOneToOne) {
    const SchemeModel model = factory_with("BaseText", true, 62, 70, 55, 255); // = ListBG
    bool found = false;
    for (const ReadabilityPair& pair : scheme_readability(model, QImage())) {
        if (pair.text == ColorSource::tracker("BaseText") && pair.ground == ColorSource::tracker("ListBG")) {
            found = true;
            EXPECT_DOUBLE_EQ(pair.ratio, 1.0);
            EXPECT_FALSE(pair.readable());
        }
    }
    EXPECT_TRUE(found);
}

class ReadabilityMarkTest : public ::testing::Test {
protected:
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    ReadabilityMark& mark = *window.readability_mark();

    void choose(const char* name, bool in_tracker) {
        window.select_color_item(
            window.color_strip_controller().list_index_of(QString::fromLatin1(name), in_tracker));
    }
    int slot_of(const char* name, bool in_tracker) {
        return editor.document().model().color_items.find(QString::fromLatin1(name), in_tracker);
    }
    void click_mark() {
        const QPointF at(5, 5);
        QMouseEvent release(QEvent::MouseButtonRelease, at, mark.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&mark, &release);
    }
};

TEST_F(ReadabilityMarkTest, NamesTheOtherItemAndTheRatioAndAClickChoosesIt) {
    choose("BaseText", true);
    EXPECT_FALSE(mark.isVisibleTo(&window)); // the factory colours read well over black

    // The text in the grounds' own colour, as the open palette shows it.
    window.color_strip_controller().preview_item(slot_of("BaseText", true), 62, 70, 55, 255);
    ASSERT_TRUE(mark.isVisibleTo(&window));
    // The text box's ground has the same colour and comes first.
    EXPECT_EQ(mark.text(), "Hard To Read With Windows Background: 1.00:1");
    EXPECT_TRUE(QRect(QPoint(), window.preview()->size()).contains(mark.geometry()));

    click_mark();
    EXPECT_EQ(window.color_strip()->item_list()->currentText(), "Windows Background");
    // From the ground's side the preview still shows the document's text colour: readable.
    EXPECT_FALSE(mark.isVisibleTo(&window));
}

TEST_F(ReadabilityMarkTest, FollowsATransparencyDragLive) {
    // The in-game command menu over the in-game picture, see-through: its text stays readable
    // while its background is dark, and not once it is as orange as the text.
    choose("Menu/BgColor", false);
    EXPECT_FALSE(mark.isVisibleTo(&window));
    const int slot = slot_of("Menu/BgColor", false);
    window.color_strip_controller().preview_item(slot, 255, 176, 0, 255);
    ASSERT_TRUE(mark.isVisibleTo(&window));
    EXPECT_EQ(mark.text(), "Hard To Read With CommandMenu Text: 1.00:1");
    // A drag towards full transparency shows the picture again under the text.
    window.color_strip_controller().preview_item(slot, 255, 176, 0, 40);
    EXPECT_NE(mark.text(), "Hard To Read With CommandMenu Text: 1.00:1");
    // Letting go of the drag repaints the document's own colours: nothing to mark.
    window.preview()->repaint_colors(editor.document().model());
    EXPECT_FALSE(mark.isVisibleTo(&window));
}

TEST(ReadabilityMarkLanguages, TheMarkIsInTheInterfaceLanguage) {
    for (const auto& [language, text] :
         {std::pair{Language::Spanish, "Difícil De Leer Con"}, std::pair{Language::Russian, "Плохо читается"},
          std::pair{Language::BrazilianPortuguese, "Difícil de ler com"}}) {
        StartedEditor editor{language};
        MainWindow& window = *editor.window;
        const SchemeModel& model = editor.document().model();
        window.select_color_item(
            window.color_strip_controller().list_index_of(QStringLiteral("BaseText"), true));
        window.color_strip_controller().preview_item(model.color_items.find(QStringLiteral("BaseText"), true),
                                                     62, 70, 55, 255);
        EXPECT_TRUE(window.readability_mark()->text().startsWith(QString::fromUtf8(text)))
            << window.readability_mark()->text().toStdString();
    }
}

} // namespace
