// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/frame_box.h"
#include "scheme/scheme_items.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class InGameScene;
class MenuScene;
class PictureBox;
class Platform;
struct SchemeModel;

// Which mock-ups of the in-game scene show a colour item of ClientScheme.res.
struct InGameMockups {
    bool command_menu = true;
    bool scoreboard = true;
    friend bool operator==(const InGameMockups&, const InGameMockups&) = default;
};

// The "Preview" frame of the main window: the 800x600 menu scene (the game's menu background with
// the preview controls and the main-menu entries on it) and the in-game scene (the scoreboard and
// command-menu mock-ups), one shown at a time, with the game's panel icon on the preview panel.
// It paints the scheme's colours and fonts onto both scenes. A press on a preview element picks
// the scheme items that paint it: the pane reports them and leaves the choosing to the window.
class PreviewPane : public FrameBox {
    Q_OBJECT
public:
    explicit PreviewPane(QWidget* parent = nullptr);
    ~PreviewPane() override;

    MenuScene* menu_scene() const { return menu_scene_; }
    InGameScene* in_game_scene() const { return in_game_scene_; }

    void show_menu_scene();
    void show_in_game_scene(InGameMockups mockups);
    // The game's menu background behind the menu scene (a null picture: black).
    void set_background(const QImage& picture);
    // Reads the game's panel icon (writing the default one into the game when it has none) and
    // shows it on the preview panel.
    void load_panel_icon(Platform& platform, const QString& game_folder);
    // Shows the top-left 16x16 pixels of `icon` on the preview panel (black where it is smaller),
    // touching no file.
    void show_panel_icon(const QImage& icon);
    // The panel icon shown now (16x16).
    const QImage& panel_icon() const;

    // The colour of the shown scene's pixel at the screen point `global`, as the player sees it;
    // nothing when the point lies outside the shown scene.
    std::optional<QRgb> pixel_at(QPoint global) const;

    // Repaints every scheme colour onto both scenes.
    void repaint_colors(const SchemeModel& model);
    // Repaints the four scheme fonts the menu scene shows.
    void repaint_fonts(const SchemeModel& model);
    // Paints a whole scheme as the editor does when it opens one: the fonts, the colours (whose
    // see-through parts depend on the sizes the fonts gave the controls), the fonts again.
    void paint_scheme(const SchemeModel& model);

    // Colours of an idle main-menu entry and of the entry under the mouse, as last painted.
    PackedRgb menu_entry_color() const { return menu_entry_color_; }
    PackedRgb menu_entry_hover_color() const { return menu_entry_hover_color_; }
    // Main-menu entry `entry` (0 to 3) takes the hover colour, every other one the idle colour;
    // each colour is written only where it differs from the entry's current one.
    void highlight_menu_entry(int entry);
    // Every main-menu entry takes the idle colour where it differs.
    void reset_menu_entries();
    // The mouse is outside the preview controls: the check box, the drop-down box and the list
    // (with its scroll bar) take their normal look.
    void leave_controls();

signals:
    // A press picked the colour item `name` of TrackerScheme.res (`in_tracker`) or ClientScheme.res.
    void color_item_picked(const QString& name, bool in_tracker);
    // A press in the menu scene picked the font item `name` (of TrackerScheme.res) as well.
    void font_item_picked(const QString& name);
    // A press on the preview panel's title icon.
    void panel_icon_pressed();
    // Every colour was repainted from `model` (the document's scheme, or a copy shown live).
    void colors_repainted(const SchemeModel& model);
    // The fonts were repainted from `model`: the texts may have moved.
    void fonts_repainted(const SchemeModel& model);

private:
    // Connects every element of both scenes to its pick and its hover handling (preview_picking.cpp).
    void install_picking();
    void install_menu_scene_picking();
    void install_in_game_scene_picking();
    // Blends the in-game mock-ups and their highlighted strips from the in-game picture in the
    // colours last repainted (preview_colors.cpp).
    void paint_in_game_backdrops();

    MenuScene* menu_scene_ = nullptr;
    InGameScene* in_game_scene_ = nullptr;
    // The current panel icon (16x16, never shown itself), which the preview panel shows.
    std::unique_ptr<PictureBox> panel_icon_;
    PackedRgb menu_entry_color_ = 0;
    PackedRgb menu_entry_hover_color_ = 0;
    // The back colours of the command menu, the scoreboard and their two strips as last repainted,
    // with the share of what is behind that shows through (0..255): painted at once while the
    // in-game picture is decoded, else once it is.
    struct Backdrop {
        QColor color;
        int amount = 0;
    };
    std::optional<std::array<Backdrop, 4>> in_game_backdrops_;
};
