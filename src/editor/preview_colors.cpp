// SPDX-License-Identifier: GPL-3.0-or-later
// The repaint of every scheme colour onto the preview: the menu scene's controls with their
// see-through backgrounds, the main-menu entries, and the in-game scene's scoreboard and
// command-menu mock-ups.

#include "editor/preview_pane.h"

#include "controls/blend.h"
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
#include "editor/mockup_shapes.h"
#include "editor/plain_label.h"
#include "scheme/scheme_model.h"
#include "scheme/scheme_session.h"

#include <algorithm>

namespace {

// A scheme colour as the preview uses it: the colour itself, and the share (0..255) of the
// picture behind that shows through a background in that colour.
struct PreviewColor {
    PackedRgb color = 0;
    int amount = 0; // 255 - alpha
    QColor qcolor() const { return to_qcolor(color); }
};

PreviewColor preview_color(const SchemeModel& model, const char* name, bool in_tracker) {
    const int slot = model.color_items.find(QString::fromLatin1(name), in_tracker);
    // Every item asked for here is created by the parser when a file lacks it; an empty slot
    // could only come from a broken table, and then shows as opaque black.
    if (slot < 0)
        return {0, 0};
    const ColorItem& item = model.color_items[slot];
    return {pack_rgb(item.red, item.green, item.blue), 255 - std::clamp<int>(item.alpha, 0, 255)};
}

// Where `control` lies relative to `source` (both on the same scene), plus `extra` on both
// axes: the point of the source's surface that is behind the control's top-left corner.
QPoint offset(const QWidget& control, const QWidget& source, int extra = 0) {
    return control.pos() - source.pos() + QPoint(extra, extra);
}

// A text colour for a mock-up label. A label restyles itself on every colour change, so a colour
// it already has is not given again.
void set_text_color(PlainLabel& label, const QColor& color) {
    if (label.fore_color() != color)
        label.set_fore_color(color);
}

void capture(PreviewControl& control, const SurfaceRef& source, QPoint at, int amount) {
    control.capture_background(source, at.x(), at.y(), amount);
}

// A mock-up picture box takes its back colour and the picture behind it, seen through with the
// colour's transparency; `inset` keeps a one-pixel edge free for an outline drawn over it.
void paint_backdrop(PictureBox& target, const QImage& source, const QColor& color, int amount, int inset) {
    target.set_back_color(color);
    blend_backdrop(source, target.surface(), target.back_color(), target.x(), target.y(), amount, inset);
    target.update();
}

} // namespace

// Each highlighted strip sees through to its mock-up as just painted.
void PreviewPane::paint_in_game_backdrops() {
    if (!in_game_backdrops_)
        return;
    InGameScene& game = *in_game_scene_;
    const std::array<Backdrop, 4>& colors = *in_game_backdrops_;
    paint_backdrop(*game.command_menu(), game.picture(), colors[0].color, colors[0].amount, 1);
    paint_backdrop(*game.scoreboard(), game.picture(), colors[1].color, colors[1].amount, 1);
    paint_backdrop(*game.command_menu_selection(), game.command_menu()->surface(), colors[2].color,
                   colors[2].amount, 0);
    paint_backdrop(*game.scoreboard_selection(), game.scoreboard()->surface(), colors[3].color,
                   colors[3].amount, 0);
}

