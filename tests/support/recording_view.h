// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_session.h"
#include "scheme/scheme_view.h"

#include <QStringList>
#include <QVector>

// An editor double that records what the model asked of it. When a label list is filled it
// snapshots the list as the window would show it (its first entry is the selection).
class RecordingView : public SchemeView {
public:
    SchemeSession* session = nullptr; // set after the session is made, to snapshot the lists

    QStringList calls;                // names of the calls in order
    QVector<QStringList> color_lists; // color_labels at each fill
    QVector<QStringList> font_lists;  // font_labels at each fill
    QVector<PackedRgb> swatches;

    void color_list_filled() override;
    void font_list_filled() override;
    void paint_swatch(PackedRgb color) override;
    void repaint_preview_colors() override { calls << QStringLiteral("repaint_preview_colors"); }
    void repaint_preview_fonts() override { calls << QStringLiteral("repaint_preview_fonts"); }
    void load_panel_icon() override { calls << QStringLiteral("load_panel_icon"); }
    void show_background_loader() override { calls << QStringLiteral("show_background_loader"); }
    void apply_language_texts() override { calls << QStringLiteral("apply_language_texts"); }
    void show_edited_item(const EditStep& step) override {
        calls << QStringLiteral("show_edited_item ") + step.item_name;
    }
};
