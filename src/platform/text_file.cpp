// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_file.h"

#include "platform/platform.h"

namespace {

// Latin-1 maps each byte to the code point of the same value, so a scheme file's bytes come back
// unchanged when encoded again as Latin-1; Local8Bit uses the system's 8-bit encoding instead.
QString decode(const QByteArray& bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Latin1 ? QString::fromLatin1(bytes) : QString::fromLocal8Bit(bytes);
}

QByteArray encode(const QString& text, TextEncoding encoding) {
    return encoding == TextEncoding::Latin1 ? text.toLatin1() : text.toLocal8Bit();
}

} // namespace

QStringList split_text_lines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    // Each CR, LF or CR LF ends a line: "a\r\nb\n\nc" gives "a", "b", "" and "c", and "a\n" gives
    // only "a".
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // A CR directly followed by LF is a single line end, so the LF is skipped rather than
        // ending an empty line.
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end is a line of its own; an empty text, or one ending in a line
    // end, adds nothing here.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QStringList> read_text_lines(Platform& platform, const QString& path, TextEncoding encoding,
                                           qint64 max_bytes) {
    const auto bytes = platform.read_bytes(path, max_bytes);
    if (!bytes)
        return std::nullopt;
    return split_text_lines(decode(*bytes, encoding));
}

// An empty list gives an empty byte array; the last line also gets its CR LF.
QByteArray text_file_bytes(const QStringList& lines, TextEncoding encoding) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encode(line, encoding);
        bytes += "\r\n";
    }
    return bytes;
}

bool write_text_lines(Platform& platform, const QString& path, const QStringList& lines,
                      TextEncoding encoding) {
    return platform.write_bytes(path, text_file_bytes(lines, encoding));
}
