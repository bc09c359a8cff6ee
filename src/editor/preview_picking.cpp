#include "editor/preview_picking.h"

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
#include "editor/frame_box.h"
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/plain_label.h"

#include <QPushButton>

void pick_color_item(MainWindow& window, const QString& name, bool in_tracker) {
    window.select_color_item(window.session().color_list_index(name, in_tracker));
}

void pick_font_item(MainWindow& window, const QString& name) {
    window.select_font_item(window.session().font_list_index(name, true));
}

void reset_menu_entries(MainWindow& window) {
    const QColor normal = to_qcolor(window.MenuNormalColor);
    for (PlainLabel* entry : window.Picture2->Label5)
        if (entry->fore_color() != normal)
            entry->set_fore_color(normal);
}

void arm_menu_entry(MainWindow& window, int entry) {
    const QColor normal = to_qcolor(window.MenuNormalColor);
    const QColor armed = to_qcolor(window.MenuArmedColor);
    PlainLabel* const* entries = window.Picture2->Label5;
    for (int other = 0; other < 4; ++other)
        if (other != entry && entries[other]->fore_color() != normal)
            entries[other]->set_fore_color(normal);
    if (entries[entry]->fore_color() != armed)
        entries[entry]->set_fore_color(armed);
}

void leave_preview_controls(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcheck1->clear_hover();
    menu.elcombo1->clear_hover();
    menu.lalista1->clear_hover();
}

