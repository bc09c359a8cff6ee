// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/scene_picture.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>

#include <optional>
#include <vector>

class PreviewPane;
struct SchemeModel;

// How readable the preview's texts are: for each text the preview draws, the WCAG 2 contrast
// ratio between its colour and the colour it lies on as the preview composites it (see-through
// backgrounds blended over the picture beneath, in the preview's own layout).

// The least contrast WCAG 2 asks of normal text (level AA).
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an sRGB colour (0 for black to 1 for white), as WCAG 2 defines it.
double relative_luminance(QRgb color);
// The WCAG 2 contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) with L1 the lighter's
// luminance; 1 for equal colours, 21 for black and white.
double contrast_ratio(QRgb a, QRgb b);
// A ratio as WCAG writes it, "4.52:1": two decimals, cut rather than rounded so that a ratio
// below 4.5 never reads as "4.50:1".
QString contrast_text(double ratio);

// Where a colour comes from: a colour item of TrackerScheme.res or ClientScheme.res, a fixed
// colour of the preview (the team rows of the scoreboard), or the scene's picture itself.
struct ColorSource {
    enum class Kind { Tracker, Client, Fixed, Picture };
    Kind kind = Kind::Picture;
    QString name;   // the item's name; for a fixed colour, what it is (English)
    QRgb fixed = 0; // a fixed colour's value

    static ColorSource tracker(const char* name) { return {Kind::Tracker, QString::fromLatin1(name)}; }
    static ColorSource client(const char* name) { return {Kind::Client, QString::fromLatin1(name)}; }
    bool is_item() const { return kind == Kind::Tracker || kind == Kind::Client; }
    bool in_tracker() const { return kind == Kind::Tracker; }
    // English, as the command line prints it: "BaseText (TrackerScheme.res)", "the background
    // picture".
    QString description() const;
    friend bool operator==(const ColorSource&, const ColorSource&) = default;
};

// One see-through layer under a text, as the preview paints it: the rectangle (scene
// coordinates) is filled with the item's colour and, inside its inset, what lies beneath is
// blended in with the item's transparency; a solid layer is the colour alone.
struct GroundLayer {
    QRect rect;
    int inset = 0;
    ColorSource item;
    bool solid = false;
};

// A text of the preview: its colour, where its glyphs lie (scene coordinates) and what lies
// under it, back to front over the scene's picture (no layer: the picture itself).
struct TextPlace {
    QString where; // English: "list item 'Item2'"
    PreviewScene scene = PreviewScene::Menu;
    ColorSource text;
    QRect rect;
    std::vector<GroundLayer> ground;
};

// The texts of one scene as `pane` lays them out now (its fonts decide sizes and rows). Reads
// geometry only: nothing is painted.
std::vector<TextPlace> text_places(PreviewPane& pane, PreviewScene scene);

// A text colour and the colour under it, with the least contrast found where they meet.
struct ReadabilityPair {
    ColorSource text;
    ColorSource ground;
    double ratio = 21;
    QString where; // the text of the preview where the least contrast was found
    PreviewScene scene = PreviewScene::Menu;
    QRect rect; // where that text lies in its scene
    bool readable() const { return ratio >= kReadableContrast; }
};

// The pairs of text colour and ground in `places`, each once, in the order they first appear,
// with the least contrast over all its places. Under each text the ground is composited from
// the scene's picture (`menu_background` for the menu scene, black where it is null or smaller;
// `in_game_picture` for the in-game scene) and the layers; the ratio of a place is that of the
// pixel under the text's rectangle that differs least from the text: text crossing a light patch
// of a dark picture is unreadable there, whatever the rest looks like.
std::vector<ReadabilityPair> check_readability(const SchemeModel& model, const std::vector<TextPlace>& places,
                                               const QImage& menu_background, const QImage& in_game_picture);

// Every pair of both scenes for `model` over `menu_background` (null: black), laid out by a
// preview pane of its own with the scheme's fonts. Needs a QApplication.
std::vector<ReadabilityPair> scheme_readability(const SchemeModel& model, const QImage& menu_background);

// As scheme_readability, on `pane` as its fonts lay it out now (the pane that drew a picture of
// `model`, say).
std::vector<ReadabilityPair> pane_readability(PreviewPane& pane, const SchemeModel& model,
                                              const QImage& menu_background);

// The pair of least contrast in `pairs`; nothing when there is none.
std::optional<ReadabilityPair> least_readable(const std::vector<ReadabilityPair>& pairs);
