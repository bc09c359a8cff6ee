/*
 * Handlers for the main window's colour strip and transparency strip, plus the widget-free rules
 * they use. Each handler finds the selected colour item by the label in the strip's list and does
 * nothing when there is none. The slider holds the inverted alpha (slider value = 255 - alpha), so
 * every write computes the alpha back from it. Every change goes through write_color_item, which
 * clamps the channels before handing them to the session. The caller then sets the modified flag
 * and repaints the preview colours.
 */
#include "editor/color_editing.h"

#include "editor/color_picker.h"
#include "editor/editing_strips.h"
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "scheme/scheme_text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// ---- rules without widgets --------------------------------------------------------------------------

QString transparency_text(int slider_value) {
    // Integer division truncates: slider 128 gives 12800 / 255 = 50, so "50 %", and 255 gives "100
    // %".
    return QString::number(slider_value * 100 / 255) + QStringLiteral(" %");
}

// The menu-only names are checked before the scores-only names; any other name shows both
// mock-ups.
InGameMockups mockups_for_client_item(const QString& name) {
    for (const char* menu_only : {"BrightBaseText", "DimBaseText", "SelectionBG", "Menu/BgColor"})
        if (name == QLatin1String(menu_only))
            return {true, false};
    for (const char* scores_only : {"BrightControlText", "SelectionBG2", "ListBG"})
        if (name == QLatin1String(scores_only))
            return {false, true};
    return {true, true};
}

