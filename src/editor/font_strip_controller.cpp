// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/font_strip_controller.h"

#include "editor/editing_strips.h"
#include "editor/editor_context.h"
#include "editor/preview_pane.h"
#include "platform/platform.h"
#include "scheme/catalogue.h"
#include "scheme/number_reading.h"

#include <QPushButton>

#include <utility>

QString size_entry_text(float tall) {
    return QString::number(static_cast<double>(tall));
}

float strip_font_size(const QString& selected_entry, float item_tall) {
    if (selected_entry.isEmpty())
        return item_tall;
    return static_cast<float>(read_scheme_number(selected_entry));
}

FontStripController::FontStripController(FontStrip& strip, SchemeDocument& document, EditorContext& context,
                                         PreviewPane& preview, QObject* parent)
    : QObject(parent), strip_(strip), document_(document), context_(context), preview_(preview) {
    connect(strip.item_list(), &QComboBox::activated, this, [this] { item_chosen(); });
    // Opening a list marks that the next choice in it is the player's. The program's own
    // selections never raise activated, so they are never applied as choices.
    connect(strip.typeface_list(), &DropDownCombo::popup_about_to_show, this,
            [this] { typeface_list_opened_ = true; });
    connect(strip.size_list(), &DropDownCombo::popup_about_to_show, this,
            [this] { size_list_opened_ = true; });
    connect(strip.typeface_list(), &QComboBox::activated, this, [this] { typeface_chosen(); });
    connect(strip.size_list(), &QComboBox::activated, this, [this] { size_chosen(); });
    // A toggle is handled whenever its value changes, also when the program sets it.
    const std::pair<QPushButton*, EditKind> toggles[] = {{strip.antialias_toggle(), EditKind::Antialias},
                                                         {strip.italic_toggle(), EditKind::Italic},
                                                         {strip.underline_toggle(), EditKind::Underline},
                                                         {strip.drop_shadow_toggle(), EditKind::DropShadow}};
    for (const auto& [toggle, kind] : toggles)
        connect(toggle, &QPushButton::toggled, this, [this, kind = kind] { style_toggled(kind); });
}

void FontStripController::show_installed_fonts(const QStringList& installed_fonts) {
    QComboBox& fonts = *strip_.typeface_list();
    fonts.clear();
    fonts.addItems(installed_fonts);
    fonts.setCurrentIndex(-1);
}

void FontStripController::show_labels() {
    QComboBox& list = *strip_.item_list();
    QStringList labels;
    const FontTable& items = document_.model().font_items;
    for (int slot = 0; slot < kItemSlots && !items[slot].name.isEmpty(); ++slot)
        insert_sorted(labels, items[slot].label);
    list.clear();
    list.addItems(labels);
    list.setCurrentIndex(0);
    item_chosen();
}

