// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QColor>
#include <QRect>

class QPainter;

// The small symbols of the controls come from the Marlett symbol font: "b" check mark, "r" close
// cross, "5" up triangle, "6" down triangle. Each is drawn 9.75 points high, centred across
// `element` and from its top, clipped to it. Where Marlett is not installed the same shapes are
// drawn as polygons of the same size and place.
void draw_marlett_glyph(QPainter& painter, const QRect& element, QChar glyph, const QColor& color);

// True when the Marlett font is known to the program.
bool marlett_available();

// The drawn stand-ins for the Marlett symbols, used when the font is missing.
void draw_marlett_shape(QPainter& painter, const QRect& element, QChar glyph, const QColor& color);
