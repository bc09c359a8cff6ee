// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/whole_caption_style.h"

#include <QStyleOptionButton>
#include <QWidget>

WholeCaptionStyle::WholeCaptionStyle(QStyle* base) : QProxyStyle(base) {}

void WholeCaptionStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Only a push button's label whose rectangle is lower than one line of its font is enlarged: a
    // 17-pixel button less 3 pixels above and below leaves 11, below a 13-pixel line.
    if (element == CE_PushButtonLabel && button && widget &&
        button->rect.height() < button->fontMetrics.height()) {
        // The label's room is the button's contents; it grows to the button's top and bottom.
        QStyleOptionButton whole = *button;
        // The copy keeps its left and right edges and the rest of the option; only top and bottom
        // become the widget's own, so the base style centres the caption in the full height.
        whole.rect.setTop(widget->rect().top());
        whole.rect.setBottom(widget->rect().bottom());
        QProxyStyle::drawControl(element, &whole, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
