// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pieces the preview benchmarks share: a background with detail everywhere, and a scheme whose
// colours are all half see-through, so that each blend does its full work.
#include "scheme/scheme_session.h"

#include <QImage>
#include <QSize>

inline constexpr int kSeeThroughAlpha = 128;

inline QImage detailed_picture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 251, y % 241, (x * 7 + y * 3) % 256));
    return image;
}

// Every colour item of the catalogue, each at kSeeThroughAlpha.
inline void make_every_color_see_through(SchemeSession& session) {
    session.add_missing_colors();
    for (ColorItem& item : session.model().color_items)
        if (!item.name.isEmpty())
            item.alpha = kSeeThroughAlpha;
}
