#pragma once

#include "images/picture_box.h"

#include "editor/frame_box.h"

#include <QComboBox>
#include <QSlider>

class QLabel;
class QPushButton;

// The colour swatch (Picture1): a bordered picture showing the selected colour item; a click
// on it raises Click.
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

// A drop-down list that raises DropDown when its list opens, before the list shows.
class DropDownCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget* parent = nullptr) : QComboBox(parent) {}

    void showPopup() override;

signals:
    void DropDown();
};

// A track bar that raises released when a mouse button is released on it, after the release has
// moved the bar (a drag, or a press on the groove).
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QSlider(orientation, parent) {}

signals:
    void released(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The colour-item strip (Frame2): the colour labels, the swatch and the factory-colour button.
class ColorStrip : public FrameBox {
    Q_OBJECT
public:
    explicit ColorStrip(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;        // "Color Label"
    QComboBox* Combo1 = nullptr;     // the colour items' labels
    QLabel* Label4 = nullptr;        // "Color"
    SwatchBox* Picture1 = nullptr;   // the selected item's colour
    QPushButton* Command5 = nullptr; // "D": the item's factory colour
};

// The font-item strip (Frame1): the font labels, typeface, size and the four style toggles.
class FontStrip : public FrameBox {
    Q_OBJECT
public:
    explicit FontStrip(QWidget* parent = nullptr);

    QLabel* Label2 = nullptr;        // "Font Label"
    QComboBox* Combo2 = nullptr;     // the font items' labels
    QLabel* Label3_2 = nullptr;      // Label3(2) "Font"
    DropDownCombo* Combo3 = nullptr; // installed screen fonts
    QLabel* Label3_0 = nullptr;      // Label3(0) "Size"
    DropDownCombo* Combo4 = nullptr; // sizes "12" to "24"
    QLabel* Label3_3 = nullptr;      // Label3(3) "Style"
    // Style toggles: push buttons that stay pressed while on.
    QPushButton* Check2 = nullptr; // "I" italic
    QPushButton* Check3 = nullptr; // "U" underlined
    QPushButton* Check1 = nullptr; // "A" antialias
    QPushButton* Check4 = nullptr; // "S" drop shadow
};

// The transparency strip (Frame4): the selected colour item's transparency (255 - Alpha).
class TransparencyStrip : public FrameBox {
    Q_OBJECT
public:
    explicit TransparencyStrip(QWidget* parent = nullptr);

    QLabel* Label3_1 = nullptr;  // Label3(1) "Transparency"
    QLabel* Label6 = nullptr;    // the transparency in percent, "0 %"
    TrackBar* Slider1 = nullptr; // 0 to 255
};
