// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/frame_box.h"

#include <QPainter>

FrameBox::FrameBox(QWidget* parent) : QGroupBox(parent) {
    setFlat(true);
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the caption line's height, so the frame's top edge runs through the middle of the
    // caption (a 13-pixel line puts it at 6); without a title the frame still starts this far
    // down.
    const int top = metrics.height() / 2;
    const QRect box = rect().adjusted(0, top, -1, -1);
    // Etched edge: a shadow line with a highlight line inside and below it.
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    painter.setPen(light);
    // The highlight goes first, shifted one pixel right and down, and the shadow is drawn over it,
    // so where the two cross the shadow wins.
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    painter.setPen(shadow);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (title().isEmpty())
        return;
    const int caption_left = 8;
    // The caption box is 4 pixels wider than the title, which is drawn 2 pixels in from its left.
    const QRect caption(caption_left, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Filling the caption box with the window colour wipes out the edge lines under it, which
    // breaks the top edge where the title sits.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, title());
}
