// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QObject;
class QTimer;
class QWidget;

// Every operating-system service the rest of the program uses to talk to the user, to the
// desktop and to files. The program runs on QtPlatform; tests run on a scripted double that
// answers dialogs from a queue and records every message.
//
// File services have real implementations here (tests use temporary folders); the dialog,
// desktop and process services are pure virtual.
class Platform {
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~Platform() = default;

    // ---- talking to the user -------------------------------------------------------------
    // Modal message box. "\r" or "\n" in `text` starts a new line. An empty title shows the
    // program's title ("Paletrix").
    virtual Answer message_box(const QString& text, Buttons buttons, const QString& title = {}) = 0;
    // Modal open-file dialog. `filter` has the form "description|pattern;pattern". Returns the
    // chosen full path, or an empty text when cancelled.
    virtual QString open_file_dialog(const QString& title, const QString& filter) = 0;
    // Modal save-file dialog, opened on `suggested_name` (a file name or a full path). `filter` as
    // above. Returns the chosen full path, or an empty text when cancelled; an existing file is
    // confirmed with the user before it is returned.
    virtual QString save_file_dialog(const QString& title, const QString& filter,
                                     const QString& suggested_name) = 0;
    // Modal input box. Returns the text entered, or an empty text when cancelled.
    virtual QString input_box(const QString& prompt, const QString& title, const QString& default_text) = 0;
    // The language of the standard texts of these dialogs (Ok, Cancel, Yes, No, the file dialog's
    // labels).
    virtual void set_dialog_language(Language language) = 0;

    // A list to choose one entry from, with Ok and Cancel and an optional third button.
    struct ListChoice {
        QString title;
        QString prompt; // "\r" or "\n" starts a new line
        QStringList items;
        int selected = 0; // the entry selected when the dialog opens; -1 for none
        QString ok_text;
        QString cancel_text;
        QString extra_text; // the third button ("Browse..."); none when empty
    };
    static constexpr int kChoiceCancelled = -1;
    static constexpr int kChoiceExtra = -2;
    // Modal list dialog (fixed, topmost, centred, the main window disabled while it is open).
    // Returns the index of the chosen entry, kChoiceExtra for the third button, or
    // kChoiceCancelled for Cancel, Escape or the close box.
    virtual int choose_from_list(const ListChoice& choice) = 0;

    // ---- desktop ---------------------------------------------------------------------------
    virtual QStringList installed_fonts() = 0;
    virtual QSize desktop_size() = 0;
    // The desktop's language as a locale name ("ru_RU", "pt_BR", "C"): QLocale::system()'s.
    virtual QString desktop_locale_name();
    // The folder for config.dat and the song backup, without a closing separator.
    virtual QString program_folder() = 0;
    // The folders where Steam may be installed on this computer, most likely first; they need
    // not exist.
    virtual QStringList steam_folders() = 0;
    // Today's date in the user's short date format.
    virtual QString short_date() = 0;
    // Starts `program` with `arguments` (no shell involved) without waiting for it.
    // Returns false when it could not be started.
    virtual bool start_program(const QString& program, const QStringList& arguments,
                               const QString& working_folder) = 0;
    // Looks `command` up on the PATH; empty when there is none.
    virtual QString find_executable(const QString& command) = 0;
    virtual void set_topmost(QWidget* window) = 0;
    // Handles pending window events (painting, input) before returning.
    virtual void pump_events() = 0;
    // A timer owned by `parent` that ticks every `interval_ms` while started.
    virtual QTimer* create_timer(QObject* parent, int interval_ms);

    // ---- files (paths are native paths; see game_paths.h for game-relative text paths) -----
    // file_exists and read_bytes are also called from a worker thread (the menu background is
    // composed on one): an override must stay safe to call from any thread.
    virtual bool file_exists(const QString& path);
    virtual bool folder_exists(const QString& path);
    virtual bool create_folder(const QString& path);
    // Copies `from` over any file named `to`. Atomic: a failed copy leaves `to` untouched. Only a
    // regular file is copied.
    virtual bool copy_file(const QString& from, const QString& to);
    // The whole file, or nothing when it cannot be read. Files above `max_bytes` are refused, and
    // so is anything that is not a regular file (a FIFO or a device would never finish reading).
    virtual std::optional<QByteArray> read_bytes(const QString& path, qint64 max_bytes = kMaxFileBytes);
    // Replaces the file atomically (see replace_file): on any failure, a full disk included, the
    // old file stays as it was.
    virtual bool write_bytes(const QString& path, const QByteArray& bytes);

    // Upper bound for any file the program reads whole.
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;
};
