// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

// A picture: a widget with a persistent drawing. Everything drawn goes onto `surface()`, an
// image of the inner area's size that survives repaints and can be read back; paintEvent only
// copies it to the screen, inside an optional 3D border.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // A picture of the outer size `outer_size` from the start (a window of its own would
    // otherwise make a drawing of a window's default size first).
    explicit PictureBox(const QSize& outer_size, QWidget* parent = nullptr);

    QColor back_color() const { return back_color_; }
    // Sets the colour `clear()` paints with; the current drawing stays as it is.
    void set_back_color(const QColor& color);

    // Width in pixels of the border on each side; 0 (the default) is borderless.
    int border_width() const { return border_; }
    void set_border_width(int pixels);

    // The drawing area: the outer size less the border on both sides.
    QSize inner_size() const;
    // Sets the widget's outer size (border included).
    void set_outer_size(const QSize& size);
    // Sets the outer size and drops the drawing: a new one, all in the back colour, is made when
    // the picture is first drawn on, cleared or read, so that a picture most runs never show, or
    // one that waits for its contents, costs no memory until then. Until then the picture shows
    // its back colour.
    void set_outer_size_later(const QSize& size);

    // The persistent drawing (Format_RGB32, inner_size()). Draw on it, then call update().
    // When the picture changes size the drawing keeps its top-left part; new area is the back colour.
    QImage& surface();
    const QImage& surface() const;

    // Fills the whole drawing with the back colour.
    void clear();
    // Takes `picture` as the whole drawing without copying its pixels (QImage shares them) when
    // it has the drawing's size and format (Format_RGB32, inner_size()); returns false and
    // changes nothing otherwise.
    bool adopt_surface(const QImage& picture);

signals:
    // A press of any mouse button on the picture (children that take the press keep it).
    void pressed(Qt::MouseButton button);
    // A movement over the picture (with mouse tracking on, also without a button held).
    void moved(Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // A hidden widget gets its resize event only when shown, so the surface follows the
    // widget's size whenever it is asked for.
    void sync_surface() const;
    // The same, unless the drawing waits for its first use (set_outer_size_later).
    void sync_surface_if_made() const;

    QColor back_color_; // the window colour of the palette until set
    int border_ = 0;
    mutable QImage surface_;
    mutable bool surface_waits_ = false;
};
