#pragma once

#include "images/picture_box.h"

#include <QImage>

class PlainLabel;
class PreviewButton;
class PreviewCheckBox;
class PreviewComboBox;
class PreviewFrame;
class PreviewLabel;
class PreviewDivider;
class PreviewPanel;
class PreviewProgressBar;
class PreviewRadioButton;
class PreviewSlider;
class PreviewTextBox;
class PreviewListBox;

// The menu scene (Picture2): the 800x600 preview of the game's menus. Its persistent drawing
// holds the game's menu background (black until one is set); the preview controls and the four
// main-menu entries lie on top of it.
class MenuScene : public PictureBox {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit MenuScene(QWidget* parent = nullptr);

    // Puts `picture` as the background, drawn from the top-left corner; the area it does not
    // cover stays black. A null picture gives the black background back.
    void set_background(const QImage& picture);
    // The picture the preview controls blend from: the background as it stands (800x600).
    const QImage& background() const { return surface(); }

    // The preview controls, back to front: the panel, the frame on it, then the controls.
    PreviewPanel* elpanel1 = nullptr;
    PreviewFrame* elframe1 = nullptr;
    PreviewCheckBox* elcheck1 = nullptr;
    PreviewRadioButton* elradio1 = nullptr;
    PreviewLabel* ellabel1 = nullptr; // "TextBox"
    PreviewTextBox* eltexto1 = nullptr;
    PreviewLabel* ellabel2 = nullptr; // "ComboBox"
    PreviewComboBox* elcombo1 = nullptr;
    PreviewLabel* ellabel3 = nullptr; // "ProgressBar"
    PreviewProgressBar* elprogress1 = nullptr;
    PreviewLabel* ellabel4 = nullptr; // "Slider"
    PreviewSlider* elslider1 = nullptr;
    PreviewDivider* elline3d1 = nullptr;
    PreviewLabel* ellabel5 = nullptr; // "List"
    PreviewListBox* lalista1 = nullptr;
    PreviewButton* elboton1 = nullptr;

    // The game's main-menu entries "New Game", "Find Servers", "Options" and "Quit".
    PlainLabel* Label5[4] = {};

private:
    void create_controls();
};
