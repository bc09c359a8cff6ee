// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QRgb>

#include <algorithm>
#include <cstdint>

// A colour as the scheme items and the preview controls hold it: one 32-bit value,
// red + green * 256 + blue * 65536. With the top bit set, the low byte names a system colour
// instead (see to_qcolor).
using PackedRgb = uint32_t;

// A colour as its three channels, plain integers (they may lie outside 0..255 until they are
// clamped).
struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Channels into a packed colour; a channel above 255 counts as 255, below 0 as 0.
constexpr PackedRgb pack_rgb(int red, int green, int blue) {
    const auto channel = [](int value) { return static_cast<PackedRgb>(std::clamp(value, 0, 255)); };
    return channel(red) + channel(green) * 256u + channel(blue) * 65536u;
}
constexpr PackedRgb pack_rgb(Rgb rgb) {
    return pack_rgb(rgb.red, rgb.green, rgb.blue);
}

// The three channels of a packed colour (the system colour bit is not one of them).
constexpr Rgb unpack_rgb(PackedRgb color) {
    return {static_cast<int>(color % 256), static_cast<int>((color / 256) % 256),
            static_cast<int>((color / 65536) % 256)};
}

// The same colour as an opaque Qt pixel value; each channel is clamped to 0..255 first.
inline QRgb to_qrgb(Rgb rgb) {
    return qRgb(std::clamp(rgb.red, 0, 255), std::clamp(rgb.green, 0, 255), std::clamp(rgb.blue, 0, 255));
}

// The channels of a Qt pixel value (its alpha is dropped) or of a QColor.
inline PackedRgb from_qrgb(QRgb rgb) {
    return pack_rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}
inline PackedRgb from_qcolor(const QColor& color) {
    return pack_rgb(color.red(), color.green(), color.blue());
}

// A packed colour as a QColor. A system colour takes the palette's closest role: the window
// background (5) the base colour, the button face (15) the button colour, and any other (the
// controls use only the window text) the window text colour.
inline QColor to_qcolor(PackedRgb color) {
    if (color & 0x80000000u) {
        switch (color & 0xFFu) {
        case 5:
            return QGuiApplication::palette().color(QPalette::Base);
        case 15:
            return QGuiApplication::palette().color(QPalette::Button);
        default:
            return QGuiApplication::palette().color(QPalette::WindowText);
        }
    }
    return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}
