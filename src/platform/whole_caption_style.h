// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Push buttons' captions drawn whole in low buttons. Windows' styles, its own on Windows 10 and
// 11 and the classic one, give a push button's caption the button less a bevel of 2 or 3 pixels
// above and below it; in the 17-pixel buttons of the main window's top row that room is lower
// than a line of the dialog face, and the descenders of "g", "p" or "у" are cut off. A caption
// whose line is taller than its room is drawn in the button's whole height, centred as before;
// every other caption, and everything else, is drawn by the style underneath as it draws it.
// The program sets it on Windows only.
class WholeCaptionStyle : public QProxyStyle {
public:
    // Over `base` (taken over by this style), or over the platform's own style when null.
    explicit WholeCaptionStyle(QStyle* base = nullptr);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
