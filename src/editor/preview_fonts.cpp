// SPDX-License-Identifier: GPL-3.0-or-later
// The repaint of the scheme fonts onto the preview: the four fonts the preview can show, each
// with its pixel height turned into the point size the game's menus show it at.

#include "editor/preview_pane.h"

#include "controls/preview_button.h"
#include "controls/preview_check_box.h"
#include "controls/preview_combo_box.h"
#include "controls/preview_label.h"
#include "controls/preview_list_box.h"
#include "controls/preview_panel.h"
#include "controls/preview_radio_button.h"
#include "controls/preview_slider.h"
#include "controls/preview_text_box.h"
#include "editor/menu_scene.h"
#include "editor/plain_label.h"
#include "scheme/scheme_model.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

// The list's height in the preview; the list snaps it to whole rows of its font.
constexpr int kListHeight = 165;

// Point sizes for the scheme's "tall" values 12 to 24.
constexpr int kPointSizes[] = {7, 8, 9, 9, 10, 10, 11, 12, 12, 13, 13, 14, 15};

// The point size the preview shows a scheme font of height `tall` at. A tall outside the table
// (a fractional value from a file) takes the nearest row.
int point_size(float tall) {
    const long row = std::lround(std::clamp(tall, 12.0f, 24.0f)) - 12;
    return kPointSizes[std::clamp<long>(row, 0, std::size(kPointSizes) - 1)];
}

// `base` with the item's typeface, the point size and the item's italic and underline.
QFont item_font(QFont base, const FontItem& item, int points) {
    base.setFamily(item.typeface);
    base.setPointSizeF(points);
    base.setItalic(item.italic);
    base.setUnderline(item.underline);
    return base;
}

// Name, size, italic and underline in one change, so that a control lays itself out once.
void set_font(QWidget& control, const FontItem& item, int points) {
    control.setFont(item_font(control.font(), item, points));
}

// The same with the item's drop shadow, for the controls whose caption casts one.
void set_font_and_shadow(CaptionedControl& control, const FontItem& item, int points) {
    set_font(control, item, points);
    control.set_drop_shadow(item.drop_shadow);
}

} // namespace

void PreviewPane::paint_scheme(const SchemeModel& model) {
    repaint_fonts(model);
    repaint_colors(model);
    repaint_fonts(model);
}

void PreviewPane::repaint_fonts(const SchemeModel& model) {
    MenuScene& menu = *menu_scene_;
    const auto item = [&model](const char* name) -> const FontItem* {
        const int slot = model.font_items.find(QString::fromLatin1(name), true);
        return slot < 0 ? nullptr : &model.font_items[slot];
    };

    if (const FontItem* font = item("Default")) {
        const int points = point_size(font->tall);
        for (CaptionedControl* control :
             {static_cast<CaptionedControl*>(menu.panel()), static_cast<CaptionedControl*>(menu.button()),
              static_cast<CaptionedControl*>(menu.check_box()),
              static_cast<CaptionedControl*>(menu.radio_button())})
            set_font_and_shadow(*control, *font, points);
        set_font(*menu.text_box(), *font, points);
        for (CaptionedControl* control : {static_cast<CaptionedControl*>(menu.combo_box()),
                                          static_cast<CaptionedControl*>(menu.text_box_caption()),
                                          static_cast<CaptionedControl*>(menu.combo_box_caption()),
                                          static_cast<CaptionedControl*>(menu.progress_bar_caption()),
                                          static_cast<CaptionedControl*>(menu.slider_caption()),
                                          static_cast<CaptionedControl*>(menu.list_caption())})
            set_font_and_shadow(*control, *font, points);
    }

    if (const FontItem* font = item("DefaultSmall")) {
        PreviewListBox& list = *menu.list_box();
        set_font(list, *font, point_size(font->tall));
        // A font change snaps the list to whole rows of the new font, from its current height;
        // starting again from the preview's height keeps it from shrinking step by step.
        list.resize(list.width(), kListHeight);
    }

    if (const FontItem* font = item("DefaultVerySmall"))
        set_font(*menu.slider(), *font, point_size(font->tall));

    if (const FontItem* font = item("MenuLarge")) {
        // Each main-menu entry is sized to its caption, measured in the entry's new font. The
        // width is rounded up so that a word-wrapping entry never breaks its one line.
        const int points = point_size(font->tall);
        for (PlainLabel* entry : menu.main_menu_entries()) {
            entry->setFont(item_font(entry->font(), *font, points));
            const QFontMetricsF metrics(entry->font());
            entry->resize(int(std::ceil(metrics.horizontalAdvance(entry->text()))),
                          int(std::ceil(metrics.height())));
        }
    }
    emit fonts_repainted(model);
}
