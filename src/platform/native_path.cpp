// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/native_path.h"

#include <QDir>
#include <QFileInfo>

QString native_path(const QString& path_text) {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(path_text);
#else
    QString path = path_text;
    path.replace(u'\\', u'/');
    // An empty text, or a path that already exists once its backslashes are turned into slashes,
    // is returned as it is, so the folder listing below runs only for paths that are missing.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // Walk the components, resolving each one case-insensitively where the exact name is absent.
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    const bool trailing_separator = path.endsWith(u'/');
    QString resolved = absolute ? QStringLiteral("/") : QString();
    bool still_resolving = true;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        const QString candidate = resolved + part;
        // Once a component matched no entry, still_resolving stays false and every later component
        // is appended as given without listing folders: "data/Missing/x.txt" keeps "Missing/x.txt"
        // verbatim.
        if (still_resolving && !QFileInfo::exists(candidate)) {
            // Relative paths list their first component from the working folder.
            const QDir parent(resolved.isEmpty() ? QStringLiteral(".") : resolved);
            const QStringList entries =
                parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            still_resolving = false;
            for (const QString& entry : entries) {
                // When several entries differ only in case, the first in entryList's order wins.
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    part = entry;
                    still_resolving = true;
                    break;
                }
            }
        }
        resolved += part;
        if (i + 1 < parts.size())
            resolved += u'/';
    }
    // Empty parts were skipped by split, so a closing separator of the input is restored here.
    if (trailing_separator && !resolved.endsWith(u'/'))
        resolved += u'/';
    return resolved;
#endif
}
