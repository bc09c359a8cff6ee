#pragma once

#include "images/picture_box.h"

#include "editor/frame_box.h"

#include <QComboBox>
#include <QSlider>

class QLabel;
class QPushButton;

// The colour swatch: a bordered picture showing the selected colour item; a click on it raises
// clicked.
class SwatchBox : public PictureBox {
    Q_OBJECT
public:
    explicit SwatchBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A drop-down list that raises popup_about_to_show when its list opens, before the list shows.
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget* parent = nullptr) : QComboBox(parent) {}

    void showPopup() override;

signals:
    void popup_about_to_show();
};

// A track bar that raises released when a mouse button is released on it, after the release has
// moved the bar (a drag, or a press on the groove), and tells the player's own moves (mouse, keys,
// wheel) from the program's setValue.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // A mouse button is held on the bar: its moves are a drag, ended by released.
    bool mouse_held() const { return mouse_held_; }

signals:
    void released(Qt::MouseButton button);
    // The player moved the bar to `value` (after valueChanged): by a drag while mouse_held(), by a
    // key or the wheel otherwise.
    void moved_by_player(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mouse_held_ = false;
    int player_value_ = -1; // the value the player's last action is moving to, until it arrives
};

// The colour-item strip: the colour labels, the swatch and the factory-colour button.
class ColorStrip : public FrameBox {
    Q_OBJECT
public:
    explicit ColorStrip(QWidget* parent = nullptr);

    QLabel* item_caption = nullptr;
    QComboBox* item_list = nullptr; // the colour items' labels
    QLabel* swatch_caption = nullptr;
    SwatchBox* swatch = nullptr;                 // the selected item's colour
    QPushButton* factory_color_button = nullptr; // "D"
};

// The font-item strip: the font labels, typeface, size and the four style toggles.
class FontStrip : public FrameBox {
    Q_OBJECT
public:
    explicit FontStrip(QWidget* parent = nullptr);

    QLabel* item_caption = nullptr;
    QComboBox* item_list = nullptr; // the font items' labels
    QLabel* typeface_caption = nullptr;
    DropDownCombo* typeface_list = nullptr; // installed screen fonts
    QLabel* size_caption = nullptr;
    DropDownCombo* size_list = nullptr; // sizes "12" to "24"
    QLabel* style_caption = nullptr;
    // Style toggles: push buttons that stay pressed while on.
    QPushButton* italic_toggle = nullptr;      // "I"
    QPushButton* underline_toggle = nullptr;   // "U"
    QPushButton* antialias_toggle = nullptr;   // "A"
    QPushButton* drop_shadow_toggle = nullptr; // "S"
};

// The transparency strip: the selected colour item's transparency (255 - alpha).
class TransparencyStrip : public FrameBox {
    Q_OBJECT
public:
    explicit TransparencyStrip(QWidget* parent = nullptr);

    QLabel* caption = nullptr;
    QLabel* percent_label = nullptr; // "0 %"
    TrackBar* slider = nullptr;      // 0 to 255
};
