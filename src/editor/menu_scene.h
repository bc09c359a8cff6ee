// SPDX-License-Identifier: GPL-3.0-or-later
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
    // cover stays black. A null picture gives the black background back. An 800x600 RGB32
    // picture is shared rather than copied.
    void set_background(const QImage& picture);
    // The picture the preview controls blend from: the background as it stands (800x600).
    const QImage& background() const { return surface(); }

    // The preview controls, back to front: the panel, the frame on it, then the controls.
    PreviewPanel* panel() const { return panel_; }
    PreviewFrame* frame() const { return frame_; }
    PreviewCheckBox* check_box() const { return check_box_; }
    PreviewRadioButton* radio_button() const { return radio_button_; }
    PreviewLabel* text_box_caption() const { return text_box_caption_; }
    PreviewTextBox* text_box() const { return text_box_; }
    PreviewLabel* combo_box_caption() const { return combo_box_caption_; }
    PreviewComboBox* combo_box() const { return combo_box_; }
    PreviewLabel* progress_bar_caption() const { return progress_bar_caption_; }
    PreviewProgressBar* progress_bar() const { return progress_bar_; }
    PreviewLabel* slider_caption() const { return slider_caption_; }
    PreviewSlider* slider() const { return slider_; }
    PreviewDivider* divider() const { return divider_; }
    PreviewLabel* list_caption() const { return list_caption_; }
    PreviewListBox* list_box() const { return list_box_; }
    PreviewButton* button() const { return button_; }

    // The game's main-menu entries "New Game", "Find Servers", "Options" and "Quit".
    const std::array<PlainLabel*, 4>& main_menu_entries() const { return main_menu_entries_; }

private:
    void create_controls();

    PreviewPanel* panel_ = nullptr;
    PreviewFrame* frame_ = nullptr;
    PreviewCheckBox* check_box_ = nullptr;
    PreviewRadioButton* radio_button_ = nullptr;
    PreviewLabel* text_box_caption_ = nullptr;
    PreviewTextBox* text_box_ = nullptr;
    PreviewLabel* combo_box_caption_ = nullptr;
    PreviewComboBox* combo_box_ = nullptr;
    PreviewLabel* progress_bar_caption_ = nullptr;
    PreviewProgressBar* progress_bar_ = nullptr;
    PreviewLabel* slider_caption_ = nullptr;
    PreviewSlider* slider_ = nullptr;
    PreviewDivider* divider_ = nullptr;
    PreviewLabel* list_caption_ = nullptr;
    PreviewListBox* list_box_ = nullptr;
    PreviewButton* button_ = nullptr;
    std::array<PlainLabel*, 4> main_menu_entries_{};
};
