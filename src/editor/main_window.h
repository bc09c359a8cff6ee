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
class LangForm;
class MenuScene;
class Mp3Form;
class NotesForm;
class PictureBox;
class SteamIconForm;
class Platform;
class FrameBox;
class QPushButton;
class TransparencyStrip;

// The editor's main window (Main): a fixed 828x741 window. The top row opens the panel-icon,
// song, language and notes dialogs; below it lie the colour, font and transparency strips; the
// middle holds the 800x600 preview with its two scenes; the bottom row carries the scheme
// commands.
class MainWindow : public QWidget, public SchemeView {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    SchemeSession& session() { return session_; }
    Platform& platform() { return session_.platform; }

    // The start steps of the window's Load event; Quit when the program must end at once.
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

    // Colour strip: selects entry `list_index` of Combo1 and runs its Click handling, as a choice
    // of the player would (color_editing.cpp).
    void select_color_item(int list_index);
    // Font strip: the same for Combo2 (font_editing.cpp).
    void select_font_item(int list_index);
    // Writes the font strip's current state into the selected font item, then repaints the
    // preview fonts.
    void setear_los_fonts();

    // The language and notes dialogs: made anew each time they open, kept until the next
    // opening or the window's end; null before the first opening.
    LangForm* language_dialog() const { return lang_form_.get(); }
    NotesForm* notes_dialog() const { return notes_form_.get(); }
    GameDialog* game_dialog() const { return game_form_.get(); }
    // The panel-icon dialog, likewise.
    SteamIconForm* icon_dialog() const { return steam_icon_form_.get(); }
    // The startup-song dialog, likewise.
    Mp3Form* song_dialog() const { return mp3_form_.get(); }

    // Colours of an idle mock-up menu entry and of the entry under the mouse (set by the colour
    // mapping, read by picking).
    OleColor MenuNormalColor = 0;
    OleColor MenuArmedColor = 0;
    // The font-name or size list was opened since its last applied choice.
    bool FontNameDropped = false;
    bool FontSizeDropped = false;

    // Top row.
    QPushButton* Command6 = nullptr;  // Panel Icon
    QPushButton* Command8 = nullptr;  // Background Music
    QPushButton* Command12 = nullptr; // Game... (which install is edited)
    QPushButton* Command9 = nullptr;  // Language
    QPushButton* Command11 = nullptr; // About
    // Editing strips.
    ColorStrip* Frame2 = nullptr;
    FontStrip* Frame1 = nullptr;
    TransparencyStrip* Frame4 = nullptr;
    // Preview.
    FrameBox* Frame3 = nullptr;      // "Preview"
    MenuScene* Picture2 = nullptr;   // menu scene
    InGameScene* Picture4 = nullptr; // in-game scene
    // Bottom row.
    QPushButton* Command4 = nullptr; // Run Cs
    QPushButton* Command3 = nullptr; // Factory Default
    QPushButton* Command2 = nullptr; // Save Cs Scheme
    QPushButton* Command1 = nullptr; // Load Cs Scheme

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Movement over the window itself or the preview's frame: the preview controls leave their
    // hover look (preview_picking.cpp).
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    // Panel Icon (or a press on the preview panel's icon): checks the icon file and opens the
    // panel-icon dialog.
    void command6_clicked();
    // Background Music: opens the startup-song dialog.
    void command8_clicked();
    // Language: opens the language dialog.
    void command9_clicked();
    // About: opens the notes dialog.
    void command11_clicked();
    // Game...: opens the game dialog.
    void command12_clicked();

private:
    // Colour and transparency strips (color_editing.cpp).
    void connect_color_strip();
    void combo1_click();
    void picture1_click();
    void command5_click();
    void slider1_change();
    void slider1_mouse_up();
    // Writes the selected colour item with its channels limited to 0..255.
    void write_color_item(int slot, int red, int green, int blue, int alpha);
    // Font strip (font_editing.cpp).
    void connect_font_strip();
    void combo2_click();
    void combo3_click();
    void combo4_click();
    void check_click();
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

    std::unique_ptr<LangForm> lang_form_;
    std::unique_ptr<NotesForm> notes_form_;
    std::unique_ptr<GameDialog> game_form_;
    std::unique_ptr<SteamIconForm> steam_icon_form_;
    // The current panel icon (16x16, never shown itself), which the preview's panel shows.
    std::unique_ptr<PictureBox> Picture3;
    std::unique_ptr<Mp3Form> mp3_form_;
};
