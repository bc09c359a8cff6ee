#pragma once

#include "editor/color_picker_field.h"
#include "scheme/scheme_items.h"

#include <QString>
#include <QStringList>

#include <optional>

class SchemeSession;

// The colour strip and the transparency strip of the main window. Their
// handlers are members of MainWindow and live in color_editing.cpp; these are the rules they
// follow that need no widget.

// The percentage shown for a transparency slider value (0..255): the whole part of value * 100 / 255
// followed by " %" ("0 %", "50 %", "100 %").
QString transparency_text(int slider_value);

// Which mock-ups of the in-game scene show a colour item of ClientScheme.res, by its name.
struct InGameMockups {
    bool command_menu = true;
    bool scoreboard = true;
    friend bool operator==(const InGameMockups&, const InGameMockups&) = default;
};
InGameMockups mockups_for_client_item(const QString& name);

// The factory colour of `item`: its line among `factory_lines` (the factory text of the item's
// file) read as a colour line. Nothing when there is no such line or it does not parse.
std::optional<ColorItem> factory_color(const SchemeSession& session, const ColorItem& item,
                                       const QStringList& factory_lines);

// The palette's choice as the strip takes it: red, green and blue in decimal joined by "/"
// ("255/128/0").
QString palette_text(OleColor color);
// That text back into channels: split at "/", each part read by its leading number (spaces
// ignored, no number reads as 0), taken to the nearest integer with halves to the even
// neighbour and limited to 0..255, so no channel outside the range reaches a scheme line. A
// missing part reads as 0.
Rgb channels_from_palette_text(const QString& text);
