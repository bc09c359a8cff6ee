// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/game_paths.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "scheme/scheme_text.h"

QByteArray SchemeSession::scheme_file_bytes(const LineList& list) const {
    return text_file_bytes(scheme_file_lines(list.lines, platform_.short_date()), TextEncoding::Latin1);
}

bool SchemeSession::write_scheme_file(const QString& path, const LineList& list) {
    return platform_.write_bytes(native_path(path), scheme_file_bytes(list));
}

bool SchemeSession::write_scheme_file_reporting(const QString& file_name, const LineList& list) {
    if (write_scheme_file(settings_.resource_folder + file_name, list))
        return true;
    report_unwritten_scheme_file(file_name, QString());
    return false;
}

void SchemeSession::report_unwritten_scheme_file(const QString& file_name, const QString& saved_file_name) {
    QString message =
        translate("SchemeWriter", "Unable To Write %1 File:\r%2\rThe File On Disk Was Not Changed.")
            .arg(file_name, native_path(settings_.resource_folder + file_name));
    // When only one of the pair was written, the game now reads a new file beside an old one:
    // the player is told which one holds the new scheme.
    if (!saved_file_name.isEmpty())
        message += translate("SchemeWriter", "\r%1 Was Saved.").arg(saved_file_name);
    show_message(message);
}

bool SchemeSession::save_both_files() {
    // Both files are attempted even when the first fails, so that one good file is not held back;
    // the failures are reported once both were tried.
    const bool tracker_written =
        write_scheme_file(settings_.resource_folder + kTrackerFile, model_.tracker_lines);
    const bool client_written =
        write_scheme_file(settings_.resource_folder + kClientFile, model_.client_lines);
    if (!tracker_written)
        report_unwritten_scheme_file(kTrackerFile, client_written ? kClientFile : QString());
    if (!client_written)
        report_unwritten_scheme_file(kClientFile, tracker_written ? kTrackerFile : QString());
    return tracker_written && client_written;
}
