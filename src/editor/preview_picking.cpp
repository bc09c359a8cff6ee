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
    const QColor normal = to_qcolor(window.menu_entry_color);
    for (PlainLabel* entry : window.menu_scene->main_menu_entries)
        if (entry->fore_color() != normal)
            entry->set_fore_color(normal);
}

void highlight_menu_entry(MainWindow& window, int entry) {
    const QColor normal = to_qcolor(window.menu_entry_color);
    const QColor hover = to_qcolor(window.menu_entry_hover_color);
    const auto& entries = window.menu_scene->main_menu_entries;
    for (int other = 0; other < int(entries.size()); ++other)
        if (other != entry && entries[other]->fore_color() != normal)
            entries[other]->set_fore_color(normal);
    if (entries[entry]->fore_color() != hover)
        entries[entry]->set_fore_color(hover);
}

void leave_preview_controls(MainWindow& window) {
    MenuScene& menu = *window.menu_scene;
    menu.check_box->clear_hover();
    menu.combo_box->clear_hover();
    menu.list_box->clear_hover();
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
    MenuScene& menu = *window.menu_scene;
    menu.check_box->show_hover();
    menu.combo_box->clear_hover();
}

void over_button(MainWindow& window) {
    MenuScene& menu = *window.menu_scene;
    menu.check_box->clear_hover();
    menu.combo_box->clear_hover();
}

void over_combo_box(MainWindow& window) {
    MenuScene& menu = *window.menu_scene;
    menu.combo_box->show_hover();
    menu.check_box->clear_hover();
    menu.list_box->clear_hover();
}

void install_menu_scene(MainWindow& window) {
    MenuScene& menu = *window.menu_scene;
    constexpr bool tracker = true;
    const Pick body{"ControlBG", tracker, "Default"};
    const Pick base_text{"BaseText", tracker, "Default"};
    const Pick window_bg{"WindowBG", tracker, "Default"};

    pick_on(window, menu.panel, &PreviewPanel::pressed, body);
    pick_on(window, menu.panel, &PreviewPanel::title_pressed, {"TitleText", tracker, "Default"});
    pick_on(window, menu.panel, &PreviewPanel::close_clicked, body);
    // The title icon does what the Panel Icon button does.
    QObject::connect(menu.panel, &PreviewPanel::icon_pressed, &window,
                     [&window] { window.panel_icon_button->click(); });
    pick_on(window, menu.frame, &PreviewFrame::pressed, body);
    pick_on(window, menu.button, &PreviewButton::pressed, body);
    pick_on(window, menu.check_box, &PreviewCheckBox::pressed, {"ControlText", tracker, "Default"});
    pick_on(window, menu.radio_button, &PreviewRadioButton::pressed, base_text);
    for (PreviewLabel* label : {menu.text_box_caption, menu.combo_box_caption, menu.progress_bar_caption,
                                menu.slider_caption, menu.list_caption})
        pick_on(window, label, &PreviewLabel::pressed, base_text);
    pick_on(window, menu.text_box, &PreviewTextBox::pressed, window_bg);
    pick_on(window, menu.combo_box, &PreviewComboBox::pressed, window_bg);
    pick_on(window, menu.progress_bar, &PreviewProgressBar::pressed, window_bg);
    pick_on(window, menu.divider, &PreviewDivider::pressed, {"BorderBright", tracker, "Default"});
    pick_on(window, menu.list_box, &PreviewListBox::pressed, {"ListBG", tracker, "DefaultSmall"});
    pick_on(window, menu.slider, &PreviewSlider::pressed, {"SliderTickColor", tracker, "DefaultVerySmall"});
    pick_on(window, menu.slider, &PreviewSlider::track_pressed,
            {"SliderTrackColor", tracker, "DefaultVerySmall"});
    pick_on(window, menu.slider, &PreviewSlider::tick_labels_pressed,
            {"SliderTickColor", tracker, "DefaultVerySmall"});

    for (int i = 0; i < int(menu.main_menu_entries.size()); ++i) {
        PlainLabel* entry = menu.main_menu_entries[i];
        pick_on(window, entry, &PlainLabel::pressed, {"MenuColor", tracker, "MenuLarge"});
        // Hover needs the movements made without a button held.
        entry->setMouseTracking(true);
        QObject::connect(entry, &PlainLabel::moved, &window,
                         [&window, i] { highlight_menu_entry(window, i); });
    }

    menu.setMouseTracking(true);
    on_event(window, static_cast<PictureBox*>(&menu), &PictureBox::moved, leave_menu);
    on_event(window, menu.panel, &PreviewPanel::moved, leave_menu);
    on_event(window, menu.frame, &PreviewFrame::moved, leave_menu);
    for (PreviewLabel* label : {menu.text_box_caption, menu.combo_box_caption, menu.progress_bar_caption,
                                menu.slider_caption, menu.list_caption})
        on_event(window, label, &PreviewLabel::moved, leave_preview_controls);
    on_event(window, menu.text_box, &PreviewTextBox::moved, leave_preview_controls);
    on_event(window, menu.radio_button, &PreviewRadioButton::moved, leave_preview_controls);
    on_event(window, menu.check_box, &PreviewCheckBox::moved, over_check_box);
    on_event(window, menu.button, &PreviewButton::moved, over_button);
    on_event(window, menu.combo_box, &PreviewComboBox::moved, over_combo_box);
}

void install_in_game_scene(MainWindow& window) {
    InGameScene& scene = *window.in_game_scene;
    constexpr bool client = false;
    const struct {
        PictureBox* picture;
        const char* color;
    } pictures[] = {
        {scene.command_menu, "Menu/BgColor"},
        {scene.command_menu_selection, "SelectionBG"},
        {scene.scoreboard, "ListBG"},
        {scene.scoreboard_selection, "SelectionBG2"},
    };
    for (const auto& p : pictures)
        pick_on(window, p.picture, &PictureBox::pressed, {p.color, client, nullptr});

    const struct {
        PlainLabel* label;
        const char* color;
    } labels[] = {
        {scene.selected_command_entry, "BrightBaseText"},
        {scene.command_menu_title, "DimBaseText"},
        {scene.command_entries[0], "DimBaseText"},
        {scene.command_entries[1], "DimBaseText"},
        {scene.command_entries[2], "DimBaseText"},
        {scene.command_entries[3], "DimBaseText"},
        {scene.command_entries[4], "DimBaseText"},
        {scene.selected_player_row, "SelectionBG2"},
        {scene.terrorist_team_row, "ListBG"},
        {scene.counter_terrorist_team_row, "ListBG"},
        {scene.terrorist_player_rows[0], "ListBG"},
        {scene.terrorist_player_rows[1], "ListBG"},
        {scene.counter_terrorist_player_rows[0], "ListBG"},
        {scene.counter_terrorist_player_rows[1], "ListBG"},
        {scene.counter_terrorist_player_rows[2], "ListBG"},
        {scene.scoreboard_title, "BrightControlText"},
        {scene.scoreboard_column_header, "BrightControlText"},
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
    window.preview_frame->setMouseTracking(true);
}
