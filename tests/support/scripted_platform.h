// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "support/qt_printers.h"

#include <QQueue>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A platform double for tests: dialogs are answered from queues, every message is recorded,
// the desktop size, font list, program folder and date are set by the test, and programs are
// recorded instead of started. File services are the real ones.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        QString text;
        Buttons buttons;
        QString title;
        Answer answer;
    };
    struct StartedProgram {
        QString program;
        QStringList arguments;
        QString working_folder;
    };

    // Scripted answers; an empty queue answers No, a cancelled dialog, a cancelled input box.
    QQueue<Answer> yes_no_answers;
    QQueue<QString> file_dialog_answers;
    QQueue<QString> save_dialog_answers; // an empty queue cancels the save dialog
    QQueue<QString> input_box_answers;
    QQueue<int> list_answers; // an empty queue answers kChoiceCancelled

    QSize desktop{1280, 1024};
    QStringList fonts{QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("Arial")};
    QString folder;                                   // program folder
    QString desktop_locale = QStringLiteral("en_US"); // the desktop's language
    QStringList steam_folder_list; // what steam_folders() answers: no Steam unless a test sets one
    QString date = QStringLiteral("14/12/2007");
    QStringList executables_on_path; // names find_executable() knows, found under /usr/bin
    bool program_starts = true;
    bool writes_fail = false; // every write_bytes fails, as on a full or read-only disk

    // What happened.
    QVector<Message> messages;
    QVector<QString> file_dialog_titles;
    QVector<QString> file_dialog_filters;
    QVector<QStringList> save_dialogs; // title, filter, suggested name
    QVector<QStringList> input_boxes;  // prompt, title, default text
    QVector<ListChoice> list_choices;
    QVector<StartedProgram> started;
    QVector<Language> dialog_languages;      // every language the standard dialogs were set to
    QVector<Language> file_dialog_languages; // the language in force when each file dialog opened

    Answer message_box(const QString& text, Buttons buttons, const QString& title = {}) override;
    QString open_file_dialog(const QString& title, const QString& filter) override;
    QString save_file_dialog(const QString& title, const QString& filter,
                             const QString& suggested_name) override;
    QString input_box(const QString& prompt, const QString& title, const QString& default_text) override;
    void set_dialog_language(Language language) override { dialog_languages << language; }
    int choose_from_list(const ListChoice& choice) override;
    QStringList installed_fonts() override { return fonts; }
    QSize desktop_size() override { return desktop; }
    QString program_folder() override { return folder; }
    QString desktop_locale_name() override { return desktop_locale; }
    QStringList steam_folders() override { return steam_folder_list; }
    QString short_date() override { return date; }
    bool start_program(const QString& program, const QStringList& arguments,
                       const QString& working_folder) override;
    QString find_executable(const QString& command) override;
    void set_topmost(QWidget*) override {}
    // Runs whenever the code under test lets pending window events run (waits such as the
    // palette's GetColor loop on it); a test drives an open dialog from here.
    std::function<void()> on_pump;
    void pump_events() override {
        if (on_pump)
            on_pump();
    }
    bool write_bytes(const QString& path, const QByteArray& bytes) override {
        return !writes_fail && Platform::write_bytes(path, bytes);
    }

    // The texts of every message shown, in order.
    QStringList message_texts() const;
};