void PreviewPane::repaint_colors(const SchemeModel& model) {
    MenuScene& menu = *menu_scene_;
    const auto tracker = [&model](const char* name) { return preview_color(model, name, true); };
    const auto client = [&model](const char* name) { return preview_color(model, name, false); };

    PreviewPanel& panel = *menu.panel();
    PreviewFrame& frame = *menu.frame();
    PreviewButton& button = *menu.button();
    PreviewCheckBox& check = *menu.check_box();
    PreviewRadioButton& radio = *menu.radio_button();
    PreviewTextBox& text_box = *menu.text_box();
    PreviewComboBox& combo = *menu.combo_box();
    PreviewProgressBar& progress = *menu.progress_bar();
    PreviewSlider& slider = *menu.slider();
    PreviewDivider& divider = *menu.divider();
    PreviewListBox& list = *menu.list_box();
    PreviewLabel* const labels[] = {menu.text_box_caption(), menu.combo_box_caption(),
                                    menu.progress_bar_caption(), menu.slider_caption(), menu.list_caption()};

    // Borders.
    const PackedRgb border_dark = tracker("BorderDark").color;
    const PackedRgb border_bright = tracker("BorderBright").color;
    const auto borders = [&](auto& control) {
        control.set_border_dark(border_dark);
        control.set_border_bright(border_bright);
    };
    borders(panel);
    borders(button);
    borders(check);
    borders(radio);
    borders(text_box);
    borders(combo);
    borders(progress);
    borders(slider);
    borders(divider);
    borders(frame);
    borders(list);

    // Control backgrounds, then the see-through blends from the back to the front: the panel over
    // the menu background, the frame and the controls beside it over the panel, the controls on
    // the frame over the frame.
    const PreviewColor control_bg = tracker("ControlBG");
    panel.set_back_color(control_bg.color);
    button.set_back_color(control_bg.color);
    frame.set_back_color(control_bg.color);
    check.set_back_color(control_bg.color);
    radio.set_back_color(control_bg.color);
    slider.set_back_color(control_bg.color);
    for (PreviewLabel* label : labels)
        label->set_back_color(control_bg.color);
    slider.set_thumb_color(control_bg.color);
    list.set_scroll_parts_color(control_bg.color);

    const SurfaceRef menu_background(&menu, &menu.background());
    const int control_amount = control_bg.amount;
    capture(panel, menu_background, panel.pos(), control_amount);
    capture(frame, panel.surface_ref(), offset(frame, panel, 1), control_amount);
    capture(check, panel.surface_ref(), offset(check, panel), control_amount);
    capture(radio, panel.surface_ref(), offset(radio, panel), control_amount);
    capture(button, panel.surface_ref(), offset(button, panel, 1), control_amount);
    for (PreviewLabel* label : labels)
        capture(*label, frame.surface_ref(), offset(*label, frame), control_amount);
    capture(slider, frame.surface_ref(), offset(slider, frame), control_amount);

    // The text box, the drop-down box and the progress bar, over the frame.
    const PreviewColor window_bg = tracker("WindowBG");
    text_box.set_back_color(window_bg.color);
    combo.set_back_color(window_bg.color);
    progress.set_back_color(window_bg.color);
    capture(combo, frame.surface_ref(), offset(combo, frame, 1), window_bg.amount);
    capture(text_box, frame.surface_ref(), offset(text_box, frame, 1), window_bg.amount);
    capture(progress, frame.surface_ref(), offset(progress, frame, 1), window_bg.amount);

    // The list's scroll-bar track.
    const PreviewColor dark_bg = tracker("ControlDarkBG");
    list.set_scroll_track_color(dark_bg.color);
    const QPoint list_at = offset(list, frame, 1);
    list.capture_scroll_track_background(frame.surface_ref(), list_at.x(), list_at.y(), dark_bg.amount);

    list.set_selection_back_color(tracker("SelectionBG").color);

    // The list's own area (with the scroll bar's buttons and thumb); the check box square and
    // the radio circle take the same colour solid.
    const PreviewColor list_bg = tracker("ListBG");
    list.set_back_color(list_bg.color);
    check.set_box_color(list_bg.color);
    radio.set_circle_color(list_bg.color);
    capture(list, frame.surface_ref(), list_at, list_bg.amount);

    // Texts, glyphs and the slider's parts.
    const PackedRgb base_text = tracker("BaseText").color;
    for (PreviewLabel* label : labels)
        label->set_fore_color(base_text);
    text_box.set_fore_color(base_text);
    combo.set_fore_color(base_text);
    radio.set_unchecked_color(base_text);
    list.set_fore_color(base_text);

    const PackedRgb bright_base_text = tracker("BrightBaseText").color;
    button.set_fore_color(bright_base_text);
    check.set_hover_color(bright_base_text);
    combo.set_arrow_hover_color(bright_base_text);
    list.set_arrow_hover_color(bright_base_text);

    list.set_selection_fore_color(tracker("SelectedText").color);

    const PackedRgb dim_base_text = tracker("DimBaseText").color;
    combo.set_arrow_color(dim_base_text);
    list.set_arrow_color(dim_base_text);

    check.set_unchecked_color(tracker("ControlText").color);

    const PackedRgb bright_control_text = tracker("BrightControlText").color;
    check.set_checked_color(bright_control_text);
    radio.set_checked_color(bright_control_text);
    progress.set_block_color(bright_control_text);

    panel.set_fore_color(tracker("TitleText").color);
    slider.set_tick_color(tracker("SliderTickColor").color);
    slider.set_track_color(tracker("SliderTrackColor").color);

    // The main-menu entries; the hover colour shows only under the mouse.
    menu_entry_color_ = tracker("MenuColor").color;
    for (PlainLabel* entry : menu.main_menu_entries())
        entry->set_fore_color(to_qcolor(menu_entry_color_)); // also ends a hover look
    menu_entry_hover_color_ = tracker("ArmedMenuColor").color;

    // The in-game mock-ups, painted even while hidden so that showing them needs no repaint, as
    // soon as the in-game picture they see through to is decoded.
    InGameScene& game = *in_game_scene_;
    const auto backdrop = [&client](const char* name) {
        const PreviewColor color = client(name);
        return Backdrop{color.qcolor(), color.amount};
    };
    in_game_backdrops_ = std::array<Backdrop, 4>{backdrop("Menu/BgColor"), backdrop("ListBG"),
                                                  backdrop("SelectionBG"), backdrop("SelectionBG2")};
    if (game.has_picture()) {
        paint_in_game_backdrops();
    } else {
        game.command_menu()->set_back_color((*in_game_backdrops_)[0].color);
        game.scoreboard()->set_back_color((*in_game_backdrops_)[1].color);
        game.command_menu_selection()->set_back_color((*in_game_backdrops_)[2].color);
        game.scoreboard_selection()->set_back_color((*in_game_backdrops_)[3].color);
    }

    // Outlines and texts of the mock-ups; the team rows keep their own colours.
    const QColor borders_color = client("BorderBright").qcolor();
    game.scoreboard_outline()->set_border_color(borders_color);
    game.command_menu_outline()->set_border_color(borders_color);
    game.scoreboard_header_rule()->set_border_color(borders_color);

    const QColor menu_text = client("DimBaseText").qcolor();
    for (PlainLabel* entry : game.command_entries())
        set_text_color(*entry, menu_text);
    set_text_color(*game.command_menu_title(), menu_text);
    set_text_color(*game.selected_command_entry(), client("BrightBaseText").qcolor());

    const QColor scores_title = client("BrightControlText").qcolor();
    set_text_color(*game.scoreboard_title(), scores_title);
    set_text_color(*game.scoreboard_column_header(), scores_title);
}
