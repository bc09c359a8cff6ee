#include "scheme/scheme_session.h"

#include "platform/game_paths.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "scheme/scheme_text.h"

bool SchemeSession::write_scheme_file(const QString& path, const LineList& list) {
    return write_text_lines(platform, native_path(path), scheme_file_lines(list.lines, platform.short_date()),
                            TextEncoding::Latin1);
}

bool SchemeSession::write_scheme_file_reporting(const QString& file_name, const LineList& list) {
    const QString path = settings_.resource_folder + file_name;
    if (write_scheme_file(path, list))
        return true;
    show_message(text("Unable To Write %1 File:\r%2\rThe File On Disk Was Not Changed.",
                      "No Se Pudo Escribir El Archivo %1:\r%2\rEl Archivo En Disco No Fue Modificado.")
                     .arg(file_name, native_path(path)));
    return false;
}

bool SchemeSession::save_both_files() {
    // Both files are attempted even when the first fails, so that one good file is not held back.
    const bool tracker_written = write_scheme_file_reporting(kTrackerFile, model_.tracker_lines);
    const bool client_written = write_scheme_file_reporting(kClientFile, model_.client_lines);
    return tracker_written && client_written;
}
