// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/platform.h"
#include "platform/qt_translations.h"
#include "scheme/scheme_text.h"
#include "scheme/scheme_view.h"

// history_ is the last member built, so model_ and view_ already exist when its restore callback
// or the changed signal can first use them.
SchemeSession::SchemeSession(Platform& platform_services, SchemeView& editor_view)
    : platform_(platform_services), view_(editor_view),
      history_([this](const SchemeSnapshot& state, const EditStep& step) { restore(state, step); }) {
    // Stepping back onto the saved state leaves nothing to save; stepping away from it does.
    QObject::connect(&history_, &SchemeHistory::changed, [this] { model_.modified = !history_.is_clean(); });
}

// Reads settings_.language at each call, so a language change applies to the next text asked for.
QString SchemeSession::translate(const char* context, const char* source_text) const {
    return translated_text(settings_.language, context, source_text);
}

void SchemeSession::show_message(const QString& message) {
    platform_.message_box(message, Platform::Buttons::Ok);
}

// Writes the game in settings_ back as the game in use; false when config.dat could not be
// written.
bool SchemeSession::save_settings() {
    return settings_.save(platform_, settings_.game_executable);
}

// ---- undo and redo -----------------------------------------------------------------------------

SchemeSnapshot SchemeSession::snapshot() const {
    // Copies all four parts of the model; the modified flag is left out, because the history's
    // clean state sets it.
    return {model_.tracker_lines.lines, model_.client_lines.lines, model_.color_items, model_.font_items};
}

// Call after the change is made, with `before` taken by snapshot() ahead of it.
void SchemeSession::record_edit(const EditStep& step, const SchemeSnapshot& before) {
    history_.record(step, before, snapshot());
}

// A step that replaces a whole scheme names no item and keeps an empty label; an item no longer in
// the tables shows its raw name.
QString SchemeSession::edit_name(const EditStep& step) const {
    QString label;
    if (step.changes_color_item()) {
        const int slot = model_.color_items.find(step.item_name, step.in_tracker);
        label = slot >= 0 ? model_.color_items[slot].label : step.item_name;
    } else if (step.changes_font_item()) {
        const int slot = model_.font_items.find(step.item_name, step.in_tracker);
        label = slot >= 0 ? model_.font_items[slot].label : step.item_name;
    }
    return edit_step_name(step, label, settings_.language);
}

// Puts back the lines and tables first, relabels every used slot, then asks the view to show the
// step's item and repaint the preview.
void SchemeSession::restore(const SchemeSnapshot& state, const EditStep& step) {
    model_.tracker_lines.lines = state.tracker_lines;
    model_.client_lines.lines = state.client_lines;
    model_.color_items = state.color_items;
    model_.font_items = state.font_items;
    // The labels as the lists show them now: the language may have changed since.
    for (int slot = 0; slot < kItemSlots && !model_.color_items[slot].name.isEmpty(); ++slot)
        label_color_item(slot);
    for (int slot = 0; slot < kItemSlots && !model_.font_items[slot].name.isEmpty(); ++slot)
        label_font_item(slot);
    view_.show_edited_item(step);
    view_.repaint_preview_colors();
    view_.repaint_preview_fonts();
}
