#pragma once

#include "images/picture_box.h"

#include <QImage>

#include <array>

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

// The menu scene: the 800x600 preview of the game's menus. Its persistent drawing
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
    PreviewPanel* panel = nullptr;
    PreviewFrame* frame = nullptr;
    PreviewCheckBox* check_box = nullptr;
    PreviewRadioButton* radio_button = nullptr;
    PreviewLabel* text_box_caption = nullptr;
    PreviewTextBox* text_box = nullptr;
    PreviewLabel* combo_box_caption = nullptr;
    PreviewComboBox* combo_box = nullptr;
    PreviewLabel* progress_bar_caption = nullptr;
    PreviewProgressBar* progress_bar = nullptr;
    PreviewLabel* slider_caption = nullptr;
    PreviewSlider* slider = nullptr;
    PreviewDivider* divider = nullptr;
    PreviewLabel* list_caption = nullptr;
    PreviewListBox* list_box = nullptr;
    PreviewButton* button = nullptr;

    // The game's main-menu entries "New Game", "Find Servers", "Options" and "Quit".
    std::array<PlainLabel*, 4> main_menu_entries{};

private:
    void create_controls();
};
