// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_text.h"

#include <QFile>

QString normalize_scheme_line(const QString& raw) {
    // 1. Trim spaces only (tabs are removed in the next step).
    qsizetype begin = 0, end = raw.size();
    while (begin < end && raw.at(begin) == u' ')
        ++begin;
    while (end > begin && raw.at(end - 1) == u' ')
        --end;
    QString line = raw.mid(begin, end - begin);

    // 2. No tabs anywhere.
    line.remove(u'\t');

    // 3. Comments: from the first "//" on, quotes or not.
    const qsizetype comment = line.indexOf(QLatin1String("//"));
    if (comment >= 0)
        line.truncate(comment);

    // 4. Spaces outside quotes go; spaces inside quotes stay.
    QString packed;
    packed.reserve(line.size());
    bool quoted = false;
    for (const QChar c : std::as_const(line)) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u' ' && !quoted)
            continue;
        packed.append(c);
    }

    // 5. Adjacent quotes, left to right without overlap, get a space between them.
    QString result;
    result.reserve(packed.size() + 8);
    for (qsizetype i = 0; i < packed.size(); ++i) {
        result.append(packed.at(i));
        if (packed.at(i) == u'"' && i + 1 < packed.size() && packed.at(i + 1) == u'"') {
            result.append(QLatin1String(" \""));
            ++i;
        }
    }
    return result;
}

namespace {

QStringList load_factory(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing built-in factory scheme %s", qPrintable(resource));
    QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the final newline
    return lines;
}

} // namespace

const QStringList& factory_tracker_lines() {
    static const QStringList lines = load_factory(QStringLiteral(":/factory/TrackerScheme.lines"));
    return lines;
}

const QStringList& factory_client_lines() {
    static const QStringList lines = load_factory(QStringLiteral(":/factory/ClientScheme.lines"));
    return lines;
}

QStringList scheme_file_lines(const QStringList& lines, const QString& date) {
    QStringList out;
    out.reserve(lines.size() + 3);
    out << QStringLiteral("// Created With Paletrix 3.0 ") + date << QStringLiteral("// Developed By Orvellan")
        << QString();
    int level = 0;
    for (const QString& line : lines) {
        if (line == QLatin1String("}"))
            --level;
        QString written = QString(std::max(level, 0), u'\t') + line;
        // Normalisation joins alias lines such as BaseBorder "InsetBorder"; give them their space back.
        written.replace(QLatin1String("Border\"InsetBorder"), QLatin1String("Border \"InsetBorder"));
        written.replace(QLatin1String("Border\"RaisedBorder"), QLatin1String("Border \"RaisedBorder"));
        out << written;
        if (line == QLatin1String("{"))
            ++level;
    }
    return out;
}
