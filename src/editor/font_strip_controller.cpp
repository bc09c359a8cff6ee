// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/font_strip_controller.h"

#include "editor/editing_strips.h"
#include "editor/preview_pane.h"
#include "platform/platform.h"
#include "scheme/number_reading.h"
#include "scheme/scheme_session.h"

#include <QPushButton>

#include <utility>

// QString::number drops a zero fraction, so a tall of 16 gives "16" and 12.5 gives "12.5"; this is
// the text findText looks for among the size entries.
QString size_entry_text(float tall) {
    return QString::number(static_cast<double>(tall));
}

float strip_font_size(const QString& selected_entry, float item_tall) {
    // apply_strip_to_item passes an empty entry when the size list has no selection, so the item's
    // own tall comes back unchanged.
    if (selected_entry.isEmpty())
        return item_tall;
    return static_cast<float>(read_scheme_number(selected_entry));
}

// Only wiring happens here; nothing is shown until show_installed_fonts and then show_labels fill
// the lists.
FontStripController::FontStripController(FontStrip& strip, SchemeSession& session, PreviewPane& preview,
                                         QObject* parent)
    : QObject(parent), strip_(strip), session_(session), preview_(preview) {
    // activated fires only for the player's choice; the program's own selections go through select
    // instead.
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
    // The structured binding is copied into the lambda as `kind`, so each toggle's handler knows
    // which style edit it records.
    for (const auto& [toggle, kind] : toggles)
        connect(toggle, &QPushButton::toggled, this, [this, kind = kind] { style_toggled(kind); });
}

void FontStripController::show_installed_fonts() {
    QComboBox& fonts = *strip_.typeface_list();
    fonts.clear();
    fonts.addItems(session_.installed_fonts());
    // No typeface is selected, so repaint_preview paints nothing, and apply_strip_to_item keeps an
    // item's own typeface until an item is shown.
    fonts.setCurrentIndex(-1);
}

// Must follow show_installed_fonts: item_chosen treats an empty typeface list as the fatal
// no-fonts case and emits cannot_continue. setCurrentIndex raises no activated, so item_chosen is
// called directly to show the first label.
void FontStripController::show_labels() {
    QComboBox& list = *strip_.item_list();
    list.clear();
    list.addItems(session_.font_labels());
    list.setCurrentIndex(0);
    item_chosen();
}

void FontStripController::select(int list_index) {
    strip_.item_list()->setCurrentIndex(list_index);
    item_chosen();
}

// While the flag is set, style_toggled returns at once, so the toggles set for the shown item
// write nothing and record no edit. The two lists need no such guard because their handlers run
// only on activated.
void FontStripController::show_item_without_writing(int list_index) {
    writing_suppressed_ = true;
    select(list_index);
    writing_suppressed_ = false;
}

// The preview repaints only when all three lists have a current entry. For example, an item whose
// tall of 12.5 matches no size entry leaves the size list at -1, and no repaint happens.
void FontStripController::repaint_preview() {
    const auto has_selection = [](const QComboBox& list) {
        return list.count() > 0 && list.currentIndex() >= 0;
    };
    if (has_selection(*strip_.item_list()) && has_selection(*strip_.typeface_list()) &&
        has_selection(*strip_.size_list()))
        preview_.repaint_fonts(session_.model());
}

void FontStripController::item_chosen() {
    FontStrip& strip = strip_;
    if (strip.typeface_list()->count() == 0) {
        session_.show_message(
            session_.translate("FontStrip", "No System Fonts Available. Critical Error, Cant Continue !"));
        emit cannot_continue();
        return;
    }
    preview_.show_menu_scene();

    const int slot = session_.model().font_items.find_by_label(strip.item_list()->currentText());
    if (slot >= 0) {
        // A copy: each toggle set below writes the strip's state into the item at once.
        const FontItem item = session_.model().font_items[slot];
        // This tells style_toggled that the toggle changes below come from showing the item. It
        // then writes the strip into the item without recording an undo step.
        showing_item_ = true;
        const int font_index = strip.typeface_list()->findText(item.typeface);
        // With the typeface not installed, the lists and toggles keep the previous item's values
        // and their enabled state.
        if (font_index < 0) {
            // The strip keeps showing what it showed; the item keeps its own font.
            session_.platform().message_box(
                session_.translate("FontStrip", "Font Not Found.\rSetting Default Font."),
                Platform::Buttons::Ok, session_.translate("FontStrip", "Error"));
        } else {
            strip.typeface_list()->setCurrentIndex(font_index);
            // findText gives -1 for a tall without an entry, which clears the size selection.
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
            // Each cleared toggle raises toggled again, so unless writing is suppressed the
            // cleared styles are written into the symbol item too.
            if (item.symbol) {
                strip.antialias_toggle()->setChecked(false);
                strip.italic_toggle()->setChecked(false);
                strip.underline_toggle()->setChecked(false);
            }
        }
        showing_item_ = false;
    }
    repaint_preview();
}

void FontStripController::typeface_chosen() {
    // The flag is set only by the popup opening, and it is cleared after one applied choice.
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

// There are three paths: suppressed writes nothing; while an item is being shown the strip is
// written without an undo record; otherwise the player's toggle becomes a recorded edit.
void FontStripController::style_toggled(EditKind kind) {
    if (writing_suppressed_)
        return;
    preview_.show_menu_scene();
    if (!showing_item_) {
        apply_players_change(kind);
        return;
    }
    session_.model().modified = true;
    apply_strip_to_item();
}

void FontStripController::apply_players_change(EditKind kind) {
    const int slot = session_.model().font_items.find_by_label(strip_.item_list()->currentText());
    // The snapshot is taken before the strip is written, so record_edit pairs the state before
    // with the state after as one undo step. If no item has the label, no edit is recorded, but
    // modified is still set.
    const SchemeSnapshot before = session_.snapshot();
    apply_strip_to_item();
    if (slot >= 0) {
        const FontItem& item = session_.model().font_items[slot];
        session_.record_edit({kind, item.name, item.in_tracker}, before);
    }
    session_.model().modified = true;
}

// All four toggles and both lists are read, so whichever control changed, the whole strip state is
// written into the item.
void FontStripController::apply_strip_to_item() {
    const FontStrip& strip = strip_;
    const bool antialias = strip.antialias_toggle()->isChecked();
    const bool italic = strip.italic_toggle()->isChecked();
    const bool underline = strip.underline_toggle()->isChecked();
    const bool drop_shadow = strip.drop_shadow_toggle()->isChecked();
    const int slot = session_.model().font_items.find_by_label(strip.item_list()->currentText());
    if (slot >= 0) {
        const FontItem& item = session_.model().font_items[slot];
        // A list without a selection keeps the item's own value rather than writing an empty one.
        const QString font_name =
            strip.typeface_list()->currentIndex() >= 0 ? strip.typeface_list()->currentText() : item.typeface;
        const QString size_entry =
            strip.size_list()->currentIndex() >= 0 ? strip.size_list()->currentText() : QString();
        const float tall = strip_font_size(size_entry, item.tall);
        session_.set_font_item(slot, font_name, tall, italic, underline, antialias, drop_shadow);
    }
    repaint_preview();
}
