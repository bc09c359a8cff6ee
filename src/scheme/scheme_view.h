// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_history.h"
#include "scheme/scheme_items.h"

// What the scheme model asks of the editor window. The main window implements it; tests use
// a recording double. The model never touches widgets itself.
class SchemeView {
public:
    virtual ~SchemeView() = default;

    // The colour label list was rebuilt; the editor shows it, selects its first entry and runs
    // its colour-selection handling.
    virtual void color_list_filled() = 0;
    // The same for the font label list.
    virtual void font_list_filled() = 0;
    // Paints the colour swatch of the colour strip.
    virtual void paint_swatch(PackedRgb color) = 0;
    // Repaint every preview colour / every preview font.
    virtual void repaint_preview_colors() = 0;
    virtual void repaint_preview_fonts() = 0;
    // Shows the game's panel icon on the preview panel.
    virtual void load_panel_icon() = 0;
    // Composes the game's menu background behind the preview (the main window is disabled
    // while it runs and enabled again when it ends).
    virtual void show_background_loader() = 0;
    // Puts every interface text into the session's language.
    virtual void apply_language_texts() = 0;
    // An undo or redo put the scheme back: the editor selects the item `step` changed (for a
    // whole-scheme step it shows its selected items again) without writing anything.
    virtual void show_edited_item(const EditStep& step) = 0;
};

// The view of a session without an editor (the export and render commands, the fuzz targets): every
// request goes nowhere.
class NoSchemeView : public SchemeView {
public:
    void color_list_filled() override {}
    void font_list_filled() override {}
    void paint_swatch(PackedRgb) override {}
    void repaint_preview_colors() override {}
    void repaint_preview_fonts() override {}
    void load_panel_icon() override {}
    void show_background_loader() override {}
    void apply_language_texts() override {}
    void show_edited_item(const EditStep&) override {}
};
