// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_button.h"
#include "controls/preview_check_box.h"
#include "controls/preview_combo_box.h"
#include "controls/preview_label.h"
#include "controls/preview_list_box.h"
#include "controls/preview_panel.h"
#include "controls/preview_radio_button.h"
#include "controls/preview_slider.h"
#include "controls/preview_text_box.h"
#include "editor/editing_strips.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/plain_label.h"

#include "editor_fixture.h"

#include <QComboBox>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Fixture over a started English editor; the reference members are set in declaration order, so
// editor must stay declared before window, and window before menu, which is read through it.
class PreviewFonts : public ::testing::Test {
protected:
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    MenuScene& menu = *window.menu_scene();

    // Gives each of the font strip's three lists its first entry if it has no selection; the last
    // test shows that a repaint with any of them unselected leaves the preview's fonts as they
    // were.
    PreviewFonts() {
        // The strip as after choosing a font item: an item, a typeface and a size selected.
        FontStrip& strip = *window.font_strip();
        // The typeface and size lists are cast to QComboBox so that all three pointers share one
        // type, which the braced list needs to deduce its element type.
        for (QComboBox* combo : {strip.item_list(), static_cast<QComboBox*>(strip.typeface_list()),
                                 static_cast<QComboBox*>(strip.size_list())})
            if (combo->currentIndex() < 0)
                combo->setCurrentIndex(0);
    }

    // Returns the Tracker font item by reference into the model, so a test changes it in place and
    // the next repaint_preview_fonts reads the change.
    FontItem& item(const char* name) {
        const int slot = editor.session().model().font_items.find(QString::fromLatin1(name), true);
        EXPECT_GE(slot, 0) << name;
        return editor.session().model().font_items[slot];
    }

    // The controls that show the Default font, with whether they cast a shadow.
    std::vector<PreviewControl*> default_controls() const {
        // The list and the slider are left out, as they take DefaultSmall and DefaultVerySmall.
        return {menu.panel(),
                menu.button(),
                menu.check_box(),
                menu.radio_button(),
                menu.text_box(),
                menu.combo_box(),
                menu.text_box_caption(),
                menu.combo_box_caption(),
                menu.progress_bar_caption(),
                menu.slider_caption(),
                menu.list_caption()};
    }
};

// Each size is read back from the slider, the control that shows DefaultVerySmall; the steps are
// uneven, as 14 and 15 both give 9 points while 18 to 19 jumps from 11 to 12.
TEST_F(PreviewFonts, EveryTallHasItsPointSize) {
    const struct {
        float tall;
        float points;
    } table[] = {{12, 7},
                 {13, 8},
                 {14, 9},
                 {15, 9},
                 {16, 10},
                 {17, 10},
                 {18, 11},
                 {19, 12},
                 {20, 12},
                 {21, 13},
                 {22, 13},
                 {23, 14},
                 {24, 15},
                 // A fractional tall from a file takes the nearest row.
                 {16.4f, 10},
                 {18.6f, 12},
                 {12.2f, 7}};
    for (const auto& row : table) {
        item("DefaultVerySmall").tall = row.tall;
        window.repaint_preview_fonts();
        // Exact comparison holds because every expected size is whole: 16.4 takes the row for 16
        // and gives 10, 18.6 the row for 19 and gives 12, 12.2 the row for 12 and gives 7.
        EXPECT_EQ(menu.slider()->font().pointSizeF(), row.points) << row.tall;
    }
}

