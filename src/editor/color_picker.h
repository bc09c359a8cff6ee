// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/color_picker_field.h"
#include "platform/language.h"

#include <QDialog>
#include <QFrame>
#include <QImage>

#include <array>
#include <functional>
#include <optional>

class Platform;
class QEventLoop;
class QLabel;
class QLineEdit;
class QPushButton;

// A framed picture box of the palette: shows a picture inside its sunken frame and
// reports the mouse in picture coordinates (the frame's inside corner is 0,0; positions outside
// the picture are reported as they are, also while dragging beyond the box).
class PaletteSurface : public QFrame {
    Q_OBJECT
public:
    explicit PaletteSurface(QWidget* parent);

    void set_picture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(Qt::MouseButtons buttons, QPoint at);
    void released(Qt::MouseButton button, QPoint at);
    // A left-button press and release both inside the box.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint picture_point(const QPointF& widget_point) const;

    QImage picture_;
    bool left_pressed_ = false;
};

// The colours shown by the 35 system-colour swatches, index i being the Windows system colour
// index i. On Windows these are the system's own colours; elsewhere the nearest roles of the
// application palette stand in where there is one, and the Windows defaults for the rest.
std::array<PackedRgb, 35> system_colors();

// What the palette may ask of the window it opens over; either part may be left empty.
struct PaletteLink {
    // Called with every colour the palette shows (field, hue strip, boxes, swatches, hex box), so
    // that the window can show it live; nothing is to be written.
    std::function<void(PackedRgb)> color_shown;
    // The colour of the window's pixel at a point on the screen, for the eyedropper ("Pick");
    // nothing when the point is not on a picture it can take colours from. Empty: no Pick button.
    std::function<std::optional<QRgb>(QPoint global)> preview_pixel;
};

// The colour palette dialog: a 256x256 field drawn towards a hue, the hue strip, 35 system
// colours, red/green/blue boxes, a swatch comparing the new colour with the old one, a hex box,
// the eyedropper and the row of recently chosen colours.
class ColorPicker : public QDialog {
    Q_OBJECT
public:
    ColorPicker(Platform& platform, Language language, PaletteLink link = {});

    // Shows the dialog for `old_color` over `main_window` (which is disabled while the
    // dialog is open) and draws the field so that the pick point, at the top-right corner, is
    // the old colour itself.
    void open_for(QWidget& main_window, PackedRgb old_color);

    // Runs the palette for `old_color`: shows it, waits (handling window events) until Ok or
    // until the dialog is closed in any other way, closes it and returns the chosen colour, or
    // nothing when the user cancelled.
    std::optional<PackedRgb> run(QWidget& main_window, PackedRgb old_color);

    // Draws the field towards `hue` and moves the pick point onto the new field.
    void draw_field_towards(Rgb hue);

    // What the dialog shows and holds, for the code that drives it.
    bool waiting() const { return waiting_; }
    bool confirmed() const { return confirmed_; }
    QPoint pick_point() const { return pick_point_; }
    Rgb hue() const { return hue_; }
    const QImage& field_canvas() const { return canvas_; }
    // The colour Ok chose: the three boxes as they stood when Ok was pressed, each read as a
    // channel (see palette_channel).
    std::optional<PackedRgb> chosen_color() const { return chosen_; }
    // The colour the boxes show now, which Ok would choose.
    PackedRgb shown_color() const;
    // The hex box holds a colour (or is being left as the palette wrote it).
    bool hex_valid() const { return hex_valid_; }
    // The eyedropper waits for a click on the preview.
    bool picking() const { return picking_; }
    // The recent colours shown, newest first.
    const QList<PackedRgb>& recent() const { return recent_; }

signals:
    // The palette shows a new colour (see PaletteLink::color_shown).
    void color_shown(PackedRgb color);

protected:
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // While picking, keys are taken here before the dialog's own Escape handling.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends run()'s wait, if it is waiting.
    void end_wait();
    void build_controls();
    void set_texts();
    void move_pick_point_to(QPoint at);
    void move_pick_point();
    void show_pick_color();
    // Paints `color` in the upper part of the comparison swatch, over the old colour.
    void show_in_swatch(PackedRgb color);
    void move_hue_marker(int y);
    void strip_released(QPoint at);
    void system_color_clicked(int index);
    // Shows `color` as a swatch click does: the field drawn towards it, the pick point on it.
    void show_color(PackedRgb color);
    void channel_boxes_edited();
    void hex_edited(const QString& text);
    void set_hex_valid(bool valid);
    void start_picking();
    void stop_picking();
    void show_recent_colors();
    void ok_clicked();

    Platform& platform_;
    Language language_;
    PaletteLink link_;

    PackedRgb old_color_ = 0;
    bool confirmed_ = false;
    bool waiting_ = false;
    std::optional<PackedRgb> chosen_;
    QPoint pick_point_{255, 0};
    Rgb hue_{255, 0, 0};
    QImage canvas_; // the field canvas: the drawn field without the pick marker
    QImage shown_field_;                // the canvas with the marker, as the field shows it
    std::optional<QPoint> shown_marker_; // where the marker is drawn on shown_field_

    // The event loop run() waits in, while it waits.
    QEventLoop* wait_loop_ = nullptr;

    std::array<PackedRgb, 35> system_colors_{};

    QLabel* select_caption_ = nullptr;
    PaletteSurface* field_ = nullptr;
    QLabel* hue_marker_ = nullptr;
    PaletteSurface* hue_strip_ = nullptr;
    PaletteSurface* comparison_swatch_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QLabel* info_heading_ = nullptr;
    QWidget* channels_panel_ = nullptr;
    QLabel* red_caption_ = nullptr;
    QLabel* green_caption_ = nullptr;
    QLabel* blue_caption_ = nullptr;
    QLineEdit* red_edit_ = nullptr;
    QLineEdit* green_edit_ = nullptr;
    QLineEdit* blue_edit_ = nullptr;
    QWidget* system_colors_panel_ = nullptr;
    QLabel* system_colors_heading_ = nullptr;
    std::array<PaletteSurface*, 35> system_swatches_{};
    QLabel* hex_caption_ = nullptr;
    QLineEdit* hex_edit_ = nullptr;
    QPushButton* pick_button_ = nullptr;
    QLabel* recent_caption_ = nullptr;
    std::array<PaletteSurface*, 8> recent_swatches_{};

    QList<PackedRgb> recent_;
    bool hex_valid_ = true;
    bool typing_hex_ = false; // the field follows the hex box: the box keeps the player's text
    bool picking_ = false;
};

// Opens the colour palette for the colour `old_color` over `main_window` in the language
// `language` and waits for the user. Returns the chosen colour (every channel within 0..255), or
// nothing when the palette was cancelled or closed without Ok: the caller then changes nothing.
// The wait runs in its own event loop; a test answers the palette from a timer (the open palette
// is the visible ColorPicker among the top-level widgets, waiting() once it waits).
std::optional<PackedRgb> choose_color(QWidget& main_window, Platform& platform, Language language,
                                     PackedRgb old_color, PaletteLink link = {});
