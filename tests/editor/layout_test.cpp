#include "editor/editing_strips.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/mockup_shapes.h"
#include "editor/plain_label.h"
#include "editor_fixture.h"
#include "platform/qt_platform.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

QRect in_window(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

struct Layout : ::testing::Test {
    static void SetUpTestSuite() { register_bundled_fonts(); }
};

TEST_F(Layout, EveryControlSitsWhereTheLayoutPutsIt) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    // Positions inside each control's parent.
    const struct {
        const char* name;
        const QWidget* widget;
        QRect geometry;
    } controls[] = {
        {"Command6", window.Command6, {6, 5, 116, 17}},
        {"Command8", window.Command8, {126, 5, 116, 17}},
        {"Command9", window.Command9, {653, 6, 82, 17}},
        {"Command11", window.Command11, {739, 6, 82, 17}},
        {"Frame2", window.Frame2, {6, 24, 246, 60}},
        {"Label1", window.Frame2->Label1, {8, 12, 154, 15}},
        {"Combo1", window.Frame2->Combo1, {8, 29, 160, 21}},
        {"Label4", window.Frame2->Label4, {173, 12, 42, 15}},
        {"Picture1", window.Frame2->Picture1, {172, 29, 42, 20}},
        {"Command5", window.Frame2->Command5, {218, 30, 20, 18}},
        {"Frame1", window.Frame1, {257, 24, 447, 60}},
        {"Label2", window.Frame1->Label2, {7, 12, 158, 15}},
        {"Combo2", window.Frame1->Combo2, {8, 29, 160, 21}},
        {"Label3(2)", window.Frame1->Label3_2, {174, 12, 92, 15}},
        {"Combo3", window.Frame1->Combo3, {174, 29, 128, 21}},
        {"Label3(0)", window.Frame1->Label3_0, {305, 12, 54, 15}},
        {"Combo4", window.Frame1->Combo4, {305, 29, 55, 21}},
        {"Label3(3)", window.Frame1->Label3_3, {363, 12, 76, 15}},
        {"Check2", window.Frame1->Check2, {364, 30, 18, 18}},
        {"Check3", window.Frame1->Check3, {383, 30, 18, 18}},
        {"Check1", window.Frame1->Check1, {402, 30, 18, 18}},
        {"Check4", window.Frame1->Check4, {421, 30, 18, 18}},
        {"Frame4", window.Frame4, {709, 24, 113, 60}},
        {"Label3(1)", window.Frame4->Label3_1, {9, 12, 74, 15}},
        {"Label6", window.Frame4->Label6, {83, 15, 29, 11}},
        {"Slider1", window.Frame4->Slider1, {5, 29, 102, 19}},
        {"Frame3", window.Frame3, {6, 85, 816, 623}},
        {"Picture2", window.Picture2, {8, 15, 800, 600}},
        {"Picture4", window.Picture4, {8, 15, 800, 600}},
        {"Command4", window.Command4, {6, 714, 110, 23}},
        {"Command3", window.Command3, {484, 714, 110, 23}},
        {"Command2", window.Command2, {598, 714, 110, 23}},
        {"Command1", window.Command1, {712, 714, 110, 23}},
        {"Label5(0)", window.Picture2->Label5[0], {32, 429, 88, 18}},
        {"Label5(3)", window.Picture2->Label5[3], {32, 514, 35, 18}},
        {"Picture6", window.Picture4->Picture6, {122, 75, 555, 450}},
        {"Picture8", window.Picture4->Picture8, {5, 55, 541, 15}},
        {"Label8", window.Picture4->Label8, {7, 0, 522, 18}},
        {"Label16", window.Picture4->Label16, {13, 279, 530, 18}},
        {"Picture5", window.Picture4->Picture5, {0, 205, 155, 192}},
        {"Picture9", window.Picture4->Picture9, {1, 33, 151, 23}},
        {"Label28", window.Picture4->Label28, {5, 4, 121, 16}},
        {"Label24", window.Picture4->Label24, {7, 143, 147, 16}},
    };
    for (const auto& control : controls)
        EXPECT_EQ(control.widget->geometry(), control.geometry) << control.name;
    // Lines cover their pixels up to, not including, the end point.
    EXPECT_EQ(window.Picture4->Line1->geometry(), QRect(6, 23, 540, 1));
    EXPECT_EQ(window.Picture4->Line2->geometry(), QRect(5, 51, 540, 1));
    EXPECT_EQ(window.Picture4->Line3->geometry(), QRect(6, 240, 540, 1));
    EXPECT_EQ(window.size(), QSize(828, 741));
}