QString palette_text(OleColor color) {
    const Rgb rgb = split_color(color);
    return QStringLiteral("%1/%2/%3").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

std::optional<ColorItem> factory_color(const SchemeSession& session, const ColorItem& item,
                                       const QStringList& factory_lines) {
    // The factory text is wrapped as a line list of the item's own file, so the line is parsed by
    // that file's rules.
    const LineList factory{item.in_tracker ? SchemeFile::Tracker : SchemeFile::Client, factory_lines};
    // The prefix includes the closing quote and a space, so "ListBG" cannot match a longer name
    // that merely starts with it.
    const int position = find_line_with_prefix(factory, QLatin1Char('"') + item.name + QStringLiteral("\" "));
    if (position < 0)
        return std::nullopt;
    ColorItem colour;
    if (session.parse_color_line(factory.lines.at(position), colour, factory) !=
        SchemeSession::LineParse::Accepted)
        return std::nullopt;
    return colour;
}

Rgb channels_from_palette_text(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    // A missing part reads as 0: "10/20" gives {10, 20, 0}.
    const auto part = [&parts](int i) { return i < parts.size() ? palette_channel(parts.at(i)) : 0; };
    return {part(0), part(1), part(2)};
}

// ---- the strips' handlers -----------------------------------------------------------------------------

namespace {

// The colour item whose label is selected in the colour strip's list; -1 when there is none.
int selected_color_slot(MainWindow& window) {
    return window.session().find_color_by_label(window.color_strip->item_list->currentText());
}

OleColor ole_color_of(const QColor& color) {
    return ole_color(color.red(), color.green(), color.blue());
}

} // namespace

void MainWindow::connect_color_strip() {
    connect(color_strip->item_list, &QComboBox::activated, this, [this] { color_item_chosen(); });
    connect(color_strip->swatch, &SwatchBox::clicked, this, [this] { choose_color_from_palette(); });
    connect(color_strip->factory_color_button, &QPushButton::clicked, this,
            [this] { restore_factory_color(); });
    // Any new value, by mouse or keyboard, is shown at once...
    connect(transparency_strip->slider, &QSlider::valueChanged, this,
            [this] { show_transparency_percent(); });
    // ...but only written when a mouse button is released on the slider.
    connect(transparency_strip->slider, &TrackBar::released, this, [this] { apply_transparency(); });
}

// The handler is called directly because a programmatic index change does not emit activated.
void MainWindow::select_color_item(int list_index) {
    color_strip->item_list->setCurrentIndex(list_index);
    color_item_chosen();
}

void MainWindow::paint_swatch(OleColor color) {
    const Rgb rgb = split_color(color);
    color_strip->swatch->set_back_color(QColor(rgb.red, rgb.green, rgb.blue));
    color_strip->swatch->clear();
}

void MainWindow::color_item_chosen() {
    const int slot = selected_color_slot(*this);
    if (slot < 0)
        return;
    const ColorItem& item = session_.color_items[slot];
    paint_swatch(ole_color(item.red, item.green, item.blue));

    const bool editable = item.alpha_editable;
    transparency_strip->slider->setEnabled(editable);
    transparency_strip->caption->setEnabled(editable);
    transparency_strip->percent_label->setEnabled(editable);
    // The same text in both languages.
    transparency_strip->setToolTip(editable ? QString()
                                            : QStringLiteral("Cant Edit Transparency For This Item."));
    transparency_strip->slider->setValue(255 - item.alpha); // the percentage follows through valueChanged

    // The scene in which the item can be seen.
    if (item.in_tracker) {
        show_menu_scene();
        return;
    }
    set_shown(*menu_scene, false);
    set_shown(*in_game_scene, true);
    const InGameMockups mockups = mockups_for_client_item(item.name);
    set_shown(*in_game_scene->command_menu, mockups.command_menu);
    set_shown(*in_game_scene->scoreboard, mockups.scoreboard);
}

void MainWindow::show_transparency_percent() {
    transparency_strip->percent_label->setText(transparency_text(transparency_strip->slider->value()));
}

void MainWindow::apply_transparency() {
    const int slot = selected_color_slot(*this);
    if (slot < 0)
        return;
    const ColorItem& item = session_.color_items[slot];
    // The item's colour is kept and only its alpha changes: slider 0 writes alpha 255, slider 255
    // writes alpha 0.
    write_color_item(slot, item.red, item.green, item.blue, 255 - transparency_strip->slider->value());
    session_.modified = true;
    repaint_preview_colors();
}

void MainWindow::choose_color_from_palette() {
    // The main window stays disabled while the palette runs, so no other strip can change the item
    // meanwhile. With no item selected, the palette is not opened at all.
    setEnabled(false);
    const int slot = selected_color_slot(*this);
    const std::optional<OleColor> chosen =
        slot < 0 ? std::nullopt
                 : choose_color(*this, platform(), session_.language,
                                ole_color_of(color_strip->swatch->back_color()));
    setEnabled(true);
    // A cancelled palette leaves the item, its line and the modified flag as they were.
    if (!chosen)
        return;
    session_.modified = true; // also when the same colour was confirmed
    // The chosen colour goes through the same text form the strip uses, so it is read back under
    // the same channel rules.
    const Rgb rgb = channels_from_palette_text(palette_text(*chosen));
    write_color_item(slot, rgb.red, rgb.green, rgb.blue, 255 - transparency_strip->slider->value());
    repaint_preview_colors();
}

void MainWindow::restore_factory_color() {
    const int slot = selected_color_slot(*this);
    if (slot < 0)
        return;
    const ColorItem& item = session_.color_items[slot];
    // The factory text comes from the file that holds the item; a missing or unparsable factory
    // line leaves everything unchanged.
    const std::optional<ColorItem> factory =
        factory_color(session_, item, item.in_tracker ? factory_tracker_lines() : factory_client_lines());
    if (!factory)
        return;
    // The factory colour with the transparency the strip shows now; the factory alpha is not used.
    write_color_item(slot, factory->red, factory->green, factory->blue,
                     255 - transparency_strip->slider->value());
    session_.modified = true;
    repaint_preview_colors();
}

void MainWindow::write_color_item(int slot, int red, int green, int blue, int alpha) {
    // Each value is clamped before it is narrowed, so 300 becomes 255 and -5 becomes 0.
    const auto channel = [](int value) { return static_cast<int16_t>(std::clamp(value, 0, 255)); };
    session_.set_color_item(slot, channel(red), channel(green), channel(blue), channel(alpha));
}
