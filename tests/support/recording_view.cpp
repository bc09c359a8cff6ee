// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_view.h"

void RecordingView::color_list_filled() {
    calls << QStringLiteral("color_list_filled");
    // The snapshot is taken only once the test has set session. The call is recorded either way,
    // so color_lists can hold fewer entries than there were fills.
    if (session)
        color_lists.append(session->color_labels());
}

void RecordingView::font_list_filled() {
    calls << QStringLiteral("font_list_filled");
    if (session)
        font_lists.append(session->font_labels());
}

void RecordingView::paint_swatch(PackedRgb color) {
    calls << QStringLiteral("paint_swatch");
    swatches.append(color);
}
