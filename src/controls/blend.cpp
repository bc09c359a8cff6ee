// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/blend.h"

#include <QPainter>

#include <algorithm>

void blend_constant_alpha(const QImage& source, QPoint from, QImage& target, const QRect& to, int amount) {
    amount = std::clamp(amount, 0, 255);
    if (amount == 0 || source.isNull() || target.isNull() || to.isEmpty())
        return;
    // Clip the source rectangle to the source, then the target rectangle to the target, keeping
    // both the same size and the same pixel correspondence.
    QRect src(from, to.size());
    QRect dst = to;
    const QRect src_clipped = src & source.rect();
    dst.translate(src_clipped.topLeft() - src.topLeft());
    dst.setSize(src_clipped.size());
    const QRect dst_clipped = dst & target.rect();
    if (dst_clipped.isEmpty())
        return;
    src = QRect(src_clipped.topLeft() + (dst_clipped.topLeft() - dst.topLeft()), dst_clipped.size());

    // A blend of an image into itself reads from a copy of the region.
    const QImage own_copy = (&source == &target) ? source.copy(src) : QImage();
    const QImage& from_image = own_copy.isNull() ? source : own_copy;
    const QRect from_rect = own_copy.isNull() ? src : own_copy.rect();

    QPainter painter(&target);
    if (amount == 255) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    } else {
        // The raster engine keeps opacity on a 0..256 scale: (a + 1) / 256 reproduces a / 255
        // within one step, where a / 255 itself would be off by up to two.
        painter.setOpacity((amount + 1) / 256.0);
    }
    painter.drawImage(dst_clipped.topLeft(), from_image, from_rect);
}

void blend_backdrop(const QImage& source, QImage& target, const QColor& back, int left, int top, int amount,
                    int inset) {
    target.fill(back);
    const QRect to(inset, inset, target.width() - 2 * inset, target.height() - 2 * inset);
    blend_constant_alpha(source, QPoint(left, top), target, to, amount);
}
