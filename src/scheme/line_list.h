// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

inline const QString kTrackerFile = QStringLiteral("TrackerScheme.res");
inline const QString kClientFile = QStringLiteral("ClientScheme.res");

// The game's two scheme files.
enum class SchemeFile { Tracker, Client };

// The name of `file` in the game's resource folder.
inline QString file_name_of(SchemeFile file) {
    return file == SchemeFile::Tracker ? kTrackerFile : kClientFile;
}

// A scheme file held as text lines, knowing which file it is.
struct LineList {
    SchemeFile file = SchemeFile::Tracker;
    QStringList lines;

    bool is_tracker() const { return file == SchemeFile::Tracker; }
    QString file_name() const { return file_name_of(file); }
    qsizetype size() const { return lines.size(); }
};
