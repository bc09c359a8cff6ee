// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable gtest failure output for Qt strings.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "[";
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Only the first 40 entries are printed. A longer list then shows its total instead, so a
        // list of 100 ends with ", ... (100 lines)".
        if (i == 40) {
            *os << ", ... (" << list.size() << " lines)";
            break;
        }
        *os << (i ? ", " : "") << '"' << list[i].toStdString() << '"';
    }
    *os << "]";
}
