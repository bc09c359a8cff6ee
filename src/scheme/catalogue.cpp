// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/platform.h"
#include "platform/qt_translations.h"
#include "scheme/scheme_view.h"

#include <algorithm>
#include <array>

namespace {

// The colours the editor offers, in the order missing ones are added: the Tracker colours,
// then the Client colours. The values are the factory values of each file.
struct CatalogueColor {
    // The key the colour has in its scheme file; the same key can appear twice, once per file, as
    // "ListBG" does.
    const char* name;
    // Picks the file, true for the Tracker file and false for the Client file; lookups match on
    // name and this flag together.
    bool in_tracker;
    const char* label; // English; translated in context "ColorItem"
    // Copied into the item's alpha_editable by label_color_item and add_missing_colors.
    bool alpha_editable;
    // Factory channel values, each from 0 to 255.
    int16_t red, green, blue, alpha;
};

// The order is the order add_missing_colors fills free slots in: the 18 Tracker entries first,
// then the 8 Client entries.
constexpr std::array<CatalogueColor, 26> kColorCatalogue{{
    {"BorderBright", true, QT_TRANSLATE_NOOP("ColorItem", "Border Bright"), false, 136, 145, 128, 255},
    {"BorderDark", true, QT_TRANSLATE_NOOP("ColorItem", "Border Dark"), false, 40, 46, 34, 255},
    {"ControlBG", true, QT_TRANSLATE_NOOP("ColorItem", "Controls Background"), true, 76, 88, 68, 255},
    {"WindowBG", true, QT_TRANSLATE_NOOP("ColorItem", "Windows Background"), true, 62, 70, 55, 255},
    {"ControlDarkBG", true, QT_TRANSLATE_NOOP("ColorItem", "Controls Background Dark"), true, 90, 106, 80,
     255},
    {"SelectionBG", true, QT_TRANSLATE_NOOP("ColorItem", "Selection Background"), false, 149, 136, 49, 255},
    {"ListBG", true, QT_TRANSLATE_NOOP("ColorItem", "Lists Background"), true, 62, 70, 55, 255},
    {"BaseText", true, QT_TRANSLATE_NOOP("ColorItem", "Base Text"), false, 216, 222, 211, 255},
    {"BrightBaseText", true, QT_TRANSLATE_NOOP("ColorItem", "Base Text Bright"), false, 255, 255, 255, 255},
    {"SelectedText", true, QT_TRANSLATE_NOOP("ColorItem", "Selection Foreground"), false, 255, 255, 255, 255},
    {"DimBaseText", true, QT_TRANSLATE_NOOP("ColorItem", "Base Text Dark"), false, 160, 170, 149, 255},
    {"ControlText", true, QT_TRANSLATE_NOOP("ColorItem", "Controls Text"), false, 216, 222, 211, 255},
    {"BrightControlText", true, QT_TRANSLATE_NOOP("ColorItem", "Controls Text Bright"), false, 196, 181, 80,
     255},
    {"TitleText", true, QT_TRANSLATE_NOOP("ColorItem", "Title Text"), false, 255, 255, 255, 255},
    {"SliderTickColor", true, QT_TRANSLATE_NOOP("ColorItem", "Slider Ticks"), false, 127, 140, 127, 255},
    {"SliderTrackColor", true, QT_TRANSLATE_NOOP("ColorItem", "Slider Track"), false, 31, 31, 31, 255},
    {"MenuColor", true, QT_TRANSLATE_NOOP("ColorItem", "Desktop Menu"), false, 200, 200, 200, 255},
    {"ArmedMenuColor", true, QT_TRANSLATE_NOOP("ColorItem", "Desktop Menu Selected"), false, 255, 255, 255,
     255},
    {"Menu/BgColor", false, QT_TRANSLATE_NOOP("ColorItem", "CommandMenu Background"), true, 0, 0, 0, 227},
    {"ListBG", false, QT_TRANSLATE_NOOP("ColorItem", "Scores Background"), true, 0, 0, 0, 150},
    {"BorderBright", false, QT_TRANSLATE_NOOP("ColorItem", "Command/Scores Borders"), false, 188, 112, 0,
     128},
    {"SelectionBG", false, QT_TRANSLATE_NOOP("ColorItem", "CommandMenu Selection"), true, 255, 176, 0, 100},
    {"SelectionBG2", false, QT_TRANSLATE_NOOP("ColorItem", "Scores Selection"), true, 255, 255, 255, 16},
    {"BrightControlText", false, QT_TRANSLATE_NOOP("ColorItem", "Scores Title Text"), false, 255, 176, 0,
     255},
    {"DimBaseText", false, QT_TRANSLATE_NOOP("ColorItem", "CommandMenu Text"), false, 255, 176, 0, 255},
    {"BrightBaseText", false, QT_TRANSLATE_NOOP("ColorItem", "CommandMenu Selection Text"), false, 255, 176,
     0, 255},
}};

// The fonts the editor offers; all are definitions of TrackerScheme.res.
struct CatalogueFont {
    const char* name;
    const char* label; // English; translated in context "FontItem"
    // Written as the definition's "name" by add_missing_fonts, and taken by complete_font_item
    // when the item has no typeface.
    const char* font_name;
    // Written as "tall" for a new item, and taken by complete_font_item when the item's tall is 0.
    float tall;
    int16_t weight;
    bool antialias;
};

constexpr std::array<CatalogueFont, 4> kFontCatalogue{{
    {"Default", QT_TRANSLATE_NOOP("FontItem", "Controls Default"), "Tahoma", 16, 0, false},
    {"DefaultSmall", QT_TRANSLATE_NOOP("FontItem", "List Items"), "Tahoma", 13, 0, false},
    {"DefaultVerySmall", QT_TRANSLATE_NOOP("FontItem", "Slider Ticks"), "Tahoma", 12, 0, false},
    // The game draws the desktop menu smoothed, although its own file says "antialias" "0".
    {"MenuLarge", QT_TRANSLATE_NOOP("FontItem", "Desktop Menu"), "Verdana", 18, 1000, true},
}};

// Linear search of the 26 entries; a name matches only together with its file flag, so "ListBG"
// with in_tracker false finds "Scores Background", not "Lists Background". nullptr when nothing
// matches.
const CatalogueColor* catalogue_color(const QString& name, bool in_tracker) {
    for (const CatalogueColor& entry : kColorCatalogue)
        if (entry.in_tracker == in_tracker && name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

const CatalogueFont* catalogue_font(const QString& name, bool in_tracker) {
    // Every catalogued font belongs to the Tracker file, so no Client font is ever found.
    if (!in_tracker)
        return nullptr;
    for (const CatalogueFont& entry : kFontCatalogue)
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

// Guards indexing into the item tables, whose slots run from 0 to kItemSlots - 1.
bool valid_slot(int slot) {
    return slot >= 0 && slot < kItemSlots;
}

} // namespace

// ---- catalogue and labels ------------------------------------------------------------------------

bool SchemeSession::is_catalogued_color(const QString& name, bool in_tracker) {
    return catalogue_color(name, in_tracker) != nullptr;
}

bool SchemeSession::is_catalogued_font(const QString& name, bool in_tracker) {
    return catalogue_font(name, in_tracker) != nullptr;
}

bool SchemeSession::label_color_item(int slot) {
    if (!valid_slot(slot))
        return false;
    ColorItem& item = model_.color_items[slot];
    // Cleared before the lookup so that an item outside the catalogue ends with a fixed
    // transparency; an invalid slot returns earlier and changes nothing.
    item.alpha_editable = false;
    const CatalogueColor* entry = catalogue_color(item.name, item.in_tracker);
    if (!entry)
        return false;
    // The stored English source text is translated in context "ColorItem"; a text without a
    // translation stays English.
    item.label = translated_text(settings_.language, "ColorItem", entry->label);
    item.alpha_editable = entry->alpha_editable;
    return true;
}

bool SchemeSession::label_font_item(int slot) {
    if (!valid_slot(slot))
        return false;
    FontItem& item = model_.font_items[slot];
    const CatalogueFont* entry = catalogue_font(item.name, item.in_tracker);
    if (!entry)
        return false;
    item.label = translated_text(settings_.language, "FontItem", entry->label);
    return true;
}

void SchemeSession::complete_font_item(int slot) {
    if (!valid_slot(slot))
        return;
    FontItem& item = model_.font_items[slot];
    const CatalogueFont* entry = catalogue_font(item.name, item.in_tracker);
    if (!entry)
        return;
    // Only blanks are filled: a typeface the definition names is kept even when this system lacks
    // it.
    if (item.typeface.isEmpty()) {
        const QString font_name = QString::fromLatin1(entry->font_name);
        // An empty installed_fonts_ means the system's fonts are unknown, so the catalogue
        // typeface is taken as it is; otherwise Tahoma, then the first installed font in the
        // list's case-insensitive order, stands in.
        if (installed_fonts_.contains(font_name) || installed_fonts_.isEmpty())
            item.typeface = font_name;
        else if (installed_fonts_.contains(QStringLiteral("Tahoma")))
            item.typeface = QStringLiteral("Tahoma");
        else
            item.typeface = installed_fonts_.first();
    }
    if (item.tall == 0)
        item.tall = entry->tall;
}

// ---- the tables -------------------------------------------------------------------------------------

bool SchemeSession::add_missing_colors() {
    // New items go into consecutive slots from the first free one; items already in the table are
    // not moved or overwritten.
    int slot = model_.color_items.first_free_slot();
    for (const CatalogueColor& entry : kColorCatalogue) {
        const QString name = QString::fromLatin1(entry.name);
        // find returns -1 only when no item has this name in this file, so catalogue entries
        // already present are skipped.
        if (model_.color_items.find(name, entry.in_tracker) != -1)
            continue;
        // Running out of slots stops with false; the items added before that stay in the table.
        if (slot >= kItemSlots)
            return false;
        ColorItem& item = model_.color_items[slot];
        // Resetting the slot first clears every field the assignments below do not set.
        item = ColorItem{};
        item.name = name;
        item.red = entry.red;
        item.green = entry.green;
        item.blue = entry.blue;
        item.alpha = entry.alpha;
        item.alpha_editable = entry.alpha_editable;
        item.in_tracker = entry.in_tracker;
        // Also sets the translated label, and sets alpha_editable again from the same entry.
        label_color_item(slot);
        ++slot;
    }
    return true;
}

bool SchemeSession::add_missing_fonts() {
    int slot = model_.font_items.first_free_slot();
    for (const CatalogueFont& entry : kFontCatalogue) {
        const QString name = QString::fromLatin1(entry.name);
        // Looked up as Tracker items, since every catalogue font is one.
        if (model_.font_items.find(name, true) != -1)
            continue;
        if (slot >= kItemSlots)
            return false;
        FontItem& item = model_.font_items[slot];
        item = FontItem{};
        item.name = name;
        item.typeface = QString::fromLatin1(entry.font_name);
        item.tall = entry.tall;
        item.weight = entry.weight;
        item.antialias = entry.antialias;
        item.in_tracker = true;
        label_font_item(slot);
        ++slot;
    }
    return true;
}

// ---- the editor's lists -------------------------------------------------------------------------------

void SchemeSession::rebuild_color_labels() {
    color_labels_.clear();
    // The walk stops at the first slot with an empty name, so used slots are taken to run without
    // a gap from slot 0; slots after a gap are not listed.
    for (int slot = 0; slot < kItemSlots && !model_.color_items[slot].name.isEmpty(); ++slot) {
        label_color_item(slot); // brings the label into the current language
        // Labels are kept in case-insensitive order, the order color_list_index searches in.
        insert_sorted(color_labels_, model_.color_items[slot].label);
    }
    // The view is told only when at least one label was listed.
    if (!color_labels_.isEmpty())
        view_.color_list_filled();
}

void SchemeSession::rebuild_font_labels() {
    font_labels_.clear();
    for (int slot = 0; slot < kItemSlots && !model_.font_items[slot].name.isEmpty(); ++slot) {
        label_font_item(slot);
        insert_sorted(font_labels_, model_.font_items[slot].label);
    }
    if (!font_labels_.isEmpty())
        view_.font_list_filled();
}

// Rebuilt in case-insensitive order, which the Tahoma-less fallback in complete_font_item relies
// on for "first".
void SchemeSession::load_installed_fonts() {
    installed_fonts_.clear();
    for (const QString& font : platform_.installed_fonts())
        insert_sorted(installed_fonts_, font);
}

// ---- lookups ------------------------------------------------------------------------------------------

int SchemeSession::color_list_index(const QString& name, bool in_tracker) const {
    const int slot = model_.color_items.find(name, in_tracker);
    if (slot < 0)
        return 0;
    // An unknown item, or a label not in the list (indexOf gives -1), gives position 0, the list's
    // first entry.
    return std::max(0, static_cast<int>(color_labels_.indexOf(model_.color_items[slot].label)));
}

int SchemeSession::font_list_index(const QString& name, bool in_tracker) const {
    const int slot = model_.font_items.find(name, in_tracker);
    if (slot < 0)
        return 0;
    return std::max(0, static_cast<int>(font_labels_.indexOf(model_.font_items[slot].label)));
}

// The first matching line wins; later lines with the same prefix are never returned.
int find_line_with_prefix(const LineList& list, const QString& prefix) {
    for (qsizetype i = 0; i < list.lines.size(); ++i)
        if (list.lines.at(i).startsWith(prefix))
            return static_cast<int>(i);
    return -1;
}

void insert_sorted(QStringList& list, const QString& text) {
    qsizetype position = 0;
    // Stops at the first entry that sorts after text, so equal entries keep their order and the
    // new one follows them: for ["apple", "Box"] and "banana", apple is passed, Box sorts after,
    // giving ["apple", "banana", "Box"]. A sorted list stays sorted.
    while (position < list.size() && QString::compare(list.at(position), text, Qt::CaseInsensitive) <= 0)
        ++position;
    list.insert(position, text);
}
