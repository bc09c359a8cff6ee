// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_text.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Line list edits for building damaged files from the factory text.
inline qsizetype position_of(const QStringList& lines, const QString& prefix) {
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(prefix))
            return i;
    ADD_FAILURE() << "no line begins with " << prefix.toStdString();
    return 0;
}

// The first line beginning with `prefix` replaced by `replacement`.
inline QStringList replaced(QStringList lines, const QString& prefix, const QString& replacement) {
    lines[position_of(lines, prefix)] = replacement;
    return lines;
}

inline QStringList removed(QStringList lines, const QString& prefix) {
    lines.removeAt(position_of(lines, prefix));
    return lines;
}

// The Tracker factory text as Load leaves it: MenuLarge keeps "antialias" "0" in the game's
// file, which reads as a false flag, and false flags are not written.
inline QStringList tracker_after_load() {
    QStringList lines = factory_tracker_lines();
    const qsizetype menu_large = position_of(lines, QStringLiteral("\"MenuLarge\""));
    const qsizetype antialias = lines.indexOf(QStringLiteral("\"antialias\" \"0\""), menu_large);
    EXPECT_GT(antialias, menu_large);
    lines.removeAt(antialias);
    return lines;
}

// The Client factory text as Load leaves it: its WindowBG follows Menu/BgColor.
inline QStringList client_after_load() {
    return replaced(factory_client_lines(), QStringLiteral("\"WindowBG\" \""),
                    QStringLiteral("\"WindowBG\" \"0 0 0 227\""));
}
