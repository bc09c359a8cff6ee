// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_file.h"

#include "platform/platform.h"

namespace {

QString decode(const QByteArray& bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Latin1 ? QString::fromLatin1(bytes) : QString::fromLocal8Bit(bytes);
}

QByteArray encode(const QString& text, TextEncoding encoding) {
    return encoding == TextEncoding::Latin1 ? text.toLatin1() : text.toLocal8Bit();
}

} // namespace

std::optional<QStringList> read_text_lines(Platform& platform, const QString& path, TextEncoding encoding,
                                           qint64 max_bytes) {
    const auto bytes = platform.read_bytes(path, max_bytes);
    if (!bytes)
        return std::nullopt;
    return split_text_lines(decode(*bytes, encoding));
}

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
