// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_session.h"
#include "editor/editor_view.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class ColorStrip;
class ColorStripController;
class FontStrip;
class FontStripController;
class GameDialog;
class HistoryWindow;
class ThemesWindow;
class ThemeLooks;
class InGameScene;
class LanguageDialog;
class MenuScene;
class StartupSongDialog;
class AboutDialog;
class Platform;
class PreviewPane;
class ReadabilityMark;
class QPushButton;
class PanelIconDialog;
class TransparencyStrip;

// The editor's main window: a fixed 828x741 window. The top row opens the panel-icon, song,
// game, language and about dialogs; below it lie the colour, font and transparency strips, each
// run by its controller; the middle holds the preview pane; the bottom row carries the scheme
// commands. It is the editor the session talks to.
class MainWindow : public QWidget, public EditorView {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorSession& session() { return session_; }
    SchemeDocument& document() { return session_.document(); }
    EditorContext& context() { return session_.context(); }
    Platform& platform() { return session_.context().platform; }

    // The start steps before the window shows; Quit when the program must end at once.
    EditorSession::Start start();

    // Called once the first activation has finished, with Go when the editor is ready and Quit
    // when the program must end (after its message).
    void set_startup_finished_handler(std::function<void(EditorSession::Start)> handler) {
        startup_finished_ = std::move(handler);
    }

    // EditorView
    void show_item_lists() override;
    void show_scheme() override;
    void load_panel_icon() override;
    void show_background_loader() override;
    void apply_language_texts() override;
    void show_history() override;
    // Opens the Themes window: the built-in themes and the player's own.
    void show_themes();

    // Undo and Redo (buttons and keys): take back or make again the newest step, unless a dialog
    // is open.
    void undo();
    void redo();
    // Import (the Themes window's button, a drop on the window, --import): takes the shared theme at `path` into the
    // scheme as one undo step, unless a dialog is open. True when the scheme changed.
    bool import_theme_from(const QString& path);

    // Selects entry `list_index` of the colour (font) item list and handles it as a choice of the
    // player.
    void select_color_item(int list_index);
    void select_font_item(int list_index);

    // The dialogs: made anew each time they open, kept until the next opening or the window's
    // end; null before the first opening.
    LanguageDialog* language_dialog() const { return language_dialog_.get(); }
    AboutDialog* about_dialog() const { return about_dialog_.get(); }
    GameDialog* game_dialog() const { return game_dialog_.get(); }
    PanelIconDialog* panel_icon_dialog() const { return panel_icon_dialog_.get(); }
    StartupSongDialog* song_dialog() const { return song_dialog_.get(); }
    HistoryWindow* history_window() const { return history_window_.get(); }
    ThemesWindow* themes_window() const { return themes_window_.get(); }

    // The window's parts.
    QPushButton* panel_icon_button() const { return panel_icon_button_; }
    QPushButton* song_button() const { return song_button_; }
    QPushButton* undo_button() const { return undo_button_; }
    QPushButton* redo_button() const { return redo_button_; }
    QPushButton* game_button() const { return game_button_; }
    QPushButton* language_button() const { return language_button_; }
    QPushButton* about_button() const { return about_button_; }
    ColorStrip* color_strip() const { return color_strip_; }
    FontStrip* font_strip() const { return font_strip_; }
    TransparencyStrip* transparency_strip() const { return transparency_strip_; }
    ColorStripController& color_strip_controller() const { return *color_controller_; }
    // The warning beside the preview's title about a hard-to-read text of the selected colour item.
    ReadabilityMark* readability_mark() const { return readability_mark_; }
    FontStripController& font_strip_controller() const { return *font_controller_; }
    PreviewPane* preview() const { return preview_; }
    MenuScene* menu_scene() const;
    InGameScene* in_game_scene() const;
    QPushButton* run_game_button() const { return run_game_button_; }
    QPushButton* themes_button() const { return themes_button_; }
    QPushButton* export_button() const { return export_button_; }
    QPushButton* history_button() const { return history_button_; }
    QPushButton* factory_default_button() const { return factory_default_button_; }
    QPushButton* save_button() const { return save_button_; }
    QPushButton* load_button() const { return load_button_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Movement over the window itself or the preview's frame: the preview controls leave their
    // hover look.
    void mouseMoveEvent(QMouseEvent* event) override;
    // One file or folder dropped on the window is imported as a theme.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The panel icon button (or a press on the preview panel's icon): checks the icon file and
    // opens the panel-icon dialog.
    void open_panel_icon_dialog();
    void open_song_dialog();
    void open_language_dialog();
    void open_about_dialog();
    void open_game_dialog();
    // Ends the program at once after a message, offering no save.
    void end_program();
    void run_first_activation();
    void build_top_row();
    void build_bottom_row();
    void install_shortcuts();
    // Undo and Redo are enabled when there is a step to take, and name it in their tooltips.
    void update_undo_buttons();
    // An undo or redo put the scheme back: the strips select the item `step` changed (for a
    // whole-scheme step they show their selected items again) without writing anything, and the
    // preview repaints.
    void show_restored(const EditStep& step);
    void repaint_preview_colors();
    void repaint_preview_fonts();
    // A dialog of the editor is open: the window's commands wait.
    bool dialog_open() const;
    // The dialogs the window has made (null where one was never opened).
    std::array<QWidget*, 7> dialogs() const;

    EditorSession session_;
    std::function<void(EditorSession::Start)> startup_finished_;
    bool activation_scheduled_ = false;
    bool quitting_ = false;

    QPushButton* panel_icon_button_ = nullptr;
    QPushButton* song_button_ = nullptr;
    QPushButton* undo_button_ = nullptr;
    QPushButton* redo_button_ = nullptr;
    QPushButton* game_button_ = nullptr; // which install is edited
    QPushButton* language_button_ = nullptr;
    QPushButton* about_button_ = nullptr;
    ColorStrip* color_strip_ = nullptr;
    FontStrip* font_strip_ = nullptr;
    TransparencyStrip* transparency_strip_ = nullptr;
    PreviewPane* preview_ = nullptr;
    QPushButton* run_game_button_ = nullptr;
    QPushButton* themes_button_ = nullptr;
    QPushButton* export_button_ = nullptr;
    QPushButton* history_button_ = nullptr;
    QPushButton* factory_default_button_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QPushButton* load_button_ = nullptr;
    ColorStripController* color_controller_ = nullptr;
    ReadabilityMark* readability_mark_ = nullptr;
    FontStripController* font_controller_ = nullptr;

    std::unique_ptr<LanguageDialog> language_dialog_;
    std::unique_ptr<AboutDialog> about_dialog_;
    std::unique_ptr<GameDialog> game_dialog_;
    std::unique_ptr<PanelIconDialog> panel_icon_dialog_;
    std::unique_ptr<StartupSongDialog> song_dialog_;
    std::unique_ptr<HistoryWindow> history_window_;
    std::unique_ptr<ThemesWindow> themes_window_;
    // The Themes window's pictures, kept for its next opening.
    std::unique_ptr<ThemeLooks> theme_looks_;
};
