// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/song_player.h"
#include "platform/language.h"

#include <QString>
#include <QWidget>

class Platform;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

// The startup song dialog: replaces the song the game plays at its main menu
// (cstrike\media\gamestartup.mp3) with an mp3 file of the player's choice, or puts the game's
// own song back. Before the first replacement the game's song is kept as music_backup.mp3 in
// the program folder; "Default" means that backup. Either song can be listened to before Save.
//
// One dialog per opening: the opener creates it, calls open_over() and keeps it until the next
// opening. Closing it in any way (Save, Cancel, Escape, being hidden or destroyed) closes the
// song it opened and gives the main window back.
class StartupSongDialog : public QWidget {
    Q_OBJECT
public:
    // `hl_path` is the game executable's path as the player chose it; `language` the interface
    // language.
    StartupSongDialog(Platform& platform, Language language, const QString& hl_path);
    ~StartupSongDialog() override;

    // Shows the dialog over `main_window` following the dialog convention (main window disabled
    // until the dialog goes away).
    void open_over(QWidget& main_window);

    // The song's paths: the game's song (native path) and the backup in the program folder.
    QString game_song_path() const;
    QString backup_path() const;

    // Prepares the backup for preview (Default), making the backup first when there is none.
    void load_default_song();
    // Prepares the file named in the custom song box for preview (Custom).
    void load_custom_song();

    const SongPlayer& player() const { return player_; }
    bool song_open() const { return song_open_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // `source_text` of `context` in the dialog's language.
    QString translate(const char* context, const char* source_text) const;
    void show_message(const QString& message);
    QString media_folder_text() const; // game folder + "cstrike\media\"
    void open_for_preview(const QString& path);
    void close_preview();
    void reset_display();
    void set_slider_maximum(int maximum);
    void set_player_enabled(bool enabled);
    void tick();
    void leave();

    void default_clicked();
    void custom_clicked();
    void browse_clicked();
    void play_clicked();
    void stop_clicked();
    void save_clicked();
    void cancel_clicked();
    // Copies `from` over the game's song; a failure is reported and the game's song stays.
    void copy_over_game_song(const QString& from);

    Platform& platform_;
    const Language language_;
    const QString hl_path_;
    SongPlayer player_;
    bool song_open_ = false;
    bool activated_ = false;

    QGroupBox* song_choice_box_ = nullptr;
    QRadioButton* default_song_option_ = nullptr;
    QRadioButton* custom_song_option_ = nullptr;
    QLabel* missing_file_label_ = nullptr; // "(file missing)"
    QLineEdit* custom_song_path_ = nullptr;
    QPushButton* browse_button_ = nullptr; // "..."
    QGroupBox* player_box_ = nullptr;
    QLabel* elapsed_label_ = nullptr;
    QLabel* clock_separator_ = nullptr; // " - "
    QLabel* length_label_ = nullptr;
    QSlider* position_slider_ = nullptr;
    QPushButton* play_button_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QTimer* clock_timer_ = nullptr;
};
