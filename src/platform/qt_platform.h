// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

class QWidget;

// The platform services on Qt: QMessageBox, QFileDialog, QInputDialog, QFontDatabase,
// QProcess and the primary screen.
class QtPlatform : public Platform {
public:
    // `dialog_parent` is the window dialogs are centred on (may be null).
    explicit QtPlatform(QWidget* dialog_parent = nullptr);

    void set_dialog_parent(QWidget* parent) { dialog_parent_ = parent; }

    Answer message_box(const QString& text, Buttons buttons, const QString& title = {}) override;
    QString open_file_dialog(const QString& title, const QString& filter) override;
    QString save_file_dialog(const QString& title, const QString& filter,
                             const QString& suggested_name) override;
    QString input_box(const QString& prompt, const QString& title, const QString& default_text) override;
    void set_dialog_language(Language language) override;
    int choose_from_list(const ListChoice& choice) override;
    QStringList installed_fonts() override;
    QSize desktop_size() override;
    QString program_folder() override;
    QStringList steam_folders() override;
    QString short_date() override;
    bool start_program(const QString& program, const QStringList& arguments,
                       const QString& working_folder) override;
    QString find_executable(const QString& command) override;
    void set_topmost(QWidget* window) override;
    void pump_events() override;

private:
    // The window a message box or file dialog is shown over.
    QWidget* box_parent() const;

    QWidget* dialog_parent_;
};

// The title every message box without one shows.
inline constexpr const char* kProgramTitle = "Paletrix";

// Turns a "description|pattern;pattern" filter into Qt's "description (pattern pattern)" form.
QString qt_name_filter(const QString& filter);

// The executable's folder when the program can write there (portable use), otherwise, and always
// for an installed copy (see installed_layout.h), `fallback` (created when missing). Without a
// closing separator.
QString choose_program_folder(const QString& executable_folder, const QString& fallback);

// Where Steam installs itself, most likely first. On Linux under the home folder: the
// ~/.steam/steam link, the usual folder, the Flatpak and the Snap packages. On Windows: the
// SteamPath value Steam keeps in the registry (when it has one), then Steam's default folder.
enum class SteamLayout { Linux, Windows };
QStringList steam_folders_for(SteamLayout layout, const QString& home_folder,
                              const QString& registry_steam_path);

// Makes Tahoma, Marlett and the other fonts the program draws with known to it. On Linux: the
// metric-compatible Windows fonts of Debian's fonts-wine package (fontconfig does not scan their
// folder). On Windows, where the system has them, the fonts shipped in the program's fonts
// folder serve only where the system's are not listed (Qt's offscreen platform), and DejaVu Sans
// stands in for Verdana, Arial or Trebuchet MS where the system lacks them.
void register_bundled_fonts();