TEST_F(Layout, TheControlsHoldTheirFixedSettings) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    const QSlider& slider = *window.Frame4->Slider1;
    EXPECT_EQ(slider.minimum(), 0);
    EXPECT_EQ(slider.maximum(), 255);
    EXPECT_EQ(slider.singleStep(), 1);
    EXPECT_EQ(slider.pageStep(), 5);
    EXPECT_EQ(slider.tickInterval(), 15);
    EXPECT_EQ(slider.tickPosition(), QSlider::TicksBelow);
    QStringList sizes;
    for (int i = 0; i < window.Frame1->Combo4->count(); ++i)
        sizes << window.Frame1->Combo4->itemText(i);
    EXPECT_EQ(sizes,
              (QStringList{"12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"}));
    for (QPushButton* toggle :
         {window.Frame1->Check1, window.Frame1->Check2, window.Frame1->Check3, window.Frame1->Check4}) {
        EXPECT_TRUE(toggle->isCheckable());
        EXPECT_FALSE(toggle->isChecked());
    }
    EXPECT_TRUE(window.Frame1->Check2->font().italic());
    EXPECT_TRUE(window.Frame1->Check3->font().underline());
    EXPECT_EQ(window.Frame1->Check4->toolTip(), "Drop Shadow");
    EXPECT_EQ(window.Frame4->Label6->text(), "0 %");

    // At start the menu scene shows; the in-game scene and both mock-ups are hidden and disabled.
    EXPECT_TRUE(window.Picture2->isVisibleTo(&window));
    for (const QWidget* part :
         {static_cast<QWidget*>(window.Picture4), static_cast<QWidget*>(window.Picture4->Picture5),
          static_cast<QWidget*>(window.Picture4->Picture6)}) {
        EXPECT_FALSE(part->isVisibleTo(part->parentWidget())) << part->objectName().toStdString();
        EXPECT_FALSE(part->isEnabledTo(part->parentWidget())) << part->objectName().toStdString();
    }
    // Starting colours of the mock-ups.
    const InGameScene& scene = *window.Picture4;
    EXPECT_EQ(scene.Shape1->BorderColor(), QColor(192, 0, 0));
    EXPECT_EQ(scene.Shape3->BorderColor(), QColor(128, 0, 0));
    EXPECT_EQ(scene.Line2->BorderColor(), QColor(255, 0, 0));
    EXPECT_EQ(scene.Label8->fore_color(), QColor(255, 0, 0));
    EXPECT_EQ(scene.Label14->fore_color(), QColor(128, 128, 255));
    EXPECT_EQ(scene.Label27->fore_color(), QColor(192, 192, 0));
    EXPECT_EQ(window.Picture2->Label5[1]->fore_color(), QColor(200, 200, 200));
    EXPECT_TRUE(window.Picture2->Label5[1]->wordWrap());
    EXPECT_FALSE(window.Picture2->Label5[0]->wordWrap());
}

