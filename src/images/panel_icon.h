// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's panel icon: the 16x16 picture in the title bar of the game's panels, kept in
// platform\resource\icon_steam.tga (and icon_steam_disabled.tga for disabled panels).

#include <QImage>
#include <QRgb>
#include <QString>

class Platform;
class PictureBox;

namespace panel_icon {

inline constexpr int kSide = 16;

// Game path texts (see game_paths.h) under the game folder.
QString folder_text(const QString& game_folder);        // platform\resource\ (closing backslash)
QString icon_path_text(const QString& game_folder);     // ...\icon_steam.tga
QString disabled_path_text(const QString& game_folder); // ...\icon_steam_disabled.tga

// The program's own 16x16 icon (Format_RGB32), used when the game has none and by Default.
QImage default_icon();

// Puts the game's icon into `icon` (a 16x16 picture): the top-left 16x16 pixels of
// icon_steam.tga (a larger file is cut, not shrunk; what a smaller one does not cover is black).
// When the game has no icon file, `icon` gets the default icon, which is written into the game
// (folders created as needed; a failed write changes nothing else).
void load_game_icon(Platform& platform, const QString& game_folder, PictureBox& icon);

// Writes `icon` as the game's icon_steam.tga and its copy icon_steam_disabled.tga (folders created
// as needed). Each file is replaced as a whole, so a failure leaves the game's icons as they were.
bool write_game_icon(Platform& platform, const QString& game_folder, const QImage& icon);

// `picture` stretched to 16x16, pixel for pixel (no smoothing, so every colour of the icon is one
// of the picture's own and a transparent colour can match exactly).
QImage shrink_to_icon(const QImage& picture);

// `icon` with every pixel exactly equal to `transparent` replaced by `back`.
QImage replace_colour(const QImage& icon, QRgb transparent, QRgb back);

} // namespace panel_icon
