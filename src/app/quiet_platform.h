// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

// The platform under the command line's export and render: files are read and the desktop is
// asked through `system`, but no dialog ever opens and nothing is ever written through it. Each
// message the program would show is kept instead (a question is answered No, a dialog is
// cancelled), and every write, copy or new folder fails as on a read-only disk, so a game is only
// ever read, even where the editor would write into it (its default panel icon).
class QuietPlatform : public Platform {
public:
    explicit QuietPlatform(Platform& system) : system_(system) {}

    // The texts of the messages shown, in order.
    QStringList messages;

    Answer message_box(const QString& text, Buttons buttons, const QString& title = {}) override;
    QString open_file_dialog(const QString&, const QString&) override { return {}; }
    QString save_file_dialog(const QString&, const QString&, const QString&) override { return {}; }
    QString input_box(const QString&, const QString&, const QString&) override { return {}; }
    void set_dialog_language(Language) override {}
    int choose_from_list(const ListChoice&) override { return kChoiceCancelled; }

    QStringList installed_fonts() override { return system_.installed_fonts(); }
    QSize desktop_size() override { return system_.desktop_size(); }
    QString program_folder() override { return system_.program_folder(); }
    QStringList steam_folders() override { return system_.steam_folders(); }
    QString short_date() override { return system_.short_date(); }
    bool start_program(const QString&, const QStringList&, const QString&) override { return false; }
    QString find_executable(const QString&) override { return {}; }
    void set_topmost(QWidget*) override {}
    void pump_events() override {}

    bool file_exists(const QString& path) override { return system_.file_exists(path); }
    bool folder_exists(const QString& path) override { return system_.folder_exists(path); }
    std::optional<QByteArray> read_bytes(const QString& path, qint64 max_bytes = kMaxFileBytes) override {
        return system_.read_bytes(path, max_bytes);
    }
    bool create_folder(const QString&) override { return false; }
    bool copy_file(const QString&, const QString&) override { return false; }
    bool write_bytes(const QString&, const QByteArray&) override { return false; }

private:
    Platform& system_;
};
