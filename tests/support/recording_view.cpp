// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_view.h"

#include "scheme/catalogue.h"

QStringList color_labels(const SchemeModel& model) {
    QStringList labels;
    for (int slot = 0; slot < kItemSlots && !model.color_items[slot].name.isEmpty(); ++slot)
        insert_sorted(labels, model.color_items[slot].label);
    return labels;
}

QStringList font_labels(const SchemeModel& model) {
    QStringList labels;
    for (int slot = 0; slot < kItemSlots && !model.font_items[slot].name.isEmpty(); ++slot)
        insert_sorted(labels, model.font_items[slot].label);
    return labels;
}

void RecordingView::show_item_lists() {
    calls << QStringLiteral("show_item_lists");
    if (session) {
        color_lists.append(color_labels(session->document().model()));
        font_lists.append(font_labels(session->document().model()));
    }
}

void RecordingView::show_scheme() {
    calls << QStringLiteral("show_scheme");
    if (session) {
        color_lists.append(color_labels(session->document().model()));
        font_lists.append(font_labels(session->document().model()));
    }
}
