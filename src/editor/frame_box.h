// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

// A frame as the classic dialogs draw it: an etched rectangle whose top edge runs through the
// middle of the caption's line, the caption (if any) interrupting it near the left. Children
// are placed from the frame's own top-left corner, caption included.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
