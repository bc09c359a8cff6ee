// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/preview_label.h"

PreviewLabel::PreviewLabel(QWidget* parent) : CaptionedControl(parent) {
    inset_ = 0;
    setFixedHeight(twips_to_pixels(300));
    caption_.id = CaptionElementId;
    caption_.color = 0xD3DED8;
    set_caption_text(QStringLiteral("Caption"));
    set_back_color(0x37463E);
    resize(320, 20);
    ensure_layout();
}

void PreviewLabel::set_fore_color(PackedRgb color) {
    caption_.color = color;
    update();
}

void PreviewLabel::layout(QSize size) {
    // Only the left edges and widths are set here; the current tops stay, and layout_caption is
    // given the control height to position caption and shadow.
    caption_.rect = QRect(0, caption_.rect.top(), size.width(), 16);
    shadow_.rect = QRect(1, shadow_.rect.top(), size.width(), 20);
    layout_caption(caption_, &shadow_, size.height());
    update();
}

void PreviewLabel::on_mouse(MouseAction action, int element, const PreviewMouseEvent& args) {
    // Events on any other element, the body included, are dropped, so only the text answers the
    // mouse.
    if (element == CaptionElementId)
        raise(action, args);
}
