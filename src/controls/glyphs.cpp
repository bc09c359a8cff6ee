// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/glyphs.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPolygon>

namespace {

QFont marlett_font() {
    QFont font(QStringLiteral("Marlett"));
    font.setPointSizeF(9.75);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

} // namespace

// Marlett draws its symbols in a 13 x 13 pixel cell at 9.75 points; the stand-in shapes sit in the
// same cell, centred across the element and at its top.
void draw_marlett_shape(QPainter& painter, const QRect& element, QChar glyph, const QColor& color) {
    const int left = element.left() + (element.width() - 13) / 2;
    const int top = element.top();
    auto at = [&](int x, int y) { return QPoint(left + x, top + y); };
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    switch (glyph.unicode()) {
    case 'b': { // check mark, three pixels thick
        for (int i = 0; i < 3; ++i) {
            painter.fillRect(QRect(at(3 + i, 5 + i), QSize(1, 3)), color);
        }
        for (int i = 0; i < 5; ++i)
            painter.fillRect(QRect(at(6 + i, 6 - i), QSize(1, 3)), color);
        break;
    }
    case 'r': // close cross, two pixels thick
        for (int i = 0; i < 7; ++i) {
            painter.fillRect(QRect(at(3 + i, 3 + i), QSize(2, 1)), color);
            painter.fillRect(QRect(at(9 - i, 3 + i), QSize(2, 1)), color);
        }
        break;
    case '5': // up-pointing triangle, 7 wide and 4 high
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRect(at(6 - i, 5 + i), QSize(1 + 2 * i, 1)), color);
        break;
    case '6': // down-pointing triangle
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRect(at(3 + i, 5 + i), QSize(7 - 2 * i, 1)), color);
        break;
    default:
        break;
    }
}

bool marlett_available() {
    // Fonts are registered once at start; a positive answer never changes afterwards.
    static bool found = false;
    if (!found)
        found = QFontDatabase::families().contains(QStringLiteral("Marlett"));
    return found;
}

void draw_marlett_glyph(QPainter& painter, const QRect& element, QChar glyph, const QColor& color) {
    if (element.isEmpty())
        return;
    painter.save();
    painter.setClipRect(element, Qt::IntersectClip);
    if (marlett_available()) {
        painter.setFont(marlett_font());
        painter.setPen(color);
        painter.drawText(element, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, QString(glyph));
    } else {
        draw_marlett_shape(painter, element, glyph, color);
    }
    painter.restore();
}
