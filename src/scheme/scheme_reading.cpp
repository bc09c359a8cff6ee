// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_reading.h"

#include "common/text_lines.h"
#include "scheme/scheme_text.h"

std::variant<QStringList, SchemeFault> read_scheme_lines(SchemeFile file,
                                                         const std::optional<QByteArray>& bytes) {
    using Kind = SchemeFault::Kind;
    // An empty file counts as unreadable: there is not even a first line to read.
    if (!bytes || bytes->size() > kMaxSchemeFileBytes)
        return SchemeFault{file, Kind::Unreadable};
    const QStringList raw_lines = split_text_lines(QString::fromLatin1(*bytes));
    if (raw_lines.isEmpty())
        return SchemeFault{file, Kind::Unreadable};
    QStringList lines;
    for (const QString& raw : raw_lines) {
        const QString line = normalize_scheme_line(raw);
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("//")))
            lines.append(line);
        // The message names one more than the lines kept when reading stopped.
        if (lines.size() > kMaxKeptLines)
            return SchemeFault{file, Kind::TooManyLines, lines.size() + 1};
    }
    if (lines.isEmpty())
        return SchemeFault{file, Kind::Empty};
    if (lines.value(0).trimmed() != QLatin1String("Scheme") || lines.value(1).trimmed() != QLatin1String("{"))
        return SchemeFault{file, Kind::NotAScheme};
    return lines;
}