int FontStripController::list_index_of(const QString& name, bool in_tracker) const {
    const FontTable& items = document_.model().font_items;
    const int slot = items.find(name, in_tracker);
    if (slot < 0)
        return 0;
    return std::max(
        0, strip_.item_list()->findText(items[slot].label, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void FontStripController::select(int list_index) {
    strip_.item_list()->setCurrentIndex(list_index);
    item_chosen();
}

void FontStripController::show_item_without_writing(int list_index) {
    writing_suppressed_ = true;
    select(list_index);
    writing_suppressed_ = false;
}

void FontStripController::repaint_preview() {
    const auto has_selection = [](const QComboBox& list) {
        return list.count() > 0 && list.currentIndex() >= 0;
    };
    if (has_selection(*strip_.item_list()) && has_selection(*strip_.typeface_list()) &&
        has_selection(*strip_.size_list()))
        preview_.repaint_fonts(document_.model());
}

void FontStripController::item_chosen() {
    FontStrip& strip = strip_;
    if (strip.typeface_list()->count() == 0) {
        context_.show_message(
            context_.translate("FontStrip", "No System Fonts Available. Critical Error, Cant Continue !"));
        emit cannot_continue();
        return;
    }
    preview_.show_menu_scene();

    const int slot = document_.model().font_items.find_by_label(strip.item_list()->currentText());
    bool shown = false;
    if (slot >= 0) {
        const FontItem item = document_.model().font_items[slot];
        showing_item_ = true;
        const int font_index = strip.typeface_list()->findText(item.typeface);
        if (font_index < 0) {
            // The strip keeps showing what it showed; the item keeps its own font.
            context_.platform.message_box(
                context_.translate("FontStrip", "Font Not Found.\rSetting Default Font."),
                Platform::Buttons::Ok, context_.translate("FontStrip", "Error"));
        } else {
            strip.typeface_list()->setCurrentIndex(font_index);
            strip.size_list()->setCurrentIndex(strip.size_list()->findText(size_entry_text(item.tall)));
            strip.antialias_toggle()->setChecked(item.antialias);
            strip.italic_toggle()->setChecked(item.italic);
            strip.underline_toggle()->setChecked(item.underline);
            strip.drop_shadow_toggle()->setChecked(item.drop_shadow);
            // A symbol font has no typeface, size or text styles to choose; its drop shadow stays.
            for (QWidget* control :
                 {static_cast<QWidget*>(strip.typeface_list()), static_cast<QWidget*>(strip.size_list()),
                  static_cast<QWidget*>(strip.antialias_toggle()),
                  static_cast<QWidget*>(strip.italic_toggle()),
                  static_cast<QWidget*>(strip.underline_toggle())})
                control->setEnabled(!item.symbol);
            if (item.symbol) {
                strip.antialias_toggle()->setChecked(false);
                strip.italic_toggle()->setChecked(false);
                strip.underline_toggle()->setChecked(false);
            }
            shown = true;
        }
        showing_item_ = false;
    }
    // What the strip shows is written back into the item; it can differ only where the strip
    // cannot show the item's value (the text styles of a symbol font are off), and only a change
    // of the lines is a change of the scheme, an undo step of its own.
    if (shown && !writing_suppressed_) {
        const FontItem& item = document_.model().font_items[slot];
        const FontItem values = strip_values(item);
        const std::pair<bool, EditKind> styles[] = {
            {values.antialias != item.antialias, EditKind::Antialias},
            {values.italic != item.italic, EditKind::Italic},
            {values.underline != item.underline, EditKind::Underline},
            {values.drop_shadow != item.drop_shadow, EditKind::DropShadow}};
        for (const auto& [differs, kind] : styles) {
            if (differs) {
                write_strip(kind, true);
                return;
            }
        }
    }
    repaint_preview();
}

void FontStripController::typeface_chosen() {
    if (!typeface_list_opened_)
        return; // chosen with the keyboard in the closed list: shown, not applied
    preview_.show_menu_scene();
    typeface_list_opened_ = false;
    apply_players_change(EditKind::Typeface);
}

void FontStripController::size_chosen() {
    if (!size_list_opened_)
        return;
    preview_.show_menu_scene();
    size_list_opened_ = false;
    apply_players_change(EditKind::Size);
}

void FontStripController::style_toggled(EditKind kind) {
    if (writing_suppressed_)
        return;
    preview_.show_menu_scene();
    if (!showing_item_)
        apply_players_change(kind);
}

void FontStripController::apply_players_change(EditKind kind) {
    write_strip(kind, false);
}

FontItem FontStripController::strip_values(const FontItem& item) const {
    const FontStrip& strip = strip_;
    FontItem values = item;
    // A list without a selection keeps the item's own value rather than writing an empty one.
    if (strip.typeface_list()->currentIndex() >= 0)
        values.typeface = strip.typeface_list()->currentText();
    const QString size_entry =
        strip.size_list()->currentIndex() >= 0 ? strip.size_list()->currentText() : QString();
    values.tall = strip_font_size(size_entry, item.tall);
    values.antialias = strip.antialias_toggle()->isChecked();
    values.italic = strip.italic_toggle()->isChecked();
    values.underline = strip.underline_toggle()->isChecked();
    values.drop_shadow = strip.drop_shadow_toggle()->isChecked();
    return values;
}

void FontStripController::write_strip(EditKind kind, bool only_if_lines_change) {
    const int slot = document_.model().font_items.find_by_label(strip_.item_list()->currentText());
    if (slot >= 0) {
        const FontItem& item = document_.model().font_items[slot];
        const EditStep step{kind, item.name, item.in_tracker};
        const bool in_tracker = item.in_tracker;
        const FontBlockWrite outcome =
            document_.change_font(slot, strip_values(item), step, only_if_lines_change);
        if (outcome == FontBlockWrite::DefinitionMissing)
            context_.show_message(
                in_tracker
                    ? context_.translate("ItemUpdate", "Unrecognized Error001 Updating Font On List1")
                    : context_.translate("ItemUpdate", "Unrecognized Error001 Updating Font On List3"));
        else if (outcome == FontBlockWrite::DefinitionDamaged)
            context_.show_message(
                in_tracker
                    ? context_.translate("ItemUpdate", "Unrecognized Error002 Updating Font On List1")
                    : context_.translate("ItemUpdate", "Unrecognized Error002 Updating Font On List3"));
    }
    repaint_preview();
}
