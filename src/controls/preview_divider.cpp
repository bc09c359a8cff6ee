// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_divider.h"

PreviewDivider::PreviewDivider(QWidget* parent) : PreviewControl(parent) {
    setFixedHeight(twips_to_pixels(30));
    setMinimumWidth(twips_to_pixels(30));
    // Dark above and bright below gives a groove; border_colors_changed repeats this pairing when
    // the colours change.
    upper_.color = border_dark();
    lower_.color = border_bright();
    add_line(upper_);
    add_line(lower_);
    resize(100, 2);
    ensure_layout();
}

void PreviewDivider::border_colors_changed() {
    upper_.color = border_dark();
    lower_.color = border_bright();
    update();
}

void PreviewDivider::layout(QSize size) {
    // There are two one-pixel rows, at y 0 and y 1, across the full width; the given height is not
    // used.
    upper_.rect = QRect(0, 0, size.width(), 1);
    lower_.rect = QRect(0, 1, size.width(), 1);
    update();
}
