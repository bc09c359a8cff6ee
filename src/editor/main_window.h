#pragma once

#include "scheme/scheme_session.h"
#include "scheme/scheme_view.h"

#include <QWidget>

#include <functional>
#include <memory>

class ColorStrip;
class FontStrip;
class GameDialog;
class InGameScene;
class LanguageDialog;
class MenuScene;
class StartupSongDialog;
class AboutDialog;
class PictureBox;
class PanelIconDialog;
class Platform;
class FrameBox;
class QPushButton;
class TransparencyStrip;

// The editor's main window: a fixed 828x741 window. The top row opens the panel-icon, song,
// game, language and about dialogs; below it lie the colour, font and transparency strips; the
// middle holds the 800x600 preview with its two scenes; the bottom row carries the scheme
// commands.
class MainWindow : public QWidget, public SchemeView {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    SchemeSession& session() { return session_; }
    Platform& platform() { return session_.platform; }

    // The start steps before the window shows; Quit when the program must end at once.
    SchemeSession::Start start();

    // Called once the first activation has finished, with Go when the editor is ready and Quit
    // when the program must end (after its message).
    void set_startup_finished_handler(std::function<void(SchemeSession::Start)> handler) {
        startup_finished_ = std::move(handler);
    }

    // SchemeView
    void color_list_filled() override;
    void font_list_filled() override;
    void paint_swatch(OleColor color) override;
    // Repaints every scheme colour onto both preview scenes (preview_colors.cpp).
    void repaint_preview_colors() override;
    // Repaints the four scheme fonts the preview shows (preview_fonts.cpp).
    void repaint_preview_fonts() override;
    void load_panel_icon() override;
    void show_background_loader() override;
    void apply_language_texts() override;

    // Colour strip: selects entry `list_index` of the colour item list and handles it as a choice
    // of the player (color_editing.cpp).
    void select_color_item(int list_index);
    // Font strip: the same for the font item list (font_editing.cpp).
    void select_font_item(int list_index);
    // Writes the font strip's current state into the selected font item, then repaints the
    // preview fonts.
    void apply_font_strip_to_item();

    // The dialogs: made anew each time they open, kept until the next opening or the window's
    // end; null before the first opening.
    LanguageDialog* language_dialog() const { return language_dialog_.get(); }
    AboutDialog* about_dialog() const { return about_dialog_.get(); }
    GameDialog* game_dialog() const { return game_dialog_.get(); }
    PanelIconDialog* panel_icon_dialog() const { return panel_icon_dialog_.get(); }
    StartupSongDialog* song_dialog() const { return song_dialog_.get(); }

    // Colours of an idle mock-up main-menu entry and of the entry under the mouse (set by the
    // colour repaint, read by picking).
    OleColor menu_entry_color = 0;
    OleColor menu_entry_hover_color = 0;
    // The typeface or size list was opened since its last applied choice.
    bool typeface_list_opened = false;
    bool size_list_opened = false;

    // Top row.
    QPushButton* panel_icon_button = nullptr;
    QPushButton* song_button = nullptr;
    QPushButton* game_button = nullptr; // which install is edited
    QPushButton* language_button = nullptr;
    QPushButton* about_button = nullptr;
    // Editing strips.
    ColorStrip* color_strip = nullptr;
    FontStrip* font_strip = nullptr;
    TransparencyStrip* transparency_strip = nullptr;
    // Preview.
    FrameBox* preview_frame = nullptr;
    MenuScene* menu_scene = nullptr;
    InGameScene* in_game_scene = nullptr;
    // Bottom row.
    QPushButton* run_game_button = nullptr;
    QPushButton* factory_default_button = nullptr;
    QPushButton* save_button = nullptr;
    QPushButton* load_button = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Movement over the window itself or the preview's frame: the preview controls leave their
    // hover look (preview_picking.cpp).
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    // The panel icon button (or a press on the preview panel's icon): checks the icon file and
    // opens the panel-icon dialog.
    void open_panel_icon_dialog();
    void open_song_dialog();
    void open_language_dialog();
    void open_about_dialog();
    void open_game_dialog();

private:
    // Colour and transparency strips (color_editing.cpp).
    void connect_color_strip();
    // A colour item was chosen in the list: swatch, transparency strip and scene follow it.
    void color_item_chosen();
    void choose_color_from_palette();
    void restore_factory_color();
    // The slider moved: the percentage follows at once...
    void show_transparency_percent();
    // ...and the item takes the transparency when a mouse button is released on the slider.
    void apply_transparency();
    // Writes the selected colour item with its channels limited to 0..255.
    void write_color_item(int slot, int red, int green, int blue, int alpha);
    // Font strip (font_editing.cpp).
    void connect_font_strip();
    void font_item_chosen();
    void typeface_chosen();
    void size_chosen();
    void style_toggled();
    void show_menu_scene();
    // Ends the program at once after a message, offering no save.
    void end_program();
    void run_first_activation();
    void build_top_row();
    void build_preview();
    void build_bottom_row();

    SchemeSession session_;
    std::function<void(SchemeSession::Start)> startup_finished_;
    bool activation_scheduled_ = false;
    bool quitting_ = false;

    std::unique_ptr<LanguageDialog> language_dialog_;
    std::unique_ptr<AboutDialog> about_dialog_;
    std::unique_ptr<GameDialog> game_dialog_;
    std::unique_ptr<PanelIconDialog> panel_icon_dialog_;
    // The current panel icon (16x16, never shown itself), which the preview's panel shows.
    std::unique_ptr<PictureBox> panel_icon_;
    std::unique_ptr<StartupSongDialog> song_dialog_;
};
