// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/readability.h"

#include "controls/blend.h"
#include "controls/preview_button.h"
#include "controls/preview_check_box.h"
#include "controls/preview_frame.h"
#include "controls/preview_label.h"
#include "controls/preview_list_box.h"
#include "controls/preview_panel.h"
#include "controls/preview_radio_button.h"
#include "controls/preview_scroll_bar.h"
#include "controls/preview_slider.h"
#include "controls/preview_text_box.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/plain_label.h"
#include "editor/preview_color.h"
#include "editor/preview_pane.h"
#include "scheme/line_list.h"
#include "scheme/scheme_model.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cmath>

// ---- the WCAG formulas --------------------------------------------------------------------------

namespace {

// Each 8-bit sRGB channel value made linear, as WCAG 2's relative luminance takes it.
const std::array<double, 256>& linear_channels() {
    // The table is filled once, on the first call; a function-local static is initialised once
    // even when threads race. For example, i = 10 gives c ≈ 0.0392, which is at most 0.04045, so
    // the value is 0.0392 / 12.92 ≈ 0.00304; i = 255 gives 1.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // At or below 0.04045, sRGB is a straight line; above it, the 2.4 power curve applies.
            values[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

// The order of the arguments does not matter. The result runs from 1 for equal luminances to 21
// for 0 against 1 (1.05 / 0.05).
double ratio_of_luminances(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

// The weights add up to 1, so white gives 1 and black 0; pure green gives 0.7152.
double relative_luminance(QRgb color) {
    const std::array<double, 256>& linear = linear_channels();
    return 0.2126 * linear[size_t(qRed(color))] + 0.7152 * linear[size_t(qGreen(color))] +
           0.0722 * linear[size_t(qBlue(color))];
}

double contrast_ratio(QRgb a, QRgb b) {
    return ratio_of_luminances(relative_luminance(a), relative_luminance(b));
}

QString contrast_text(double ratio) {
    // A small allowance keeps a ratio computed as 4.4999999 for an exact 4.5 at "4.50".
    const double hundredths = std::floor(ratio * 100 + 1e-9);
    return QString::number(hundredths / 100, 'f', 2) + QStringLiteral(":1");
}

// Picture falls out of the switch to the closing text, and so does any value the switch does not
// name.
QString ColorSource::description() const {
    switch (kind) {
    case Kind::Tracker:
        return QStringLiteral("%1 (%2)").arg(name, file_name_of(SchemeFile::Tracker));
    case Kind::Client:
        return QStringLiteral("%1 (%2)").arg(name, file_name_of(SchemeFile::Client));
    case Kind::Fixed:
        return name;
    case Kind::Picture:
        break;
    }
    return QStringLiteral("the background picture");
}

// ---- where the preview puts its texts -------------------------------------------------------------

namespace {

// The part of `cell` (control coordinates) that a left- or right-aligned one-line `text` in
// `font` covers: as wide as the text and one line high.
QRect text_cell(QRect cell, const QString& text, const QFont& font, bool right_aligned = false) {
    // The text's advance is capped at the cell's width. Example: for a cell from x 10 to 109 and
    // text 40 wide, right alignment gives a left edge of 109 + 1 - 40 = 70 and keeps the right
    // edge at 109.
    const QFontMetrics metrics(font);
    const int width = std::min(cell.width(), metrics.horizontalAdvance(text));
    if (right_aligned)
        cell.setLeft(cell.right() + 1 - width);
    else
        cell.setWidth(width);
    // The height is capped at one line of the font, or the cell's height if that is less.
    cell.setHeight(std::min(cell.height(), metrics.height()));
    return cell;
}

// Builds the places of one scene: each text's rectangle is moved into scene coordinates and kept
// inside its scene and every layer under it.
class PlaceList {
public:
    // Holds a reference to the scene widget, which has to outlive the list; `which` is stamped on
    // every place it adds.
    PlaceList(QWidget& scene, PreviewScene which) : scene_(scene), which_(which) {}

    // The rectangle is clipped to the scene and to every layer, so each place lies wholly inside
    // each of its layers; composited_ground relies on this. A text that ends up empty is dropped.
    // The ground vector is stored by copy.
    void add(const QString& where, ColorSource text, QRect rect, const std::vector<GroundLayer>& ground) {
        rect &= QRect(QPoint(), scene_.size());
        for (const GroundLayer& layer : ground)
            rect &= layer.rect;
        if (rect.isEmpty())
            return;
        places_.push_back({where, which_, std::move(text), rect, ground});
    }
    // The caption `element` of a preview control, in the control's font.
    void add_caption(const QString& where, ColorSource text, const PreviewControl& control, int element,
                     const QString& caption, const std::vector<GroundLayer>& ground,
                     bool right_aligned = false) {
        // A blank caption draws no glyphs and so adds no place.
        if (caption.trimmed().isEmpty())
            return;
        // element_rect is in the control's coordinates; mapTo gives the control's offset inside
        // the scene.
        const QRect cell = text_cell(control.element_rect(element), caption, control.font(), right_aligned);
        add(where, std::move(text), cell.translated(control.mapTo(&scene_, QPoint())), ground);
    }
    // A mock-up label, drawn from its top-left corner.
    void add_label(const QString& where, ColorSource text, const PlainLabel& label,
                   const std::vector<GroundLayer>& ground) {
        // The whole label serves as the cell, so the text is taken from its top-left corner.
        const QRect cell = text_cell(QRect(QPoint(), label.size()), label.text(), label.font());
        add(where, std::move(text), cell.translated(label.mapTo(&scene_, QPoint())), ground);
    }
    // The layer a widget of the scene paints in `item`.
    GroundLayer layer(const QWidget& widget, int inset, ColorSource item) const {
        // The inset is passed through as given; composited_ground uses it to leave a border of
        // pure colour.
        return {QRect(widget.mapTo(&scene_, QPoint()), widget.size()), inset, std::move(item)};
    }

    // Moves the places out, leaving the list empty.
    std::vector<TextPlace> take() { return std::move(places_); }

private:
    QWidget& scene_;
    PreviewScene which_;
    std::vector<TextPlace> places_;
};

// `under` is taken by value, so on_panel, on_frame and the others stay unchanged and each control
// gets its own stack.
std::vector<GroundLayer> operator+(std::vector<GroundLayer> under, const GroundLayer& over) {
    under.push_back(over);
    return under;
}

QString quoted(const char* what, const QString& text) {
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(what), text.trimmed());
}

// The menu scene, with the layers preview_colors.cpp blends: the panel over the picture, the
// frame and the controls beside it over the panel, the controls on the frame over the frame.
std::vector<TextPlace> menu_places(MenuScene& menu) {
    PlaceList places(menu, PreviewScene::Menu);
    // A pointer to the static factory, called like a function: tracker("MenuColor").
    const auto tracker = &ColorSource::tracker;

    // Each entry is listed twice, for its normal and its hover colour, with no layers: the ground
    // is the menu picture alone.
    for (const PlainLabel* entry : menu.main_menu_entries()) {
        places.add_label(quoted("main-menu entry", entry->text()), tracker("MenuColor"), *entry, {});
        places.add_label(quoted("main-menu entry", entry->text()) + QStringLiteral(" under the mouse"),
                         tracker("ArmedMenuColor"), *entry, {});
    }

    const PreviewPanel& panel = *menu.panel();
    const std::vector<GroundLayer> on_panel{places.layer(panel, 1, tracker("ControlBG"))};
    places.add_caption(QStringLiteral("panel title"), tracker("TitleText"), panel, PreviewPanel::TitleElement,
                       panel.title(), on_panel);

    const PreviewCheckBox& check = *menu.check_box();
    const std::vector<GroundLayer> on_check = on_panel + places.layer(check, 0, tracker("ControlBG"));
    const int check_caption = PreviewCheckBox::CaptionElementId;
    // The check box caption is listed in three states, each with its own colour item, over the
    // same rectangle and ground.
    places.add_caption(QStringLiteral("check box caption"), tracker("ControlText"), check, check_caption,
                       check.caption(), on_check);
    places.add_caption(QStringLiteral("check box caption, checked"), tracker("BrightControlText"), check,
                       check_caption, check.caption(), on_check);
    places.add_caption(QStringLiteral("check box caption under the mouse"), tracker("BrightBaseText"), check,
                       check_caption, check.caption(), on_check);

    const PreviewRadioButton& radio = *menu.radio_button();
    const std::vector<GroundLayer> on_radio = on_panel + places.layer(radio, 0, tracker("ControlBG"));
    places.add_caption(QStringLiteral("radio button caption"), tracker("BaseText"), radio,
                       PreviewRadioButton::CaptionElementId, radio.caption(), on_radio);
    places.add_caption(QStringLiteral("radio button caption, checked"), tracker("BrightControlText"), radio,
                       PreviewRadioButton::CaptionElementId, radio.caption(), on_radio);

    const PreviewButton& button = *menu.button();
    places.add_caption(QStringLiteral("button caption"), tracker("BrightBaseText"), button,
                       PreviewButton::CaptionElementId, button.caption(),
                       on_panel + places.layer(button, 1, tracker("ControlBG")));

    // The frame lies on the panel, so every control placed on it carries both layers.
    const std::vector<GroundLayer> on_frame = on_panel + places.layer(*menu.frame(), 1, tracker("ControlBG"));
    for (const PreviewLabel* label :
         {menu.text_box_caption(), menu.combo_box_caption(), menu.progress_bar_caption(),
          menu.slider_caption(), menu.list_caption()})
        places.add_caption(quoted("caption", label->caption()), tracker("BaseText"), *label,
                           PreviewLabel::CaptionElementId, label->caption(),
                           on_frame + places.layer(*label, 0, tracker("ControlBG")));

    const PreviewSlider& slider = *menu.slider();
    const std::vector<GroundLayer> on_slider = on_frame + places.layer(slider, 0, tracker("ControlBG"));
    places.add_caption(QStringLiteral("slider scale"), tracker("SliderTickColor"), slider,
                       PreviewSlider::MinLabelElement, slider.min_label_text(), on_slider);
    // The maximum label is right-aligned, so its cell hugs the right edge of its element.
    places.add_caption(QStringLiteral("slider scale"), tracker("SliderTickColor"), slider,
                       PreviewSlider::MaxLabelElement, slider.max_label_text(), on_slider, true);

    const PreviewTextBox& text_box = *menu.text_box();
    places.add_caption(QStringLiteral("text box"), tracker("BaseText"), text_box, PreviewTextBox::TextElement,
                       text_box.text(), on_frame + places.layer(text_box, 1, tracker("WindowBG")));

    // The list's rows, as PreviewListBox::repaint_surface draws them: each text one pixel into
    // its row, left of the scroll bar; the selected row filled solid.
    const PreviewListBox& list = *menu.list_box();
    const std::vector<GroundLayer> on_list = on_frame + places.layer(list, 1, tracker("ListBG"));
    const QPoint list_at = list.mapTo(&menu, QPoint());
    const int row = list.row_height();
    // The row text ends one pixel short of the list's width and, when the scroll bar is shown,
    // also short of the scroll bar.
    const int text_width =
        list.width() - 1 - (list.scroll_bar()->isVisibleTo(&list) ? list.scroll_bar()->width() : 0);
    // Stops at the last visible row or the last item, whichever comes first. Example: top_index 3,
    // visible_rows 5 and count 6 give r = 0, 1 and 2, which are items 3, 4 and 5.
    for (int r = 0; r < list.visible_rows() && list.top_index() + r < list.count(); ++r) {
        const int i = list.top_index() + r;
        // Two pixels in from the left and one pixel in from the row's top, with one pixel kept
        // free at each end of the row's height.
        const QRect cell =
            text_cell(QRect(2, 1 + r * row, text_width - 2, row - 2), list.item(i), list.font());
        if (i == list.current_index()) {
            // The solid selection layer spans the whole row, so the list colour and the picture do
            // not show through under the selected item.
            GroundLayer selection{QRect(list_at + QPoint(0, r * row), QSize(list.width() - 1, row)), 0,
                                  tracker("SelectionBG"), true};
            places.add(quoted("selected list item", list.item(i)), tracker("SelectedText"),
                       cell.translated(list_at), on_list + selection);
        } else {
            places.add(quoted("list item", list.item(i)), tracker("BaseText"), cell.translated(list_at),
                       on_list);
        }
    }
    return places.take();
}

// The in-game scene: the command menu and the scoreboard over the in-game picture, their
// highlighted strips over them.
std::vector<TextPlace> in_game_places(InGameScene& game) {
    PlaceList places(game, PreviewScene::InGame);
    const auto client = &ColorSource::client;
    // A fixed source takes the label's current text colour as its value, so the check follows
    // whatever colour the scene gave that row.
    const auto fixed = [](const char* what, const PlainLabel& label) {
        return ColorSource{ColorSource::Kind::Fixed, QString::fromLatin1(what), label.fore_color().rgb()};
    };

    const std::vector<GroundLayer> on_menu{places.layer(*game.command_menu(), 1, client("Menu/BgColor"))};
    places.add_label(QStringLiteral("command menu title"), client("DimBaseText"), *game.command_menu_title(),
                     on_menu);
    for (const PlainLabel* entry : game.command_entries())
        places.add_label(quoted("command menu entry", entry->text()), client("DimBaseText"), *entry, on_menu);
    places.add_label(QStringLiteral("selected command menu entry"), client("BrightBaseText"),
                     *game.selected_command_entry(),
                     on_menu + places.layer(*game.command_menu_selection(), 0, client("SelectionBG")));

    const std::vector<GroundLayer> on_scores{places.layer(*game.scoreboard(), 1, client("ListBG"))};
    places.add_label(QStringLiteral("scoreboard title"), client("BrightControlText"),
                     *game.scoreboard_title(), on_scores);
    places.add_label(QStringLiteral("scoreboard column header"), client("BrightControlText"),
                     *game.scoreboard_column_header(), on_scores);
    const char* const terrorists = "the Terrorists' fixed colour";
    const char* const counter_terrorists = "the Counter-Terrorists' fixed colour";
    places.add_label(QStringLiteral("Terrorists' team row"), fixed(terrorists, *game.terrorist_team_row()),
                     *game.terrorist_team_row(), on_scores);
    for (const PlainLabel* row : game.terrorist_player_rows())
        places.add_label(QStringLiteral("Terrorists' player row"), fixed(terrorists, *row), *row, on_scores);
    places.add_label(QStringLiteral("Counter-Terrorists' team row"),
                     fixed(counter_terrorists, *game.counter_terrorist_team_row()),
                     *game.counter_terrorist_team_row(), on_scores);
    for (const PlainLabel* row : game.counter_terrorist_player_rows())
        places.add_label(QStringLiteral("Counter-Terrorists' player row"), fixed(counter_terrorists, *row),
                         *row, on_scores);
    // The selected row is described as the Terrorists' fixed colour, with its value read from its
    // own label, over the SelectionBG2 strip.
    places.add_label(QStringLiteral("selected player row"), fixed(terrorists, *game.selected_player_row()),
                     *game.selected_player_row(),
                     on_scores + places.layer(*game.scoreboard_selection(), 0, client("SelectionBG2")));
    return places.take();
}

} // namespace

std::vector<TextPlace> text_places(PreviewPane& pane, PreviewScene scene) {
    // Only Menu is tested here; any other scene value is laid out as the in-game scene.
    return scene == PreviewScene::Menu ? menu_places(*pane.menu_scene())
                                       : in_game_places(*pane.in_game_scene());
}

// ---- the check ------------------------------------------------------------------------------------

namespace {

QRgb text_color(const SchemeModel& model, const ColorSource& text) {
    // Fixed and Picture sources return their stored value; only items are looked up in the model.
    if (!text.is_item())
        return text.fixed;
    return to_qcolor(preview_color(model, text.name, text.in_tracker()).color).rgb();
}

// The pixels under `place` as the preview composites them: the picture (black outside it), then
// each layer filled with its colour and what lies beneath blended in, as the controls' surfaces
// are made (controls/blend.h).
QImage composited_ground(const SchemeModel& model, const TextPlace& place, const QImage& picture) {
    const QRect area = place.rect;
    // The image covers only the text's rectangle; it starts black, which stays wherever the
    // picture is null or does not reach.
    QImage ground(area.size(), QImage::Format_RGB32);
    ground.fill(Qt::black);
    if (!picture.isNull())
        blend_constant_alpha(picture, area.topLeft(), ground, ground.rect(), 255);
    // Each layer is painted in its colour; unless it is solid, the ground built so far is blended
    // in inside its inset with the item's amount, and the result becomes the new ground. Since add
    // clipped the place to every layer, only the inset border keeps the pure colour.
    for (const GroundLayer& layer : place.ground) {
        const PreviewColor color = preview_color(model, layer.item.name, layer.item.in_tracker());
        QImage painted(area.size(), QImage::Format_RGB32);
        painted.fill(color.qcolor());
        if (!layer.solid) {
            // The inset rectangle is moved from scene coordinates into the image's own
            // coordinates.
            const QRect inside =
                (layer.rect.adjusted(layer.inset, layer.inset, -layer.inset, -layer.inset) & area)
                    .translated(-area.topLeft());
            blend_constant_alpha(ground, inside.topLeft(), painted, inside, color.amount);
        }
        ground.swap(painted);
    }
    return ground;
}

// The least contrast between `text` and any pixel of `ground`.
double least_contrast(const QImage& ground, QRgb text) {
    const double text_luminance = relative_luminance(text);
    // Starts at 21, the highest possible ratio, so an empty image yields 21.
    double least = contrast_ratio(qRgb(0, 0, 0), qRgb(255, 255, 255));
    for (int y = 0; y < ground.height(); ++y) {
        // Format_RGB32 stores one QRgb per pixel, so a scan line can be read as an array of QRgb.
        const auto* line = reinterpret_cast<const QRgb*>(ground.constScanLine(y));
        for (int x = 0; x < ground.width(); ++x)
            least = std::min(least, ratio_of_luminances(text_luminance, relative_luminance(line[x])));
    }
    return least;
}

} // namespace

// Example: two list items in BaseText over ListBG give one pair, carrying the lower of their two
// ratios and the `where` and rectangle of the place that gave it.
std::vector<ReadabilityPair> check_readability(const SchemeModel& model, const std::vector<TextPlace>& places,
                                               const QImage& menu_background, const QImage& in_game_picture) {
    std::vector<ReadabilityPair> pairs;
    for (const TextPlace& place : places) {
        const QImage& picture = place.scene == PreviewScene::Menu ? menu_background : in_game_picture;
        const double ratio =
            least_contrast(composited_ground(model, place, picture), text_color(model, place.text));
        // The pair is keyed by the topmost layer's item; with no layer, the default ColorSource is
        // of kind Picture.
        const ColorSource ground = place.ground.empty() ? ColorSource{} : place.ground.back().item;
        const auto same = [&](const ReadabilityPair& pair) {
            return pair.text == place.text && pair.ground == ground;
        };
        // A linear search, so the cost grows with the square of the number of distinct pairs.
        const auto found = std::find_if(pairs.begin(), pairs.end(), same);
        // A new pair is appended, which keeps the order of first appearance; a later place
        // replaces an existing pair only when its ratio is strictly lower.
        if (found == pairs.end())
            pairs.push_back({place.text, ground, ratio, place.where, place.scene, place.rect});
        else if (ratio < found->ratio)
            *found = {place.text, ground, ratio, place.where, place.scene, place.rect};
    }
    return pairs;
}

std::vector<ReadabilityPair> scheme_readability(const SchemeModel& model, const QImage& menu_background) {
    // A pane built only for measuring; repaint_fonts(model) gives it the scheme's fonts before any
    // geometry is read.
    PreviewPane pane;
    pane.repaint_fonts(model);
    return pane_readability(pane, model, menu_background);
}

std::vector<ReadabilityPair> pane_readability(PreviewPane& pane, const SchemeModel& model,
                                              const QImage& menu_background) {
    // Menu places come first, so in the result, menu pairs come before in-game pairs.
    std::vector<TextPlace> places = text_places(pane, PreviewScene::Menu);
    std::vector<TextPlace> in_game = text_places(pane, PreviewScene::InGame);
    places.insert(places.end(), in_game.begin(), in_game.end());
    // The in-game ground uses the picture the pane's scene holds.
    return check_readability(model, places, menu_background, pane.in_game_scene()->picture());
}

std::optional<ReadabilityPair> least_readable(const std::vector<ReadabilityPair>& pairs) {
    // When ratios are equal, min_element returns the first, so the earlier pair wins; an empty
    // list gives nullopt.
    const auto least = std::min_element(pairs.begin(), pairs.end(),
                                        [](const ReadabilityPair& a, const ReadabilityPair& b) { return a.ratio < b.ratio; });
    if (least == pairs.end())
        return std::nullopt;
    return *least;
}
