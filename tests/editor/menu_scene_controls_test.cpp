// The preview controls of the menu scene: names, places, stacking order, fonts and the sample
// contents the window gives them at start.

#include "editor/menu_scene.h"
#include "editor/plain_label.h"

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
#include "controls/preview_slider.h"
#include "controls/preview_text_box.h"
#include "platform/qt_platform.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuSceneControls, PlacedByNameInStackingOrder) {
    register_bundled_fonts();
    MenuScene scene;
    const struct {
        const char* name;
        QRect geometry;
    } expected[] = {
        {"elpanel1", {109, 52, 639, 447}},  {"elframe1", {118, 85, 621, 371}},
        {"elcheck1", {132, 95, 104, 18}},   {"elradio1", {129, 123, 104, 19}},
        {"ellabel1", {130, 157, 84, 20}},   {"eltexto1", {217, 157, 171, 20}},
        {"ellabel2", {129, 188, 84, 20}},   {"elcombo1", {217, 188, 171, 20}},
        {"ellabel3", {450, 92, 84, 20}},    {"elprogress1", {449, 116, 252, 24}},
        {"ellabel4", {449, 156, 84, 20}},   {"elslider1", {449, 183, 253, 30}},
        {"elline3d1", {127, 238, 600, 2}},  {"ellabel5", {128, 248, 84, 20}},
        {"lalista1", {128, 270, 598, 165}}, {"elboton1", {653, 465, 86, 24}},
    };
    // Children are painted in creation order: the list of controls is back to front.
    QList<QWidget*> controls;
    for (QWidget* child : scene.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->objectName().startsWith(QLatin1String("el")) ||
            child->objectName().startsWith(QLatin1String("la")))
            controls.append(child);
    ASSERT_EQ(controls.size(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(controls[i]->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(controls[i]->geometry(), expected[i].geometry) << expected[i].name;
    }
    EXPECT_EQ(scene.elpanel1->objectName(), QStringLiteral("elpanel1"));
    EXPECT_EQ(scene.lalista1->objectName(), QStringLiteral("lalista1"));
}

TEST(MenuSceneControls, CaptionsFontsShadowsAndSampleContents) {
    register_bundled_fonts();
    MenuScene scene;
    EXPECT_EQ(scene.elpanel1->title(), QStringLiteral("Panel"));
    EXPECT_TRUE(scene.elpanel1->drop_shadow());
    EXPECT_EQ(scene.elcheck1->caption(), QStringLiteral(" CheckBox"));
    EXPECT_EQ(scene.elradio1->caption(), QStringLiteral("RadioButton"));
    const PreviewLabel* labels[] = {scene.ellabel1, scene.ellabel2, scene.ellabel3, scene.ellabel4,
                                    scene.ellabel5};
    const char* captions[] = {"TextBox", "ComboBox", "ProgressBar", "Slider", "List"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(labels[i]->caption(), QString::fromLatin1(captions[i]));
        EXPECT_TRUE(labels[i]->drop_shadow());
        EXPECT_EQ(labels[i]->font().family(), QStringLiteral("Tahoma"));
        EXPECT_FLOAT_EQ(labels[i]->font().pointSizeF(), 9.75f);
    }
    EXPECT_EQ(scene.elboton1->caption(), QStringLiteral("Button"));
    EXPECT_TRUE(scene.elboton1->drop_shadow());
    EXPECT_EQ(scene.eltexto1->text(), QStringLiteral("Text"));
    EXPECT_FLOAT_EQ(scene.elcombo1->font().pointSizeF(), 6.f);
    EXPECT_TRUE(scene.elcombo1->drop_shadow());
    EXPECT_TRUE(scene.elcombo1->text().isEmpty()); // the box shows no item
    EXPECT_FLOAT_EQ(scene.lalista1->font().pointSizeF(), 8.25f);
    ASSERT_EQ(scene.lalista1->count(), 5);
    EXPECT_EQ(scene.lalista1->item(4), QStringLiteral("Item5"));
    EXPECT_EQ(scene.lalista1->current_index(), 0);
    EXPECT_EQ(scene.lalista1->visible_rows(), 11);
    EXPECT_EQ(scene.elprogress1->value(), 4);
    EXPECT_EQ(scene.elslider1->tick_count(), 20);
}

} // namespace
