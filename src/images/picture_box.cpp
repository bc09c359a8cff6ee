// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// WA_OpaquePaintEvent fits because paintEvent covers every pixel: the inner area with the surface
// or the back colour, and each border ring with lines.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent), back_color_(palette().color(QPalette::Window)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Creates the drawing at the widget's initial size, filled with the back colour.
    sync_surface();
}

PictureBox::PictureBox(const QSize& outer_size, QWidget* parent)
    : QWidget(parent), back_color_(palette().color(QPalette::Window)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Negative sides are clamped to 0.
    resize(outer_size.expandedTo(QSize(0, 0)));
    sync_surface();
}

void PictureBox::set_back_color(const QColor& color) {
    back_color_ = color;
}

void PictureBox::set_border_width(int pixels) {
    border_ = std::max(0, pixels);
    // A new border width changes the inner size, so the drawing follows at once, unless it is
    // still waiting for its first use.
    sync_surface_if_made();
    update();
}

QSize PictureBox::inner_size() const {
    // With an outer size of 41x21 and border 2, this gives 37x17. A border wider than half the
    // widget gives 0.
    return QSize(std::max(0, width() - 2 * border_), std::max(0, height() - 2 * border_));
}

void PictureBox::set_outer_size(const QSize& size) {
    resize(size.expandedTo(QSize(0, 0)));
    sync_surface();
}

void PictureBox::set_outer_size_later(const QSize& size) {
    // Dropping the image frees its pixels. surface_waits_ makes paintEvent fill the area instead
    // of creating the drawing.
    surface_ = QImage();
    surface_waits_ = true;
    resize(size.expandedTo(QSize(0, 0)));
}

QImage& PictureBox::surface() {
    sync_surface();
    return surface_;
}

const QImage& PictureBox::surface() const {
    sync_surface();
    return surface_;
}

void PictureBox::clear() {
    sync_surface();
    surface_.fill(back_color_);
    update();
}

bool PictureBox::adopt_surface(const QImage& picture) {
    // Pictures of the right size but another format, such as Format_ARGB32, are also refused.
    if (picture.size() != inner_size() || picture.format() != QImage::Format_RGB32)
        return false;
    // QImage shares the pixel data implicitly; the first write through either copy detaches it.
    surface_ = picture;
    surface_waits_ = false;
    update();
    return true;
}

void PictureBox::sync_surface_if_made() const {
    if (!surface_waits_)
        sync_surface();
}

void PictureBox::sync_surface() const {
    surface_waits_ = false;
    const QSize inner = inner_size();
    // When size and format already match, the drawing is kept untouched.
    if (surface_.size() == inner && surface_.format() == QImage::Format_RGB32)
        return;
    QImage grown(inner, QImage::Format_RGB32);
    grown.fill(back_color_);
    // `grown` is null when a side of the inner size is 0, and painting on a null image is skipped.
    if (!surface_.isNull() && !grown.isNull()) {
        QPainter painter(&grown);
        // Source mode keeps the old drawing's pixels exactly in the top-left; the rest of `grown`
        // keeps the back colour.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, surface_);
    }
    surface_ = grown;
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window grab sends every child its pending resize, shown or not.
    sync_surface_if_made();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Accepting keeps the event from propagating to the parent widget.
    event->accept();
    emit pressed(event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit moved(event->buttons());
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (surface_waits_) {
        // The drawing is not made yet: it would be all in the back colour.
        painter.fillRect(QRect(QPoint(border_, border_), inner_size()), QColor(back_color_.rgb()));
    } else {
        sync_surface();
        painter.drawImage(border_, border_, surface_);
    }
    // A sunken 3D border: dark lines top and left, light lines bottom and right.
    const QColor top_left[] = {QColor(128, 128, 128), QColor(64, 64, 64)};
    const QColor bottom_right[] = {QColor(255, 255, 255), QColor(212, 208, 200)};
    for (int i = 0; i < border_; ++i) {
        // Ring 0 uses the outer colours and every deeper ring the inner ones. With border 2: ring
        // 0 is grey/white, ring 1 dark grey/light grey.
        const int k = std::min(i, 1);
        const int right = width() - 1 - i;
        const int bottom = height() - 1 - i;
        painter.setPen(top_left[k]);
        painter.drawLine(i, i, right, i);
        painter.drawLine(i, i, i, bottom);
        painter.setPen(bottom_right[k]);
        painter.drawLine(i, bottom, right, bottom);
        painter.drawLine(right, i, right, bottom);
    }
}
