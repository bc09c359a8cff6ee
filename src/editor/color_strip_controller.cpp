// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/color_strip_controller.h"

#include "editor/color_picker.h"
#include "editor/editing_strips.h"
#include "platform/platform.h"
#include "scheme/scheme_session.h"
#include "scheme/scheme_text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

// ---- rules without widgets --------------------------------------------------------------------------

QString transparency_text(int slider_value) {
    // The slider holds 255 minus alpha, so 0 is opaque; integer division truncates, e.g. 128 * 100
    // / 255 = 50 (from 50.19) gives "50 %", and 255 gives "100 %".
    return QString::number(slider_value * 100 / 255) + QStringLiteral(" %");
}

// Names are compared exactly and case-sensitively; the four names here give {true, false}, the
// three below give {false, true}, and every other client item gives {true, true}.
InGameMockups mockups_for_client_item(const QString& name) {
    for (const char* menu_only : {"BrightBaseText", "DimBaseText", "SelectionBG", "Menu/BgColor"})
        if (name == QLatin1String(menu_only))
            return {true, false};
    for (const char* scores_only : {"BrightControlText", "SelectionBG2", "ListBG"})
        if (name == QLatin1String(scores_only))
            return {false, true};
    return {true, true};
}

// Decimal channels joined by slashes, e.g. 255/128/0; channels_from_palette_text reads this form
// back.
QString palette_text(PackedRgb color) {
    const Rgb rgb = unpack_rgb(color);
    return QStringLiteral("%1/%2/%3").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

// The factory lines are searched as a tracker or client file according to the item; the prefix is
// the quoted name followed by a space, so `"ListBG" ` does not match a line for a longer name that
// merely starts with ListBG. Nothing when no line has the prefix or the session's colour-line
// parser does not accept it.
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

// Parts past the third are ignored and missing ones read as 0; each part goes through
// palette_channel, so "12/300" gives {12, 255, 0}.
Rgb channels_from_palette_text(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    const auto part = [&parts](int i) { return i < parts.size() ? palette_channel(parts.at(i)) : 0; };
    return {part(0), part(1), part(2)};
}

// ---- the controller ----------------------------------------------------------------------------------

ColorStripController::ColorStripController(ColorStrip& strip, TransparencyStrip& transparency,
                                           SchemeSession& session, PreviewPane& preview, QWidget& window)
    : QObject(&window), strip_(strip), transparency_(transparency), session_(session), preview_(preview),
      window_(window) {
    // activated is emitted only for a choice made by the user, which is why show_labels and select
    // call item_chosen themselves after setting the index.
    connect(strip_.item_list(), &QComboBox::activated, this, [this] { item_chosen(); });
    connect(strip_.swatch(), &SwatchBox::clicked, this, [this] { choose_color_from_palette(); });
    connect(strip_.factory_color_button(), &QPushButton::clicked, this, [this] { restore_factory_color(); });
    // Any new value, by mouse or keyboard, is shown at once...
    connect(transparency_.slider(), &QSlider::valueChanged, this, [this] { show_transparency_percent(); });
    // Each value the player moves to is handled at once; the release then writes the slider's
    // final value as a transparency edit.
    connect(transparency_.slider(), &TrackBar::moved_by_player, this,
            [this](int value) { transparency_moved_by_player(value); });
    connect(transparency_.slider(), &TrackBar::released, this, [this] { apply_transparency(); });
}

// The list is refilled from the session's labels and the first one is selected; setCurrentIndex
// emits no activated signal, so the strip is updated by the direct call.
void ColorStripController::show_labels() {
    QComboBox& list = *strip_.item_list();
    list.clear();
    list.addItems(session_.color_labels());
    list.setCurrentIndex(0);
    item_chosen();
}

void ColorStripController::select(int list_index) {
    strip_.item_list()->setCurrentIndex(list_index);
    item_chosen();
}

// The slot is looked up by the label shown in the list; every caller treats a negative slot as no
// item and does nothing.
int ColorStripController::selected_slot() const {
    return session_.model().color_items.find_by_label(strip_.item_list()->currentText());
}

void ColorStripController::paint_swatch(PackedRgb color) {
    const Rgb rgb = unpack_rgb(color);
    strip_.swatch()->set_back_color(QColor(rgb.red, rgb.green, rgb.blue));
    strip_.swatch()->clear();
}

void ColorStripController::item_chosen() {
    const int slot = selected_slot();
    if (slot < 0)
        return;
    const ColorItem& item = session_.model().color_items[slot];
    paint_swatch(pack_rgb(item.red, item.green, item.blue));

    const bool editable = item.alpha_editable;
    transparency_.slider()->setEnabled(editable);
    transparency_.caption()->setEnabled(editable);
    transparency_.percent_label()->setEnabled(editable);
    // English in the Spanish interface too.
    transparency_.setToolTip(
        editable ? QString() : session_.translate("ColorStrip", "Cant Edit Transparency For This Item."));
    // Alpha 255 puts the slider at 0, shown as "0 %".
    transparency_.slider()->setValue(255 - item.alpha); // the percentage follows through valueChanged

    // The scene in which the item can be seen.
    if (item.in_tracker)
        preview_.show_menu_scene();
    else
        preview_.show_in_game_scene(mockups_for_client_item(item.name));
}

void ColorStripController::show_transparency_percent() {
    transparency_.percent_label()->setText(transparency_text(transparency_.slider()->value()));
}

int ColorStripController::strip_alpha() const {
    return 255 - transparency_.slider()->value();
}

// While the mouse holds the slider the value is only previewed and the release writes it; a value
// set by keys has no release to wait for, so it is written here at once, marked as a key step.
void ColorStripController::transparency_moved_by_player(int value) {
    const int slot = selected_slot();
    if (slot < 0)
        return;
    const ColorItem& item = session_.model().color_items[slot];
    if (transparency_.slider()->mouse_held()) {
        preview_item(slot, item.red, item.green, item.blue, 255 - value);
        return;
    }
    EditStep step{EditKind::Transparency, item.name, item.in_tracker};
    step.by_key = true;
    write_item(slot, item.red, item.green, item.blue, 255 - value, step);
}

void ColorStripController::apply_transparency() {
    const int slot = selected_slot();
    if (slot < 0)
        return;
    const ColorItem& item = session_.model().color_items[slot];
    write_item(slot, item.red, item.green, item.blue, strip_alpha(),
               {EditKind::Transparency, item.name, item.in_tracker});
}

void ColorStripController::choose_color_from_palette() {
    const int slot = selected_slot();
    if (slot < 0)
        return;
    // A copy, so the name and tracker flag used after the palette closes are those of the item
    // when it opened.
    const ColorItem item = session_.model().color_items[slot];
    PaletteLink link;
    // Every colour the palette shows is painted on the preview behind it, nothing written.
    link.color_shown = [this, slot](PackedRgb color) {
        const Rgb rgb = unpack_rgb(color);
        preview_item(slot, rgb.red, rgb.green, rgb.blue, strip_alpha());
    };
    link.preview_pixel = [this](QPoint global) { return preview_.pixel_at(global); };
    // The palette's old colour is the colour the swatch shows, and the main window stays disabled
    // for the whole wait.
    window_.setEnabled(false);
    const std::optional<PackedRgb> chosen = choose_color(window_, session_.platform(), session_.settings().language,
                                                         from_qcolor(strip_.swatch()->back_color()), link);
    window_.setEnabled(true);
    // A cancelled palette leaves the item, its line and the modified flag as they were, and the
    // preview as it was; a confirmed one marks the scheme modified also when the colour is the same.
    if (!chosen) {
        // preview_item restores the model after every live colour, so repainting from the model
        // removes the last previewed colour.
        preview_.repaint_colors(session_.model());
        return;
    }
    // The round trip through the slash text yields the same channels, each within 0..255.
    const Rgb rgb = channels_from_palette_text(palette_text(*chosen));
    write_item(slot, rgb.red, rgb.green, rgb.blue, strip_alpha(), {EditKind::Color, item.name, item.in_tracker});
}

void ColorStripController::restore_factory_color() {
    const int slot = selected_slot();
    if (slot < 0)
        return;
    const ColorItem& item = session_.model().color_items[slot];
    const std::optional<ColorItem> factory =
        factory_color(session_, item, item.in_tracker ? factory_tracker_lines() : factory_client_lines());
    if (!factory)
        return;
    // The factory colour with the transparency the strip shows now; the factory alpha is not used.
    write_item(slot, factory->red, factory->green, factory->blue, strip_alpha(),
               {EditKind::Color, item.name, item.in_tracker});
}

namespace {

// A channel as a scheme item holds it, limited to 0..255.
int16_t channel(int value) {
    // Values outside the range are clamped, e.g. 300 becomes 255 and -4 becomes 0.
    return static_cast<int16_t>(std::clamp(value, 0, 255));
}

} // namespace

// The snapshot is taken before the change so that record_edit can keep the state to return to; the
// modified flag is set even when the new values equal the old ones.
void ColorStripController::write_item(int slot, int red, int green, int blue, int alpha, EditStep step) {
    const SchemeSnapshot before = session_.snapshot();
    session_.set_color_item(slot, channel(red), channel(green), channel(blue), channel(alpha));
    session_.record_edit(step, before);
    session_.model().modified = true;
    preview_.repaint_colors(session_.model());
}

// The model holds the previewed channels only for the repaint and gets the saved item back
// afterwards, so nothing is recorded, marked modified or kept.
void ColorStripController::preview_item(int slot, int red, int green, int blue, int alpha) {
    ColorItem& item = session_.model().color_items[slot];
    const ColorItem kept = item;
    item.red = channel(red);
    item.green = channel(green);
    item.blue = channel(blue);
    item.alpha = channel(alpha);
    preview_.repaint_colors(session_.model());
    item = kept;
}
