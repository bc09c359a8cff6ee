// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/menu_scene.h"

#include "editor/plain_label.h"

#include "controls/preview_button.h"
#include "controls/preview_check_box.h"
#include "controls/preview_combo_box.h"
#include "controls/preview_divider.h"
#include "controls/preview_frame.h"
#include "controls/preview_label.h"
#include "controls/preview_list_box.h"
#include "controls/preview_panel.h"
#include "controls/preview_progress_bar.h"
#include "controls/preview_radio_button.h"
#include "controls/preview_slider.h"
#include "controls/preview_text_box.h"

#include <QPainter>

MenuScene::MenuScene(QWidget* parent) : PictureBox(parent) {
    set_back_color(Qt::black);
    // The drawing is made when the background arrives (or is first read); until then the scene
    // shows black.
    set_outer_size_later(QSize(kWidth, kHeight));
    create_controls();

    // The entries imitate the game's main menu until the scheme's font and colour reach them.
    const struct {
        const char* caption;
        QRect geometry;
        bool word_wrap;
    } entries[4] = {
        {"New Game", QRect(32, 429, 88, 18), false},
        {"Find Servers", QRect(32, 457, 100, 18), true},
        {"Options", QRect(32, 485, 74, 18), true},
        {"Quit", QRect(32, 514, 35, 18), true},
    };
    for (int i = 0; i < 4; ++i) {
        PlainLabel*& entry = main_menu_entries_[i];
        entry = new PlainLabel(QString::fromLatin1(entries[i].caption), entries[i].geometry, this);
        entry->setObjectName(QStringLiteral("main_menu_entries[%1]").arg(i));
        entry->setFont(preview_font(QStringLiteral("Verdana"), 12));
        entry->setWordWrap(entries[i].word_wrap);
        entry->set_fore_color(QColor(200, 200, 200));
    }
}

void MenuScene::set_background(const QImage& picture) {
    // A picture of exactly the scene's size covers it all: it becomes the drawing, uncopied.
    if (adopt_surface(picture))
        return;
    clear();
    if (!picture.isNull()) {
        QPainter painter(&surface());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
    update();
}

namespace {

// Creates a control of the scene: its stored values (font) first, then its place, as the size
// rules (a list's whole rows) depend on the font.
template <typename Control>
Control* place(QWidget* scene, const char* name, const QRect& geometry, double font_points = 9.75) {
    auto* control = new Control(scene);
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(preview_font(QStringLiteral("Tahoma"), font_points));
    control->setGeometry(geometry);
    return control;
}

// A captioned control of the scene in Tahoma 9.75 with its drop shadow on.
template <typename Control>
Control* place_captioned(QWidget* scene, const char* name, const QRect& geometry, const char* caption) {
    auto* control = place<Control>(scene, name, geometry);
    control->set_caption(QString::fromLatin1(caption));
    control->set_drop_shadow(true);
    return control;
}

} // namespace

void MenuScene::create_controls() {
    // Created in stacking order, back to front.
    panel_ = place<PreviewPanel>(this, "panel", QRect(109, 52, 639, 447));
    panel_->set_title(QStringLiteral("Panel"));
    panel_->set_drop_shadow(true);
    frame_ = place<PreviewFrame>(this, "frame", QRect(118, 85, 621, 371));
    check_box_ = place_captioned<PreviewCheckBox>(this, "check_box", QRect(132, 95, 104, 18), " CheckBox");
    radio_button_ =
        place_captioned<PreviewRadioButton>(this, "radio_button", QRect(129, 123, 104, 19), "RadioButton");
    text_box_caption_ =
        place_captioned<PreviewLabel>(this, "text_box_caption", QRect(130, 157, 84, 20), "TextBox");
    text_box_ = place<PreviewTextBox>(this, "text_box", QRect(217, 157, 171, 20));
    text_box_->set_text(QStringLiteral("Text"));
    combo_box_caption_ =
        place_captioned<PreviewLabel>(this, "combo_box_caption", QRect(129, 188, 84, 20), "ComboBox");
    combo_box_ = place<PreviewComboBox>(this, "combo_box", QRect(217, 188, 171, 20), 6);
    combo_box_->set_drop_shadow(true);
    progress_bar_caption_ =
        place_captioned<PreviewLabel>(this, "progress_bar_caption", QRect(450, 92, 84, 20), "ProgressBar");
    progress_bar_ = place<PreviewProgressBar>(this, "progress_bar", QRect(449, 116, 252, 24));
    progress_bar_->set_value(4);
    slider_caption_ =
        place_captioned<PreviewLabel>(this, "slider_caption", QRect(449, 156, 84, 20), "Slider");
    slider_ = place<PreviewSlider>(this, "slider", QRect(449, 183, 253, 30), 6.75);
    slider_->set_tick_count(20);
    divider_ = place<PreviewDivider>(this, "divider", QRect(127, 238, 600, 2));
    list_caption_ = place_captioned<PreviewLabel>(this, "list_caption", QRect(128, 248, 84, 20), "List");
    list_box_ = place<PreviewListBox>(this, "list_box", QRect(128, 270, 598, 165), 8.25);
    for (int i = 1; i <= 5; ++i)
        list_box_->add_item(QStringLiteral("Item%1").arg(i));
    button_ = place_captioned<PreviewButton>(this, "button", QRect(653, 465, 86, 24), "Button");
}
