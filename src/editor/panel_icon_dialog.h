// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_items.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SchemeSession;
class PreviewPanel;

// Writes `icon` as the panel icon of the session's game (both icon files); a failure is reported
// to the player, and the game's icons stay as they were. True when written.
bool save_game_icon(SchemeSession& session, const QImage& icon);

// The panel icon dialog: replaces the game's panel icon
// (platform\resource\icon_steam.tga and icon_steam_disabled.tga) with the
// program's default icon or with any picture shrunk to 16x16, drawn opaque or
// with one colour showing the panel's background colour instead. A small panel
// on a copy of the preview's background shows the working icon as it will look.
class PanelIconDialog : public QWidget {
    Q_OBJECT
public:
    // A parentless dialog for `main_window` (see open_dialog). `on_saved` runs after Save wrote
    // the icon (the main window loads it again).
    PanelIconDialog(SchemeSession& session, QWidget& main_window, std::function<void()> on_saved);

    // Opens the dialog without blocking: starts from Default and Opaque with the
    // default icon, copies 186x153 pixels of `background` from (42, 0) as its own
    // background, and gives its panel the colours, font and drop shadow of
    // `menu_panel`.
    void show_for(const QImage& background, const PreviewPanel& menu_panel);

    // The transparent colour: the swatch's colour.
    PackedRgb transparent_color() const { return transparent_; }
    // The icon Save writes and the panel shows: the working icon when Opaque, the keyed icon
    // when Transparent.
    const PictureBox& icon_source() const;

    // Where the icon comes from: the program's default icon or a picture file.
    QWidget* icon_source_frame() const { return icon_source_frame_; }
    QRadioButton* default_icon_option() const { return default_icon_option_; }
    QRadioButton* custom_icon_option() const { return custom_icon_option_; }
    QLineEdit* picture_path() const { return picture_path_; }
    QPushButton* browse_button() const { return browse_button_; } // "..."
    // How the icon looks on a panel: a copy of the preview's background with a small panel on it.
    QWidget* preview_frame() const { return preview_frame_; }
    PictureBox* background_copy() const { return background_copy_; }
    PreviewPanel* preview_panel() const { return preview_panel_; }
    QRadioButton* opaque_option() const { return opaque_option_; }
    QRadioButton* transparent_option() const { return transparent_option_; }
    // The colour that shows the panel's background instead, picked from the working icon.
    QWidget* transparent_color_frame() const { return transparent_color_frame_; }
    QLabel* transparent_color_caption() const { return transparent_color_caption_; }
    PictureBox* transparent_color_swatch() const { return transparent_color_swatch_; }
    QPushButton* pick_color_toggle() const {
        return pick_color_toggle_;
    } // a button that stays down while picking
    PictureBox* working_icon() const { return working_icon_; }
    QPushButton* cancel_button() const { return cancel_button_; }
    QPushButton* save_button() const { return save_button_; }
    // The user's picture at full size (hidden).
    PictureBox* user_picture() const { return user_picture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_texts();
    void take_default_icon();
    void take_user_picture();
    void refresh_preview();
    // Loads a picture file into user_picture; false (after a message) when it is no picture.
    bool load_picture(const QString& path);
    void set_transparent_color(PackedRgb color);
    void icon_source_chosen(bool custom);
    void transparency_mode_chosen(bool transparent);
    void browse_for_picture();
    void cancel();
    void save_icon();

    SchemeSession& session_;
    QWidget& main_window_;
    std::function<void()> on_saved_;
    PackedRgb transparent_ = 0;

    QWidget* icon_source_frame_ = nullptr;
    QRadioButton* default_icon_option_ = nullptr;
    QRadioButton* custom_icon_option_ = nullptr;
    QLineEdit* picture_path_ = nullptr;
    QPushButton* browse_button_ = nullptr;
    QWidget* preview_frame_ = nullptr;
    PictureBox* background_copy_ = nullptr;
    PreviewPanel* preview_panel_ = nullptr;
    QRadioButton* opaque_option_ = nullptr;
    QRadioButton* transparent_option_ = nullptr;
    QWidget* transparent_color_frame_ = nullptr;
    QLabel* transparent_color_caption_ = nullptr;
    PictureBox* transparent_color_swatch_ = nullptr;
    QPushButton* pick_color_toggle_ = nullptr;
    PictureBox* working_icon_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QPushButton* save_button_ = nullptr;
    // Hidden 16x16 pictures: the default icon, the user's picture at full size and the working
    // icon with the transparent colour replaced.
    PictureBox* default_icon_ = nullptr;
    PictureBox* user_picture_ = nullptr;
    PictureBox* keyed_icon_ = nullptr;
};