namespace {

// The scheme items a press selects: a colour item and, in the menu scene, a font item of
// TrackerScheme.res (none when `font` is null).
struct Pick {
    const char* color;
    bool in_tracker;
    const char* font;
};

void run_pick(MainWindow& window, const Pick& pick) {
    pick_color_item(window, QString::fromLatin1(pick.color), pick.in_tracker);
    if (pick.font)
        pick_font_item(window, QString::fromLatin1(pick.font));
}

// Runs `pick` whenever `element` raises `event`, whatever the event's arguments.
template <typename Element, typename Event>
void pick_on(MainWindow& window, Element* element, Event event, Pick pick) {
    QObject::connect(element, event, &window, [&window, pick] { run_pick(window, pick); });
}

template <typename Element, typename Event>
void on_event(MainWindow& window, Element* element, Event event, void (*action)(MainWindow&)) {
    QObject::connect(element, event, &window, [&window, action] { action(window); });
}

// Mouse movement over the bare menu background, the panel body or the frame: the menu entries
// lose their highlight and the controls their hover look.
void leave_menu(MainWindow& window) {
    reset_menu_entries(window);
    leave_preview_controls(window);
}

void over_check_box(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcheck1->show_hover();
    menu.elcombo1->clear_hover();
}

void over_button(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcheck1->clear_hover();
    menu.elcombo1->clear_hover();
}

void over_combo_box(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcombo1->show_hover();
    menu.elcheck1->clear_hover();
    menu.lalista1->clear_hover();
}

void install_menu_scene(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    constexpr bool tracker = true;
    const Pick body{"ControlBG", tracker, "Default"};
    const Pick base_text{"BaseText", tracker, "Default"};
    const Pick window_bg{"WindowBG", tracker, "Default"};

    pick_on(window, menu.elpanel1, &PreviewPanel::pressed, body);
    pick_on(window, menu.elpanel1, &PreviewPanel::title_pressed, {"TitleText", tracker, "Default"});
    pick_on(window, menu.elpanel1, &PreviewPanel::close_clicked, body);
    // The title icon does what the Panel Icon button does.
    QObject::connect(menu.elpanel1, &PreviewPanel::icon_pressed, &window,
                     [&window] { window.Command6->click(); });
    pick_on(window, menu.elframe1, &PreviewFrame::pressed, body);
    pick_on(window, menu.elboton1, &PreviewButton::pressed, body);
    pick_on(window, menu.elcheck1, &PreviewCheckBox::pressed, {"ControlText", tracker, "Default"});
    pick_on(window, menu.elradio1, &PreviewRadioButton::pressed, base_text);
    for (PreviewLabel* label : {menu.ellabel1, menu.ellabel2, menu.ellabel3, menu.ellabel4, menu.ellabel5})
        pick_on(window, label, &PreviewLabel::pressed, base_text);
    pick_on(window, menu.eltexto1, &PreviewTextBox::pressed, window_bg);
    pick_on(window, menu.elcombo1, &PreviewComboBox::pressed, window_bg);
    pick_on(window, menu.elprogress1, &PreviewProgressBar::pressed, window_bg);
    pick_on(window, menu.elline3d1, &PreviewDivider::pressed, {"BorderBright", tracker, "Default"});
    pick_on(window, menu.lalista1, &PreviewListBox::pressed, {"ListBG", tracker, "DefaultSmall"});
    pick_on(window, menu.elslider1, &PreviewSlider::pressed,
            {"SliderTickColor", tracker, "DefaultVerySmall"});
    pick_on(window, menu.elslider1, &PreviewSlider::track_pressed,
            {"SliderTrackColor", tracker, "DefaultVerySmall"});
    pick_on(window, menu.elslider1, &PreviewSlider::tick_labels_pressed,
            {"SliderTickColor", tracker, "DefaultVerySmall"});

    for (int i = 0; i < 4; ++i) {
        PlainLabel* entry = menu.Label5[i];
        pick_on(window, entry, &PlainLabel::pressed, {"MenuColor", tracker, "MenuLarge"});
        // Hover needs the movements made without a button held.
        entry->setMouseTracking(true);
        QObject::connect(entry, &PlainLabel::moved, &window, [&window, i] { arm_menu_entry(window, i); });
    }

    menu.setMouseTracking(true);
    on_event(window, static_cast<PictureBox*>(&menu), &PictureBox::moved, leave_menu);
    on_event(window, menu.elpanel1, &PreviewPanel::moved, leave_menu);
    on_event(window, menu.elframe1, &PreviewFrame::moved, leave_menu);
    for (PreviewLabel* label : {menu.ellabel1, menu.ellabel2, menu.ellabel3, menu.ellabel4, menu.ellabel5})
        on_event(window, label, &PreviewLabel::moved, leave_preview_controls);
    on_event(window, menu.eltexto1, &PreviewTextBox::moved, leave_preview_controls);
    on_event(window, menu.elradio1, &PreviewRadioButton::moved, leave_preview_controls);
    on_event(window, menu.elcheck1, &PreviewCheckBox::moved, over_check_box);
    on_event(window, menu.elboton1, &PreviewButton::moved, over_button);
    on_event(window, menu.elcombo1, &PreviewComboBox::moved, over_combo_box);
}

void install_in_game_scene(MainWindow& window) {
    InGameScene& scene = *window.Picture4;
    constexpr bool client = false;
    const struct {
        PictureBox* picture;
        const char* color;
    } pictures[] = {
        {scene.Picture5, "Menu/BgColor"},
        {scene.Picture9, "SelectionBG"},
        {scene.Picture6, "ListBG"},
        {scene.Picture8, "SelectionBG2"},
    };
    for (const auto& p : pictures)
        pick_on(window, p.picture, &PictureBox::pressed, {p.color, client, nullptr});

    const struct {
        PlainLabel* label;
        const char* color;
    } labels[] = {
        {scene.Label28, "BrightBaseText"},
        {scene.Label27, "DimBaseText"},
        {scene.Label26, "DimBaseText"},
        {scene.Label25, "DimBaseText"},
        {scene.Label29, "DimBaseText"},
        {scene.Label24, "DimBaseText"},
        {scene.Label21, "DimBaseText"},
        {scene.Label8, "SelectionBG2"},
        {scene.Label7, "ListBG"},
        {scene.Label13, "ListBG"},
        {scene.Label9, "ListBG"},
        {scene.Label10, "ListBG"},
        {scene.Label14, "ListBG"},
        {scene.Label15, "ListBG"},
        {scene.Label16, "ListBG"},
        {scene.Label11, "BrightControlText"},
        {scene.Label12, "BrightControlText"},
    };
    for (const auto& l : labels)
        pick_on(window, l.label, &PlainLabel::pressed, {l.color, client, nullptr});
}

} // namespace

void install_preview_picking(MainWindow& window) {
    install_menu_scene(window);
    install_in_game_scene(window);
    // Movements over the window itself and over the preview's frame (which passes them on to
    // the window) leave the preview controls.
    window.setMouseTracking(true);
    window.Frame3->setMouseTracking(true);
}
