// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the editor session asks of the editor window. The main window implements it; tests use a
// recording double.
class EditorView {
public:
    virtual ~EditorView() = default;

    // The colour and font item lists show the document's labels anew, each with its first entry
    // selected and handled as chosen.
    virtual void show_item_lists() = 0;
    // The document holds another scheme: show_item_lists, then the preview repaints its colours
    // and its fonts.
    virtual void show_scheme() = 0;
    // Shows the game's panel icon on the preview panel.
    virtual void load_panel_icon() = 0;
    // Composes the game's menu background behind the preview (the main window is disabled
    // while it runs and enabled again when it ends).
    virtual void show_background_loader() = 0;
    // Puts every interface text into the current language.
    virtual void apply_language_texts() = 0;
    // Opens the History window: the versions of the game's scheme files.
    virtual void show_history() = 0;
};
