#pragma once

#include <QString>
#include <QStringList>

// A scheme file held as text lines. Each list knows its own name ("List1" .. "List4"); the
// name decides which file a list belongs to: List1 (working) and List2 (factory) are
// TrackerScheme.res, List3 (working) and List4 (factory) are ClientScheme.res.
struct LineList {
    QString name;
    QStringList lines;

    // The file a list is read into and reported as: only List1 counts as the Tracker file.
    QString file_name() const {
        return name == QLatin1String("List1") ? QStringLiteral("TrackerScheme.res")
                                              : QStringLiteral("ClientScheme.res");
    }
    qsizetype size() const { return lines.size(); }
};

inline const QString kTrackerFile = QStringLiteral("TrackerScheme.res");
inline const QString kClientFile = QStringLiteral("ClientScheme.res");
