// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/label_fit.h"

#include <QLabel>

void fit_label_in_frame(QLabel& label, QWidget& frame, std::initializer_list<QWidget*> below) {
    // heightForWidth gives the height the wrapped text needs at the label's current width; needing
    // 52 while 39 is shown gives extra 13.
    const int extra = label.heightForWidth(label.width()) - label.height();
    if (extra <= 0)
        return;
    label.resize(label.width(), label.height() + extra);
    frame.resize(frame.width(), frame.height() + extra);
    for (QWidget* widget : below)
        widget->setGeometry(widget->geometry().adjusted(0, extra, 0, 0));
}
