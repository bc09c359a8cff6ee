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
    return QString::number(slider_value * 100 / 255) + QStringLiteral(" %");
}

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
    const LineList factory{item.in_tracker ? SchemeFile::Tracker : SchemeFile::Client, factory_lines};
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
    const auto part = [&parts](int i) { return i < parts.size() ? palette_channel(parts.at(i)) : 0; };
    return {part(0), part(1), part(2)};
}

// ---- the strips' handlers -----------------------------------------------------------------------------

namespace {

// The colour item whose label is selected in Combo1; -1 when there is none.
int selected_color_slot(MainWindow& window) {
    return window.session().model().color_items.find_by_label(window.Frame2->Combo1->currentText());
}

OleColor ole_color_of(const QColor& color) {
    return ole_color(color.red(), color.green(), color.blue());
}

} // namespace

void MainWindow::connect_color_strip() {
    connect(Frame2->Combo1, &QComboBox::activated, this, [this] { combo1_click(); });
    connect(Frame2->Picture1, &SwatchBox::clicked, this, [this] { picture1_click(); });
    connect(Frame2->Command5, &QPushButton::clicked, this, [this] { command5_click(); });
    // Scroll and Change: any new value, by mouse or keyboard, is shown at once...
    connect(Frame4->Slider1, &QSlider::valueChanged, this, [this] { slider1_change(); });
    // ...but only written when a mouse button is released on the slider.
    connect(Frame4->Slider1, &TrackBar::released, this, [this] { slider1_mouse_up(); });
}

void MainWindow::select_color_item(int list_index) {
    Frame2->Combo1->setCurrentIndex(list_index);
    combo1_click();
}

void MainWindow::paint_swatch(OleColor color) {
    const Rgb rgb = split_color(color);
    Frame2->Picture1->set_back_color(QColor(rgb.red, rgb.green, rgb.blue));
    Frame2->Picture1->clear();
}

void MainWindow::combo1_click() {
    const int slot = selected_color_slot(*this);
    if (slot < 0)
        return;
    const ColorItem& item = session_.model().color_items[slot];
    paint_swatch(ole_color(item.red, item.green, item.blue));

    const bool editable = item.alpha_editable;
    Frame4->Slider1->setEnabled(editable);
    Frame4->Label3_1->setEnabled(editable);
    Frame4->Label6->setEnabled(editable);
    // The same text in both languages.
    Frame4->setToolTip(editable ? QString() : QStringLiteral("Cant Edit Transparency For This Item."));
    Frame4->Slider1->setValue(255 - item.alpha); // Label6 follows through the Change handling

    // The scene in which the item can be seen.
    if (item.in_tracker) {
        show_menu_scene();
        return;
    }
    set_shown(*Picture2, false);
    set_shown(*Picture4, true);
    const InGameMockups mockups = mockups_for_client_item(item.name);
    set_shown(*Picture4->Picture5, mockups.command_menu);
    set_shown(*Picture4->Picture6, mockups.scoreboard);
}

void MainWindow::slider1_change() {
    Frame4->Label6->setText(transparency_text(Frame4->Slider1->value()));
}

void MainWindow::slider1_mouse_up() {
    const int slot = selected_color_slot(*this);
    if (slot < 0)
        return;
    const ColorItem& item = session_.model().color_items[slot];
    write_color_item(slot, item.red, item.green, item.blue, 255 - Frame4->Slider1->value());
    session_.model().modified = true;
    repaint_preview_colors();
}

void MainWindow::picture1_click() {
    setEnabled(false);
    const int slot = selected_color_slot(*this);
    const std::optional<OleColor> chosen = slot < 0 ? std::nullopt
                                                    : GetColor(*this, platform(), session_.settings().language,
                                                               ole_color_of(Frame2->Picture1->back_color()));
    setEnabled(true);
    // A cancelled palette leaves the item, its line and the modified flag as they were.
    if (!chosen)
        return;
    session_.model().modified = true; // also when the same colour was confirmed
    const Rgb rgb = channels_from_palette_text(palette_text(*chosen));
    write_color_item(slot, rgb.red, rgb.green, rgb.blue, 255 - Frame4->Slider1->value());
    repaint_preview_colors();
}

void MainWindow::command5_click() {
    const int slot = selected_color_slot(*this);
    if (slot < 0)
        return;
    const ColorItem& item = session_.model().color_items[slot];
    const std::optional<ColorItem> factory =
        factory_color(session_, item, item.in_tracker ? factory_tracker_lines() : factory_client_lines());
    if (!factory)
        return;
    // The factory colour with the transparency the strip shows now; the factory alpha is not used.
    write_color_item(slot, factory->red, factory->green, factory->blue, 255 - Frame4->Slider1->value());
    session_.model().modified = true;
    repaint_preview_colors();
}

void MainWindow::write_color_item(int slot, int red, int green, int blue, int alpha) {
    const auto channel = [](int value) { return static_cast<int16_t>(std::clamp(value, 0, 255)); };
    session_.set_color_item(slot, channel(red), channel(green), channel(blue), channel(alpha));
}
