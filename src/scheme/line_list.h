#pragma once

#include <QString>
#include <QStringList>

// A scheme file held as text lines. Each list knows its own name ("List1" .. "List4"); the
// name decides which file a list belongs to: List1 (working) and List2 (factory) are
// TrackerScheme.res, List3 (working) and List4 (factory) are ClientScheme.res.
struct LineList {
    QString name;
    QStringList lines;

    // Only the working List1 counts as the Tracker file when a list is read, parsed or reported.
    bool is_tracker() const { return name == QLatin1String("List1"); }
    QString file_name() const {
        return is_tracker() ? QStringLiteral("TrackerScheme.res") : QStringLiteral("ClientScheme.res");
    }
    qsizetype size() const { return lines.size(); }
};

inline const QString kTrackerFile = QStringLiteral("TrackerScheme.res");
inline const QString kClientFile = QStringLiteral("ClientScheme.res");