// The grabbed window: the black preview inside the preview frame, the strips around it.
TEST_F(Layout, TheGrabbedWindowShowsThePreviewAtItsPlace) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    window.show();
    const QImage shot = window.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(828, 741));
    const QColor black(0, 0, 0);
    // The preview spans 14,100 to 813,699.
    EXPECT_EQ(shot.pixelColor(14, 100), black);
    EXPECT_EQ(shot.pixelColor(813, 699), black);
    EXPECT_EQ(shot.pixelColor(400, 110), black);
    EXPECT_NE(shot.pixelColor(13, 100), black);
    EXPECT_NE(shot.pixelColor(14, 99), black);
    EXPECT_NE(shot.pixelColor(814, 699), black);
    EXPECT_NE(shot.pixelColor(813, 700), black);
    // The menu entry "New Game" is drawn in its grey inside its box (32,429 88x18 in the scene).
    const QRect entry = in_window(*window.Picture2->Label5[0], window);
    bool grey_text = false;
    for (int y = entry.top(); y <= entry.bottom(); ++y)
        for (int x = entry.left(); x <= entry.right(); ++x)
            grey_text |= qGray(shot.pixel(x, y)) > 120;
    EXPECT_TRUE(grey_text);
    // The in-game scene shows its own picture, not black, once shown.
    window.Picture2->hide();
    window.Picture4->show();
    const QImage in_game = window.grab().toImage();
    EXPECT_NE(in_game.pixelColor(14 + 400, 100 + 20), black);
}

TEST_F(Layout, NoCaptionIsWiderThanItsControlInEitherLanguage) {
    for (const Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(language_name(language));
        ScriptedPlatform platform;
        MainWindow window(platform);
        window.session().settings().language = language;
        window.apply_language_texts();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            // A push button keeps a bevel of 2 pixels on each side.
            const int text_width = button->fontMetrics().horizontalAdvance(button->text());
            EXPECT_LE(text_width, button->width() - 4)
                << button->objectName().toStdString() << " " << button->text().toStdString();
        }
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->wordWrap())
                continue;
            const QSize text = label->fontMetrics().size(0, label->text());
            EXPECT_LE(text.width(), label->width()) << label->text().toStdString();
        }
        const QFontMetrics frame_metrics(window.Frame3->font());
        EXPECT_LE(frame_metrics.horizontalAdvance(window.Frame3->title()) + 12, window.Frame3->width());
    }
}

// Controls that share a parent never overlap, except the two scenes, which take turns.
TEST_F(Layout, NoTwoControlsOverlap) {
    ScriptedPlatform platform;
    MainWindow window(platform);
    const QList<QWidget*> parents{&window, window.Frame2, window.Frame1, window.Frame4};
    for (QWidget* parent : parents) {
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < children.size(); ++i)
            for (int j = i + 1; j < children.size(); ++j) {
                if (children[i]->isWindow() || children[j]->isWindow())
                    continue;
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << children[i]->objectName().toStdString() << " and "
                    << children[j]->objectName().toStdString();
            }
    }
}

TEST(MenuScene, BackgroundIsBlackUntilSetAndLiesUnderTheEntries) {
    MenuScene scene;
    EXPECT_EQ(scene.background().size(), QSize(800, 600));
    EXPECT_EQ(scene.background().pixelColor(5, 5), QColor(0, 0, 0));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 30));
    scene.set_background(picture);
    EXPECT_EQ(scene.background().pixelColor(299, 199), QColor(10, 120, 30));
    EXPECT_EQ(scene.background().pixelColor(300, 199), QColor(0, 0, 0)); // not covered: black
    const QImage shot = scene.grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 100), QColor(10, 120, 30));
    scene.set_background(QImage());
    EXPECT_EQ(scene.background().pixelColor(100, 100), QColor(0, 0, 0));
}

TEST(InGameScene, MockupOutlinesAndLinesPaintInTheirColours) {
    InGameScene scene;
    scene.show();
    scene.Picture6->show();
    scene.Shape1->setBorderColor(QColor(1, 2, 3));
    scene.Line1->setBorderColor(QColor(4, 5, 6));
    const QImage shot = scene.Picture6->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(554, 449), QColor(1, 2, 3));
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(6, 23), QColor(4, 5, 6));
    EXPECT_EQ(shot.pixelColor(545, 23), QColor(4, 5, 6));
    EXPECT_EQ(shot.pixelColor(546, 23), QColor(0, 0, 0));
    EXPECT_EQ(shot.pixelColor(6, 22), QColor(0, 0, 0));
    // The picture behind the mock-ups is the scene's own drawing, not black.
    EXPECT_NE(scene.picture().pixelColor(400, 20), QColor(0, 0, 0));
}

} // namespace
