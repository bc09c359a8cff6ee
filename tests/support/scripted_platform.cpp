// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_platform.h"

// Only YesNo boxes take from yes_no_answers. Every other button set answers Ok without touching
// the queue. Each box is recorded together with the answer it got.
Platform::Answer ScriptedPlatform::message_box(const QString& text, Buttons buttons, const QString& title) {
    Answer answer = Answer::Ok;
    if (buttons == Buttons::YesNo)
        answer = yes_no_answers.isEmpty() ? Answer::No : yes_no_answers.dequeue();
    messages.append({text, buttons, title, answer});
    return answer;
}

QString ScriptedPlatform::open_file_dialog(const QString& title, const QString& filter) {
    file_dialog_titles.append(title);
    file_dialog_filters.append(filter);
    // Records the language last passed to set_dialog_language, or English when none was set yet,
    // so a test can check which language each file dialog opened in.
    file_dialog_languages.append(dialog_languages.isEmpty() ? Language::English : dialog_languages.last());
    return file_dialog_answers.isEmpty() ? QString() : file_dialog_answers.dequeue();
}

QString ScriptedPlatform::save_file_dialog(const QString& title, const QString& filter,
                                           const QString& suggested_name) {
    save_dialogs.append({title, filter, suggested_name});
    return save_dialog_answers.isEmpty() ? QString() : save_dialog_answers.dequeue();
}

QString ScriptedPlatform::input_box(const QString& prompt, const QString& title,
                                    const QString& default_text) {
    input_boxes.append({prompt, title, default_text});
    return input_box_answers.isEmpty() ? QString() : input_box_answers.dequeue();
}

int ScriptedPlatform::choose_from_list(const ListChoice& choice) {
    list_choices.append(choice);
    return list_answers.isEmpty() ? kChoiceCancelled : list_answers.dequeue();
}

bool ScriptedPlatform::start_program(const QString& program, const QStringList& arguments,
                                     const QString& working_folder) {
    started.append({program, arguments, working_folder});
    // The start is recorded even when program_starts is false, so a test can see that a failing
    // start was still attempted.
    return program_starts;
}

QString ScriptedPlatform::find_executable(const QString& command) {
    // A name in executables_on_path is reported under /usr/bin on every system, so "lame" gives
    // "/usr/bin/lame"; any other name gives an empty string.
    return executables_on_path.contains(command) ? QStringLiteral("/usr/bin/") + command : QString();
}

// The texts come out in the order the messages were shown.
QStringList ScriptedPlatform::message_texts() const {
    QStringList texts;
    for (const Message& message : messages)
        texts << message.text;
    return texts;
}
