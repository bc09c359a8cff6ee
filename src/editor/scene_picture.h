// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

class PreviewPane;

// The two scenes of the preview, as pictures for a theme's preview images and for the command
// line's render.
enum class PreviewScene {
    Menu,  // the 800x600 menu scene
    InGame // the 800x600 in-game scene with both mock-ups shown
};

// `scene` drawn exactly as the pane shows it (Format_RGB32, 800x600). The pane is left showing
// what it showed before, with the same mock-ups.
QImage scene_picture(PreviewPane& pane, PreviewScene scene);

// `picture` as a PNG file; empty when it could not be encoded.
QByteArray png_bytes(const QImage& picture);
