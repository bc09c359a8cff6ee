// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_session.h"
#include "editor/editor_view.h"

#include <QStringList>
#include <QVector>

// An editor double that records what the session asked of it. When the item lists are shown it
// snapshots them as the window would (labels sorted without regard to case, the first entry
// selected).
class RecordingView : public EditorView {
public:
    EditorSession* session = nullptr; // set after the session is made, to snapshot the lists

    QStringList calls;                // names of the calls in order
    QVector<QStringList> color_lists; // the colour labels at each showing of the lists
    QVector<QStringList> font_lists;  // the font labels at each showing of the lists

    void show_item_lists() override;
    void show_scheme() override;
    void load_panel_icon() override { calls << QStringLiteral("load_panel_icon"); }
    void show_background_loader() override { calls << QStringLiteral("show_background_loader"); }
    void apply_language_texts() override { calls << QStringLiteral("apply_language_texts"); }
    void show_history() override { calls << QStringLiteral("show_history"); }
};

// The labels of the colour (font) items of `model` as the editor lists them: sorted without regard
// to case.
QStringList color_labels(const SchemeModel& model);
QStringList font_labels(const SchemeModel& model);
