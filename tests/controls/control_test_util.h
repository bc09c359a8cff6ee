// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/preview_control.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

// Helpers shared by the control tests: colours, pictures, grabbing a control and sending it
// mouse input as a player would.
namespace control_test {

// Registers the bundled Windows fonts once (Tahoma, Marlett) as the program does at start.
void ensure_fonts();

inline QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// The control as shown on screen (surface, elements and child controls).
inline QImage grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Each channel within `tolerance`.
inline ::testing::AssertionResult near_color(const QColor& actual, const QColor& expected,
                                             int tolerance = 0) {
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.red() << "," << actual.green() << "," << actual.blue() << ") expected ("
           << expected.red() << "," << expected.green() << "," << expected.blue() << ") +-" << tolerance;
}

// The blend formula: source * a / 255 + back * (255 - a) / 255.
inline QColor blended(const QColor& source, const QColor& back, int amount) {
    auto mix = [&](int s, int b) { return (s * amount + b * (255 - amount) + 127) / 255; };
    return QColor(mix(source.red(), back.red()), mix(source.green(), back.green()),
                  mix(source.blue(), back.blue()));
}

// A background picture with a different colour in every pixel area.
QImage test_background(QSize size);

// Number of pixels of `color` inside `area`, each channel within `tolerance` (text is drawn
// antialiased, so only the cores of its strokes have the exact colour).
int count_color(const QImage& image, const QRect& area, const QColor& color, int tolerance = 0);

// Mouse input at control coordinates.
void press(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
void move(QWidget& w, QPoint pos, Qt::MouseButtons held = {}, Qt::KeyboardModifiers mods = {});
void release(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers mods = {});
inline void click(QWidget& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    press(w, pos, button);
    release(w, pos, button);
}

} // namespace control_test
