// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/preview_pane.h"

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
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/plain_label.h"

// Only entries whose current colour differs from menu_entry_color_ are written, so calling this on
// every mouse movement over the background leaves entries that are already normal alone.
void PreviewPane::reset_menu_entries() {
    const QColor normal = to_qcolor(menu_entry_color_);
    for (PlainLabel* entry : menu_scene_->main_menu_entries())
        if (entry->fore_color() != normal)
            entry->set_fore_color(normal);
}

// `entry` indexes main_menu_entries() without a bounds check, so it must be a valid position; the
// only caller passes the loop index from install_menu_scene_picking, which always is.
void PreviewPane::highlight_menu_entry(int entry) {
    const QColor normal = to_qcolor(menu_entry_color_);
    const QColor hover = to_qcolor(menu_entry_hover_color_);
    const auto& entries = menu_scene_->main_menu_entries();
    // The other entries are reset first and the hovered one is coloured last; as in
    // reset_menu_entries, only colours that differ are written.
    for (int other = 0; other < int(entries.size()); ++other)
        if (other != entry && entries[other]->fore_color() != normal)
            entries[other]->set_fore_color(normal);
    if (entries[entry]->fore_color() != hover)
        entries[entry]->set_fore_color(hover);
}

// Only these three controls keep a hover look that has to be cleared; the button, text box and
// radio button have none here.
void PreviewPane::leave_controls() {
    menu_scene_->check_box()->clear_hover();
    menu_scene_->combo_box()->clear_hover();
    menu_scene_->list_box()->clear_hover();
}

namespace {

// The scheme items a press picks: a colour item and, in the menu scene, a font item of
// TrackerScheme.res (none when `font` is null).
struct Pick {
    // A string literal, so the pointer stays valid inside the connections that copy the Pick.
    const char* color;
    // Sent as the second argument of color_item_picked; every menu pick sets it true, while the
    // in-game picks always send false.
    bool in_tracker;
    // Null means that the press reports only the colour item.
    const char* font;
};

} // namespace

// Each call connects every element again, so a second call would make each press emit its picks
// twice.
void PreviewPane::install_picking() {
    install_menu_scene_picking();
    install_in_game_scene_picking();
    // Movements over the frame around the scenes leave the preview controls.
    setMouseTracking(true);
}

