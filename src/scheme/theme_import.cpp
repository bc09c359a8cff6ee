// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/text_file.h"
#include "scheme/scheme_view.h"

namespace {

// Why an imported file was refused, in the words Load's fallback messages use.
QString text_fault_reason(const SchemeSession& session, SchemeTextFault fault, qsizetype kept_lines) {
    switch (fault) {
    case SchemeTextFault::Unreadable:
    case SchemeTextFault::Empty:
        return session.translate("ThemeImport", "The File Is Empty.");
    case SchemeTextFault::TooManyLines:
        return session.translate("ThemeImport", "The File Has More Than %1 Lines.").arg(kept_lines - 1);
    case SchemeTextFault::NotAScheme:
        return session.translate("ThemeImport", "Not A Valid Scheme File Or File Damaged.");
    case SchemeTextFault::None:
        break;
    }
    return QString();
}

} // namespace

QString SchemeSession::import_scheme_files(const QList<ImportedFile>& files) {
    const auto refusal = [this](const QString& name, const QString& reason) {
        return translate("ThemeImport", "Unable To Import %1:\r%2\rNothing Was Changed.").arg(name, reason);
    };

    // The text of each file first: a fault here refuses before anything changes.
    QStringList lines[2] = {model_.tracker_lines.lines, model_.client_lines.lines};
    QString names[2];
    for (const ImportedFile& file : files) {
        const int index = file.file == SchemeFile::Tracker ? 0 : 1;
        names[index] = file.name;
        const SchemeTextFault fault =
            take_scheme_lines(split_text_lines(QString::fromLatin1(file.bytes)), lines[index]);
        if (fault != SchemeTextFault::None)
            return refusal(file.name, text_fault_reason(*this, fault, lines[index].size()));
    }

    // Then both files parsed as Load parses them, from empty tables, the file not imported
    // taken from the working scheme as it stands.
    const SchemeSnapshot before = snapshot();
    model_.tracker_lines.lines = lines[0];
    model_.client_lines.lines = lines[1];
    model_.color_items.clear();
    model_.font_items.clear();
    ParseFault fault;
    if (!parse_scheme_strictly(model_.tracker_lines, fault) ||
        !parse_scheme_strictly(model_.client_lines, fault)) {
        const int index = fault.file == SchemeFile::Tracker ? 0 : 1;
        const QString name = names[index].isEmpty() ? LineList{fault.file, {}}.file_name() : names[index];
        // Back to the scheme as it was, with the editor's lists as they were.
        restore(before, EditStep{EditKind::Import});
        return refusal(name, fault.line > 0 ? translate("ThemeImport", "Error In Line %1.").arg(fault.line)
                                            : translate("ThemeImport", "Unknown Processing Error."));
    }
    view_.repaint_preview_colors();
    view_.repaint_preview_fonts();
    record_edit({EditKind::Import}, before);
    return QString();
}
