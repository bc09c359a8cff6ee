// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/color_picker_field.h"
#include "editor/preview_pane.h"
#include "scheme/scheme_history.h"
#include "scheme/scheme_items.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class ColorStrip;
class SchemeSession;
class TransparencyStrip;

// The colour strip and the transparency strip of the main window: the rules they follow that
// need no widget, and the controller that wires them to the scheme and the preview.

// The percentage shown for a transparency slider value (0..255): the whole part of value * 100 / 255
// followed by " %" ("0 %", "50 %", "100 %").
QString transparency_text(int slider_value);

// Which mock-ups of the in-game scene show a colour item of ClientScheme.res, by its name.
InGameMockups mockups_for_client_item(const QString& name);

// The factory colour of `item`: its line among `factory_lines` (the factory text of the item's
// file) read as a colour line. Nothing when there is no such line or it does not parse.
std::optional<ColorItem> factory_color(const SchemeSession& session, const ColorItem& item,
                                       const QStringList& factory_lines);

// The palette's choice as the strip takes it: red, green and blue in decimal joined by "/"
// ("255/128/0").
QString palette_text(PackedRgb color);
// That text back into channels: split at "/", each part read by its leading number (spaces
// ignored, no number reads as 0), taken to the nearest integer with halves to the even
// neighbour and limited to 0..255, so no channel outside the range reaches a scheme line. A
// missing part reads as 0.
Rgb channels_from_palette_text(const QString& text);

// The colour strip (item list, swatch, factory-colour button) and the transparency strip: the
// selected colour item's colour and transparency, edited through the palette, the "D" button and
// the slider, written into the scheme and repainted on the preview.
class ColorStripController : public QObject {
    Q_OBJECT
public:
    // `window` is disabled while the palette is open, which opens over it.
    ColorStripController(ColorStrip& strip, TransparencyStrip& transparency, SchemeSession& session,
                         PreviewPane& preview, QWidget& window);

    // Shows the session's colour labels, selects the first and handles it as chosen.
    void show_labels();
    // Selects entry `list_index` of the item list and handles it as a choice of the player.
    void select(int list_index);
    // Paints the swatch in `color`.
    void paint_swatch(PackedRgb color);
    // Repaints the preview as if colour item `slot` had these channels, writing nothing: the
    // model is the same afterwards. What the slider drag and the open palette show live.
    void preview_item(int slot, int red, int green, int blue, int alpha);

private:
    // The colour item selected in the list; -1 when there is none.
    int selected_slot() const;
    // A colour item was chosen in the list: swatch, transparency strip and scene follow it.
    void item_chosen();
    void choose_color_from_palette();
    void restore_factory_color();
    // The slider moved: the percentage follows at once...
    void show_transparency_percent();
    // ...a drag shows each value on the preview, a key or the wheel writes it at once (a run of
    // key presses is one undo step)...
    void transparency_moved_by_player(int value);
    // ...and a drag is written when a mouse button is released on the slider.
    void apply_transparency();
    // Writes the selected colour item with its channels limited to 0..255 as the undo step
    // `step`, marks the scheme modified and repaints the preview.
    void write_item(int slot, int red, int green, int blue, int alpha, EditStep step);
    // The transparency the strip shows, as an alpha.
    int strip_alpha() const;

    ColorStrip& strip_;
    TransparencyStrip& transparency_;
    SchemeSession& session_;
    PreviewPane& preview_;
    QWidget& window_;
};
