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
    setOuterSize(QSize(kWidth, kHeight));
    clear();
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
        Label5[i] = new PlainLabel(QString::fromLatin1(entries[i].caption), entries[i].geometry, this);
        Label5[i]->setObjectName(QStringLiteral("Label5(%1)").arg(i));
        Label5[i]->setFont(preview_font(QStringLiteral("Verdana"), 12));
        Label5[i]->setWordWrap(entries[i].word_wrap);
        Label5[i]->set_fore_color(QColor(200, 200, 200));
    }
}

void MenuScene::set_background(const QImage& picture) {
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
    elpanel1 = place<PreviewPanel>(this, "elpanel1", QRect(109, 52, 639, 447));
    elpanel1->set_title(QStringLiteral("Panel"));
    elpanel1->set_drop_shadow(true);
    elframe1 = place<PreviewFrame>(this, "elframe1", QRect(118, 85, 621, 371));
    elcheck1 = place_captioned<PreviewCheckBox>(this, "elcheck1", QRect(132, 95, 104, 18), " CheckBox");
    elradio1 = place_captioned<PreviewRadioButton>(this, "elradio1", QRect(129, 123, 104, 19), "RadioButton");
    ellabel1 = place_captioned<PreviewLabel>(this, "ellabel1", QRect(130, 157, 84, 20), "TextBox");
    eltexto1 = place<PreviewTextBox>(this, "eltexto1", QRect(217, 157, 171, 20));
    eltexto1->set_text(QStringLiteral("Text"));
    ellabel2 = place_captioned<PreviewLabel>(this, "ellabel2", QRect(129, 188, 84, 20), "ComboBox");
    elcombo1 = place<PreviewComboBox>(this, "elcombo1", QRect(217, 188, 171, 20), 6);
    elcombo1->set_drop_shadow(true);
    ellabel3 = place_captioned<PreviewLabel>(this, "ellabel3", QRect(450, 92, 84, 20), "ProgressBar");
    elprogress1 = place<PreviewProgressBar>(this, "elprogress1", QRect(449, 116, 252, 24));
    elprogress1->set_value(4);
    ellabel4 = place_captioned<PreviewLabel>(this, "ellabel4", QRect(449, 156, 84, 20), "Slider");
    elslider1 = place<PreviewSlider>(this, "elslider1", QRect(449, 183, 253, 30), 6.75);
    elslider1->set_tick_count(20);
    elline3d1 = place<PreviewDivider>(this, "elline3d1", QRect(127, 238, 600, 2));
    ellabel5 = place_captioned<PreviewLabel>(this, "ellabel5", QRect(128, 248, 84, 20), "List");
    lalista1 = place<PreviewListBox>(this, "lalista1", QRect(128, 270, 598, 165), 8.25);
    for (int i = 1; i <= 5; ++i)
        lalista1->add_item(QStringLiteral("Item%1").arg(i));
    elboton1 = place_captioned<PreviewButton>(this, "elboton1", QRect(653, 465, 86, 24), "Button");
}
