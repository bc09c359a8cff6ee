// SPDX-License-Identifier: GPL-3.0-or-later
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

    QLabel* item_caption() const { return item_caption_; }
    QComboBox* item_list() const { return item_list_; } // the colour items' labels
    QLabel* swatch_caption() const { return swatch_caption_; }
    SwatchBox* swatch() const { return swatch_; }                               // the selected item's colour
    QPushButton* factory_color_button() const { return factory_color_button_; } // "D"

private:
    QLabel* item_caption_ = nullptr;
    QComboBox* item_list_ = nullptr;
    QLabel* swatch_caption_ = nullptr;
    SwatchBox* swatch_ = nullptr;
    QPushButton* factory_color_button_ = nullptr;
};

// The font-item strip: the font labels, typeface, size and the four style toggles.
class FontStrip : public FrameBox {
    Q_OBJECT
public:
    explicit FontStrip(QWidget* parent = nullptr);

    QLabel* item_caption() const { return item_caption_; }
    QComboBox* item_list() const { return item_list_; } // the font items' labels
    QLabel* typeface_caption() const { return typeface_caption_; }
    DropDownCombo* typeface_list() const { return typeface_list_; } // installed screen fonts
    QLabel* size_caption() const { return size_caption_; }
    DropDownCombo* size_list() const { return size_list_; } // sizes "12" to "24"
    QLabel* style_caption() const { return style_caption_; }
    // Style toggles: push buttons that stay pressed while on.
    QPushButton* italic_toggle() const { return italic_toggle_; }           // "I"
    QPushButton* underline_toggle() const { return underline_toggle_; }     // "U"
    QPushButton* antialias_toggle() const { return antialias_toggle_; }     // "A"
    QPushButton* drop_shadow_toggle() const { return drop_shadow_toggle_; } // "S"

private:
    QLabel* item_caption_ = nullptr;
    QComboBox* item_list_ = nullptr;
    QLabel* typeface_caption_ = nullptr;
    DropDownCombo* typeface_list_ = nullptr;
    QLabel* size_caption_ = nullptr;
    DropDownCombo* size_list_ = nullptr;
    QLabel* style_caption_ = nullptr;
    QPushButton* italic_toggle_ = nullptr;
    QPushButton* underline_toggle_ = nullptr;
    QPushButton* antialias_toggle_ = nullptr;
    QPushButton* drop_shadow_toggle_ = nullptr;
};

// The transparency strip: the selected colour item's transparency (255 - alpha).
class TransparencyStrip : public FrameBox {
    Q_OBJECT
public:
    explicit TransparencyStrip(QWidget* parent = nullptr);

    QLabel* caption() const { return caption_; }
    QLabel* percent_label() const { return percent_label_; } // "0 %"
    TrackBar* slider() const { return slider_; }             // 0 to 255

private:
    QLabel* caption_ = nullptr;
    QLabel* percent_label_ = nullptr;
    TrackBar* slider_ = nullptr;
};
