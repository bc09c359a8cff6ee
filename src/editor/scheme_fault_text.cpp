// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/scheme_fault_text.h"

#include "platform/qt_translations.h"

// Each kind picks one source text, translates it in the SchemeFault context for `language`, then
// fills %1 and %2 with the file name and, where used, fault.line.
QString scheme_fault_text(const SchemeFault& fault, Language language) {
    const auto text = [language](const char* source) {
        return translated_text(language, "SchemeFault", source);
    };
    const QString file_name = file_name_of(fault.file);
    switch (fault.kind) {
    case SchemeFault::Kind::Unreadable:
        // QT_TRANSLATE_NOOP only marks the text for extraction and returns it unchanged; the
        // lookup happens in text().
        return text(QT_TRANSLATE_NOOP("SchemeFault", "(I/O Error) Unable To Read %1 File.")).arg(file_name);
    case SchemeFault::Kind::TooManyLines:
        return text(QT_TRANSLATE_NOOP(
                        "SchemeFault",
                        "Its Seems To Be a Problem Your %1 File, Has More Than %2 Lines.\rA Normal "
                        "File Would Have No More Than 850 Lines."))
            .arg(file_name)
            .arg(fault.line);
    case SchemeFault::Kind::Empty:
        return text(QT_TRANSLATE_NOOP("SchemeFault", "%1 File Is Empty.")).arg(file_name);
    case SchemeFault::Kind::NotAScheme:
        return text(QT_TRANSLATE_NOOP("SchemeFault", "Not A Valid %1 File Or File Damaged.")).arg(file_name);
    case SchemeFault::Kind::LineError:
        return text(QT_TRANSLATE_NOOP("SchemeFault", "Error In Line %1 On File %2"))
            .arg(fault.line)
            .arg(file_name);
    case SchemeFault::Kind::ProcessingError:
        return text(QT_TRANSLATE_NOOP("SchemeFault", "Unknown Processing Error On File %1")).arg(file_name);
    }
    // This is reached only for a kind outside the switch, which gives an empty text.
    return QString();
}

QString factory_fallback_message(const SchemeFault& fault, Language language) {
    // CR joins the two parts, the same line separator the fault texts use inside themselves.
    return scheme_fault_text(fault, language) + u'\r' +
           translated_text(language, "SchemeFault",
                           QT_TRANSLATE_NOOP("SchemeFault", "Setting Default Color Scheme."));
}
