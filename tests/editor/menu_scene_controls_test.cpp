// SPDX-License-Identifier: GPL-3.0-or-later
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

// The bundled fonts are registered before the scene is built, as in the other layout tests.
TEST(MenuSceneControls, PlacedByNameInStackingOrder) {
    register_bundled_fonts();
    MenuScene scene;
    const struct {
        const char* name;
        QRect geometry;
    } expected[] = {
        {"panel", {109, 52, 639, 447}},
        {"frame", {118, 85, 621, 371}},
        {"check_box", {132, 95, 104, 18}},
        {"radio_button", {129, 123, 104, 19}},
        {"text_box_caption", {130, 157, 84, 20}},
        {"text_box", {217, 157, 171, 20}},
        {"combo_box_caption", {129, 188, 84, 20}},
        {"combo_box", {217, 188, 171, 20}},
        {"progress_bar_caption", {450, 92, 84, 20}},
        {"progress_bar", {449, 116, 252, 24}},
        {"slider_caption", {449, 156, 84, 20}},
        {"slider", {449, 183, 253, 30}},
        {"divider", {127, 238, 600, 2}},
        {"list_caption", {128, 248, 84, 20}},
        {"list_box", {128, 270, 598, 165}},
        {"button", {653, 465, 86, 24}},
    };
    // Children are painted in creation order: the list of controls is back to front.
    QList<QWidget*> controls;
    // Only direct children that are PreviewControls are kept. The scene's other children, such as
    // its menu entries, are left out, and the kept children stay in creation order, which is their
    // stacking order.
    for (QWidget* child : scene.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<PreviewControl*>(child))
            controls.append(child);
    // Asserted so the loop below never indexes past either list.
    ASSERT_EQ(controls.size(), 16);
    for (int i = 0; i < 16; ++i) {
        // The names and places are checked pairwise by position, so a control created out of order
        // fails even when its geometry is right.
        EXPECT_EQ(controls[i]->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(controls[i]->geometry(), expected[i].geometry) << expected[i].name;
    }
    // The accessors must return the same widgets that the name-based search found.
    EXPECT_EQ(scene.panel()->objectName(), QStringLiteral("panel"));
    EXPECT_EQ(scene.list_box()->objectName(), QStringLiteral("list_box"));
}

TEST(MenuSceneControls, CaptionsFontsShadowsAndSampleContents) {
    register_bundled_fonts();
    MenuScene scene;
    EXPECT_EQ(scene.panel()->title(), QStringLiteral("Panel"));
    EXPECT_TRUE(scene.panel()->drop_shadow());
    // The check box caption starts with a space, and the comparison keeps it.
    EXPECT_EQ(scene.check_box()->caption(), QStringLiteral(" CheckBox"));
    EXPECT_EQ(scene.radio_button()->caption(), QStringLiteral("RadioButton"));
    const PreviewLabel* labels[] = {scene.text_box_caption(), scene.combo_box_caption(),
                                    scene.progress_bar_caption(), scene.slider_caption(),
                                    scene.list_caption()};
    const char* captions[] = {"TextBox", "ComboBox", "ProgressBar", "Slider", "List"};
    // All five captions share Tahoma 9.75 with a drop shadow.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(labels[i]->caption(), QString::fromLatin1(captions[i]));
        EXPECT_TRUE(labels[i]->drop_shadow());
        EXPECT_EQ(labels[i]->font().family(), QStringLiteral("Tahoma"));
        EXPECT_FLOAT_EQ(labels[i]->font().pointSizeF(), 9.75f);
    }
    EXPECT_EQ(scene.button()->caption(), QStringLiteral("Button"));
    EXPECT_TRUE(scene.button()->drop_shadow());
    EXPECT_EQ(scene.text_box()->text(), QStringLiteral("Text"));
    // The combo box draws in a much smaller font, 6 points, than the captions around it.
    EXPECT_FLOAT_EQ(scene.combo_box()->font().pointSizeF(), 6.f);
    EXPECT_TRUE(scene.combo_box()->drop_shadow());
    EXPECT_TRUE(scene.combo_box()->text().isEmpty()); // the box shows no item
    EXPECT_FLOAT_EQ(scene.list_box()->font().pointSizeF(), 8.25f);
    // Asserted so item(4), the fifth and last item, is in range.
    ASSERT_EQ(scene.list_box()->count(), 5);
    EXPECT_EQ(scene.list_box()->item(4), QStringLiteral("Item5"));
    EXPECT_EQ(scene.list_box()->current_index(), 0);
    // The list box holds 5 items but is sized for 11 visible rows.
    EXPECT_EQ(scene.list_box()->visible_rows(), 11);
    EXPECT_EQ(scene.progress_bar()->value(), 4);
    EXPECT_EQ(scene.slider()->tick_count(), 20);
}

} // namespace
