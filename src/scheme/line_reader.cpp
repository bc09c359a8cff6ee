// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/game_paths.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "scheme/scheme_text.h"

namespace {

// A working list stops growing past this many kept lines; the game's own files have about 850.
constexpr qsizetype kMaxKeptLines = 2000;
// Scheme files are a few dozen kilobytes; reading stops being useful long before this.
constexpr qint64 kMaxSchemeFileBytes = 64LL * 1024 * 1024;

} // namespace

// Faults are checked in a fixed order: unreadable, too many kept lines, no kept line, then a wrong
// start. The list is emptied first, so after a fault it holds only the lines kept before reading
// stopped.
SchemeTextFault take_scheme_lines(const std::optional<QStringList>& raw_lines, QStringList& lines) {
    lines.clear();
    // An empty file counts as unreadable: there is not even a first line to read.
    if (!raw_lines || raw_lines->isEmpty())
        return SchemeTextFault::Unreadable;
    for (const QString& raw : *raw_lines) {
        const QString line = normalize_scheme_line(raw);
        const QString trimmed = line.trimmed();
        // Only the trimmed form decides whether a line is blank or a comment; the kept line is the
        // normalized text with its own spacing.
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("//")))
            lines.append(line);
        // Checked after every kept line, so reading stops at the 2001st kept line; blank and
        // comment lines never count toward the limit.
        if (lines.size() > kMaxKeptLines)
            return SchemeTextFault::TooManyLines;
    }
    if (lines.isEmpty())
        return SchemeTextFault::Empty;
    // value() gives an empty string past the end, so a file whose only kept line is "Scheme" reads
    // as NotAScheme and is not read out of range.
    if (lines.value(0).trimmed() != QLatin1String("Scheme") || lines.value(1).trimmed() != QLatin1String("{"))
        return SchemeTextFault::NotAScheme;
    return SchemeTextFault::None;
}

void SchemeSession::read_scheme_file(const QString& path, LineList& list) {
    read_scheme_bytes(platform_.read_bytes(native_path(path), kMaxSchemeFileBytes), list);
}

void SchemeSession::read_scheme_bytes(const std::optional<QByteArray>& bytes, LineList& list) {
    const QString file_name = list.file_name();
    // Scheme files are Latin-1, byte for byte.
    const std::optional<QStringList> raw_lines =
        bytes && bytes->size() <= kMaxSchemeFileBytes
            ? std::optional(split_text_lines(QString::fromLatin1(*bytes)))
            : std::nullopt;
    const SchemeTextFault fault = take_scheme_lines(raw_lines, list.lines);

    // Every fault shows its message and restores the factory lines of this file.
    switch (fault) {
    case SchemeTextFault::Unreadable:
        show_message(
            translate("SchemeReader", "(I/O Error) Unable To Read %1 File.\rSetting Default Color Scheme.")
                .arg(file_name));
        model_.restore_factory_lines(list.file);
        break;
    case SchemeTextFault::TooManyLines:
        show_message(
            translate("SchemeReader",
                      "Its Seems To Be a Problem Your %1 File, Has More Than %2 Lines.\rA Normal File Would "
                      "Have No More Than 850 Lines.\rSetting Default Color Scheme.")
                .arg(file_name)
                .arg(list.lines.size() + 1));
        model_.restore_factory_lines(list.file);
        break;
    case SchemeTextFault::Empty:
        show_message(
            translate("SchemeReader", "%1 File Is Empty.\rSetting Default Color Scheme.").arg(file_name));
        model_.restore_factory_lines(list.file);
        break;
    case SchemeTextFault::NotAScheme:
        show_message(
            translate("SchemeReader", "Not A Valid %1 File Or File Damaged.\rSetting Default Color Scheme.")
                .arg(file_name));
        model_.restore_factory_lines(list.file);
        break;
    case SchemeTextFault::None:
        break;
    }

    // Parsing runs after every outcome, including after a fault.
    parse_scheme(list);
}