TEST_F(PreviewFonts, DefaultGoesOntoThePanelTitleLabelsButtonAndBoxes) {
    FontItem& font = item("Default");
    font.typeface = QStringLiteral("Verdana");
    // A tall of 20 gives 12 points by the table above, which the loop checks on every control.
    font.tall = 20;
    font.italic = true;
    font.underline = true;
    font.drop_shadow = false;
    window.repaint_preview_fonts();

    for (PreviewControl* control : default_controls()) {
        const std::string name = control->objectName().toStdString();
        EXPECT_EQ(control->font().family(), QStringLiteral("Verdana")) << name;
        EXPECT_EQ(control->font().pointSizeF(), 12.0f) << name;
        EXPECT_TRUE(control->font().italic()) << name;
        EXPECT_TRUE(control->font().underline()) << name;
        // qobject_cast gives null for controls that are not a CaptionedControl, so only those have
        // their shadow checked.
        if (auto* captioned = qobject_cast<CaptionedControl*>(control)) {
            EXPECT_FALSE(captioned->drop_shadow()) << name;
        }
    }
    // The other fonts' controls keep theirs.
    EXPECT_NE(menu.list_box()->font().family(), QStringLiteral("Verdana"));
    EXPECT_NE(menu.slider()->font().family(), QStringLiteral("Verdana"));

    font.drop_shadow = true;
    window.repaint_preview_fonts();
    EXPECT_TRUE(menu.panel()->drop_shadow());
    EXPECT_TRUE(menu.list_caption()->drop_shadow());
}

TEST_F(PreviewFonts, ListTakesDefaultSmallAndGoesBackToItsHeightInWholeRows) {
    FontItem& font = item("DefaultSmall");
    font.typeface = QStringLiteral("Arial");
    // A large font, then a small one: the list does not keep the height the large font's rows
    // left it with.
    for (const float tall : {24.0f, 12.0f}) {
        font.tall = tall;
        window.repaint_preview_fonts();
        PreviewListBox& list = *menu.list_box();
        EXPECT_EQ(list.font().family(), QStringLiteral("Arial"));
        // Whole rows that fit in 165 pixels: with a row height of 20, 165 / 20 is 8 and the list
        // must be 160 tall. Running 24 before 12 makes a height kept from the larger rows fail.
        const int rows = 165 / list.row_height();
        EXPECT_EQ(list.height(), rows * list.row_height()) << tall;
    }
    EXPECT_EQ(menu.list_box()->font().pointSizeF(), 7.0f);
}

TEST_F(PreviewFonts, MenuLargeSizesTheMenuEntriesToTheirCaptions) {
    FontItem& font = item("MenuLarge");
    font.typeface = QStringLiteral("Tahoma");
    font.tall = 18;
    window.repaint_preview_fonts();

    const char* const captions[] = {"New Game", "Find Servers", "Options", "Quit"};
    for (int i = 0; i < 4; ++i) {
        const PlainLabel& entry = *menu.main_menu_entries()[i];
        EXPECT_EQ(entry.text(), QString::fromLatin1(captions[i]));
        EXPECT_EQ(entry.font().family(), QStringLiteral("Tahoma"));
        EXPECT_EQ(entry.font().pointSizeF(), 11.0);
        const QFontMetricsF metrics(entry.font());
        // Each entry is exactly as wide as its caption's advance and as tall as one line, both
        // rounded up to whole pixels.
        EXPECT_EQ(entry.width(), int(std::ceil(metrics.horizontalAdvance(entry.text())))) << captions[i];
        EXPECT_EQ(entry.height(), int(std::ceil(metrics.height()))) << captions[i];
        // The caption shows on one line, also on the entries that wrap words.
        if (entry.wordWrap()) {
            // heightForWidth at the entry's own width being no greater than its height means the
            // wrapped caption still needs one line only.
            EXPECT_LE(entry.heightForWidth(entry.width()), entry.height()) << captions[i];
        }
    }
}

TEST_F(PreviewFonts, NothingChangesWithoutASelectionInEachOfTheThreeLists) {
    FontStrip& strip = *window.font_strip();
    // Tall 24 maps to 15 points, so 15 on the panel shows the Default item was applied.
    item("Default").tall = 24;
    for (QComboBox* combo : {strip.item_list(), static_cast<QComboBox*>(strip.typeface_list()),
                             static_cast<QComboBox*>(strip.size_list())}) {
        const int selected = combo->currentIndex();
        // Index -1 clears only this list's selection; restoring it afterwards keeps just one list
        // unselected per pass.
        combo->setCurrentIndex(-1);
        window.repaint_preview_fonts();
        EXPECT_NE(menu.panel()->font().pointSizeF(), 15.0f) << combo->objectName().toStdString();
        combo->setCurrentIndex(selected);
    }
    window.repaint_preview_fonts();
    EXPECT_EQ(menu.panel()->font().pointSizeF(), 15.0f);
}

} // namespace
