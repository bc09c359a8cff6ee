// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_session.h"
#include "scheme/scheme_text.h"
#include "support/language_name.h"
#include "support/recording_view.h"
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

// A scheme session on the scripted platform and the recording editor, with the installed fonts
// of the platform double (Tahoma, Verdana, Arial) already listed.
class SchemeModelTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    RecordingView view;
    SchemeSession session{platform, view};

    void SetUp() override {
        view.session = &session;
        session.load_installed_fonts();
    }

    // Parses a Tracker and a Client list the way Load does after reading the two files.
    void parse_pair(const QStringList& tracker, const QStringList& client) {
        session.model().color_items.clear();
        session.model().font_items.clear();
        session.model().tracker_lines.lines = tracker;
        session.parse_scheme(session.model().tracker_lines);
        session.model().client_lines.lines = client;
        session.parse_scheme(session.model().client_lines);
    }
    void parse_factory() { parse_pair(factory_tracker_lines(), factory_client_lines()); }

    int color_count() const { return session.model().color_items.first_free_slot(); }
    int font_count() const { return session.model().font_items.first_free_slot(); }
    const ColorItem& color(const char* name, bool in_tracker) const {
        const int slot = session.model().color_items.find(QString::fromLatin1(name), in_tracker);
        EXPECT_GE(slot, 0) << name;
        return session.model().color_items[slot < 0 ? 0 : slot];
    }
    const FontItem& font(const char* name) const {
        const int slot = session.model().font_items.find(QString::fromLatin1(name), true);
        EXPECT_GE(slot, 0) << name;
        return session.model().font_items[slot < 0 ? 0 : slot];
    }
};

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