// Every menu element gets a press pick; entries, background, panel, frame and controls also get
// movement handlers that drive the entry highlight and the controls' hover look.
void PreviewPane::install_menu_scene_picking() {
    MenuScene& menu = *menu_scene_;
    // Reports `pick` whenever `element` raises `event`, whatever the event's arguments.
    const auto pick_on = [this](auto* element, auto event, Pick pick) {
        // The slot takes no arguments, so Qt drops whatever the signal carries; `pick` is copied
        // into it, which keeps temporaries such as Pick{"TitleText", ...} alive for the
        // connection's life.
        connect(element, event, this, [this, pick] {
            // The colour is always emitted before the font, so listeners see the colour choice
            // first.
            emit color_item_picked(QString::fromLatin1(pick.color), pick.in_tracker);
            if (pick.font)
                emit font_item_picked(QString::fromLatin1(pick.font));
        });
    };
    // Like pick_on, but runs a member of PreviewPane with no arguments, whatever the signal
    // carries.
    const auto on_event = [this](auto* element, auto event, void (PreviewPane::*action)()) {
        connect(element, event, this, [this, action] { (this->*action)(); });
    };
    constexpr bool tracker = true;
    // Shared by the panel body, its close button, the frame and the button, which all report
    // ControlBG with the Default font.
    const Pick body{"ControlBG", tracker, "Default"};
    const Pick base_text{"BaseText", tracker, "Default"};
    const Pick window_bg{"WindowBG", tracker, "Default"};

    pick_on(menu.panel(), &PreviewPanel::pressed, body);
    pick_on(menu.panel(), &PreviewPanel::title_pressed, Pick{"TitleText", tracker, "Default"});
    pick_on(menu.panel(), &PreviewPanel::close_clicked, body);
    // The panel icon goes to panel_icon_pressed rather than to a fixed pick.
    connect(menu.panel(), &PreviewPanel::icon_pressed, this, &PreviewPane::panel_icon_pressed);
    pick_on(menu.frame(), &PreviewFrame::pressed, body);
    pick_on(menu.button(), &PreviewButton::pressed, body);
    pick_on(menu.check_box(), &PreviewCheckBox::pressed, Pick{"ControlText", tracker, "Default"});
    pick_on(menu.radio_button(), &PreviewRadioButton::pressed, base_text);
    for (PreviewLabel* label : {menu.text_box_caption(), menu.combo_box_caption(),
                                menu.progress_bar_caption(), menu.slider_caption(), menu.list_caption()})
        pick_on(label, &PreviewLabel::pressed, base_text);
    pick_on(menu.text_box(), &PreviewTextBox::pressed, window_bg);
    pick_on(menu.combo_box(), &PreviewComboBox::pressed, window_bg);
    pick_on(menu.progress_bar(), &PreviewProgressBar::pressed, window_bg);
    pick_on(menu.divider(), &PreviewDivider::pressed, Pick{"BorderBright", tracker, "Default"});
    pick_on(menu.list_box(), &PreviewListBox::pressed, Pick{"ListBG", tracker, "DefaultSmall"});
    // The slider's thumb and its tick labels both pick SliderTickColor; only the track picks
    // SliderTrackColor.
    pick_on(menu.slider(), &PreviewSlider::pressed, Pick{"SliderTickColor", tracker, "DefaultVerySmall"});
    pick_on(menu.slider(), &PreviewSlider::track_pressed,
            Pick{"SliderTrackColor", tracker, "DefaultVerySmall"});
    pick_on(menu.slider(), &PreviewSlider::tick_labels_pressed,
            Pick{"SliderTickColor", tracker, "DefaultVerySmall"});

    // Each entry is paired with its index `i`, which is the same position highlight_menu_entry
    // reads, since both go through main_menu_entries().
    for (int i = 0; i < int(menu.main_menu_entries().size()); ++i) {
        PlainLabel* entry = menu.main_menu_entries()[i];
        pick_on(entry, &PlainLabel::pressed, Pick{"MenuColor", tracker, "MenuLarge"});
        // Hover needs the movements made without a button held.
        entry->setMouseTracking(true);
        // `i` is captured by value, so each entry highlights itself, whichever entry was
        // highlighted before.
        connect(entry, &PlainLabel::moved, this, [this, i] { highlight_menu_entry(i); });
    }

    // Movement over the bare menu background, the panel body or the frame: the menu entries lose
    // their highlight and the controls their hover look.
    const auto leave_menu = [this] {
        reset_menu_entries();
        leave_controls();
    };
    // Without tracking, the scene would report movement only while a button is held, and leaving
    // an entry for the bare background would not reset it.
    menu.setMouseTracking(true);
    // The cast selects PictureBox::moved as the scene's own movement signal.
    connect(static_cast<PictureBox*>(&menu), &PictureBox::moved, this, leave_menu);
    connect(menu.panel(), &PreviewPanel::moved, this, leave_menu);
    connect(menu.frame(), &PreviewFrame::moved, this, leave_menu);
    // Moving over a caption, the text box or the radio button clears the controls' hover but
    // leaves the menu entries' colours as they are.
    for (PreviewLabel* label : {menu.text_box_caption(), menu.combo_box_caption(),
                                menu.progress_bar_caption(), menu.slider_caption(), menu.list_caption()})
        on_event(label, &PreviewLabel::moved, &PreviewPane::leave_controls);
    on_event(menu.text_box(), &PreviewTextBox::moved, &PreviewPane::leave_controls);
    on_event(menu.radio_button(), &PreviewRadioButton::moved, &PreviewPane::leave_controls);
    // Over the check box, its hover shows and the combo box's hover is cleared; the list box's
    // hover is not touched.
    connect(menu.check_box(), &PreviewCheckBox::moved, this, [&menu] {
        menu.check_box()->show_hover();
        menu.combo_box()->clear_hover();
    });
    // The button clears the check box and combo box hovers; the list box's hover is left as it is.
    connect(menu.button(), &PreviewButton::moved, this, [&menu] {
        menu.check_box()->clear_hover();
        menu.combo_box()->clear_hover();
    });
    // Over the combo box, its own hover shows and both the check box and the list box hovers are
    // cleared.
    connect(menu.combo_box(), &PreviewComboBox::moved, this, [&menu] {
        menu.combo_box()->show_hover();
        menu.check_box()->clear_hover();
        menu.list_box()->clear_hover();
    });
}

// In-game presses report only a colour item, with in_tracker false and no font pick.
void PreviewPane::install_in_game_scene_picking() {
    InGameScene& scene = *in_game_scene_;
    const auto pick_on = [this](auto* element, auto event, const char* color) {
        connect(element, event, this,
                [this, color] { emit color_item_picked(QString::fromLatin1(color), false); });
    };
    // Pairs each picture box of the scene with the colour item that a press on it reports.
    const struct {
        PictureBox* picture;
        const char* color;
    } pictures[] = {
        {scene.command_menu(), "Menu/BgColor"},
        {scene.command_menu_selection(), "SelectionBG"},
        {scene.scoreboard(), "ListBG"},
        {scene.scoreboard_selection(), "SelectionBG2"},
    };
    for (const auto& p : pictures)
        pick_on(p.picture, &PictureBox::pressed, p.color);

    // The fixed indices require command_entries() to hold at least five labels,
    // terrorist_player_rows() two and counter_terrorist_player_rows() three.
    const struct {
        PlainLabel* label;
        const char* color;
    } labels[] = {
        {scene.selected_command_entry(), "BrightBaseText"},
        {scene.command_menu_title(), "DimBaseText"},
        {scene.command_entries()[0], "DimBaseText"},
        {scene.command_entries()[1], "DimBaseText"},
        {scene.command_entries()[2], "DimBaseText"},
        {scene.command_entries()[3], "DimBaseText"},
        {scene.command_entries()[4], "DimBaseText"},
        {scene.selected_player_row(), "SelectionBG2"},
        {scene.terrorist_team_row(), "ListBG"},
        {scene.counter_terrorist_team_row(), "ListBG"},
        {scene.terrorist_player_rows()[0], "ListBG"},
        {scene.terrorist_player_rows()[1], "ListBG"},
        {scene.counter_terrorist_player_rows()[0], "ListBG"},
        {scene.counter_terrorist_player_rows()[1], "ListBG"},
        {scene.counter_terrorist_player_rows()[2], "ListBG"},
        {scene.scoreboard_title(), "BrightControlText"},
        {scene.scoreboard_column_header(), "BrightControlText"},
    };
    for (const auto& l : labels)
        pick_on(l.label, &PlainLabel::pressed, l.color);
}
