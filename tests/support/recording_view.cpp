#include "support/recording_view.h"

void RecordingView::color_list_filled() {
    calls << QStringLiteral("color_list_filled");
    if (session)
        color_lists.append(session->Combo1);
}

void RecordingView::font_list_filled() {
    calls << QStringLiteral("font_list_filled");
    if (session)
        font_lists.append(session->Combo2);
}

void RecordingView::paint_swatch(OleColor color) {
    calls << QStringLiteral("paint_swatch");
    swatches.append(color);
}
