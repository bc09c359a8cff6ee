// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_history.h"

#include <QObject>
#include <QString>

class FontStrip;
class PreviewPane;
class SchemeSession;

// The font strip of the main window: the rules it follows that need no widget, and the controller
// that wires it to the scheme and the preview.

// The size list's entry for a font's tall: the number without blanks ("16"). A tall that is
// not a whole number from 12 to 24 matches no entry of the list.
QString size_entry_text(float tall);

// The size the strip writes into its item: the leading number of the selected size entry, or
// the item's own tall when no entry is selected. A fractional tall read from a file (12.5)
// selects no entry, and must survive a change of typeface or style rather than become 0.
float strip_font_size(const QString& selected_entry, float item_tall);

// The font strip (item list, typeface and size lists, style toggles): the selected font item's
// typeface, size and styles, written into the scheme and repainted on the preview.
class FontStripController : public QObject {
    Q_OBJECT
public:
    FontStripController(FontStrip& strip, SchemeSession& session, PreviewPane& preview, QObject* parent);

    // Fills the typeface list with the installed fonts, none selected.
    void show_installed_fonts();
    // Shows the session's font labels, selects the first and handles it as chosen.
    void show_labels();
    // Selects entry `list_index` of the item list and handles it as a choice of the player.
    void select(int list_index);
    // Selects entry `list_index` and shows its item's values without writing anything into the
    // scheme (after an undo or redo put the scheme back).
    void show_item_without_writing(int list_index);
    // Writes the strip's current state into the selected font item, then repaints the preview.
    void apply_strip_to_item();
    // Repaints the preview fonts, once the strip shows an item, a typeface and a size.
    void repaint_preview();

    // The typeface or size list was opened since its last applied choice.
    bool typeface_list_opened() const { return typeface_list_opened_; }
    bool size_list_opened() const { return size_list_opened_; }

signals:
    // There is no installed font to show: the program cannot go on (after its message).
    void cannot_continue();

private:
    void item_chosen();
    void typeface_chosen();
    void size_chosen();
    // A style toggle changed: `kind` names which one.
    void style_toggled(EditKind kind);
    // Writes the strip into the item as the player's change `kind`: one undo step.
    void apply_players_change(EditKind kind);

    FontStrip& strip_;
    SchemeSession& session_;
    PreviewPane& preview_;
    bool typeface_list_opened_ = false;
    bool size_list_opened_ = false;
    // The strip is being set to the selected item's values: toggles changed now are not the
    // player's (they are written as before, but are no undo step of their own).
    bool showing_item_ = false;
    // Nothing is written at all while the strip follows an undo or redo.
    bool writing_suppressed_ = false;
};
