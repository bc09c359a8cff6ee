// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_session.h"
#include "scheme/scheme_text.h"
#include "support/recording_view.h"
#include "support/scripted_platform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// An editor session on the scripted platform and the recording editor view.
class SessionTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    RecordingView view;
    EditorSession session{platform, view};
    QTemporaryDir data_folder; // the data folder, unless a test names another

    void SetUp() override {
        view.session = &session;
        platform.folder = data_folder.path();
    }

    GameSettings& settings() { return session.context().settings; }
    const SchemeModel& model() { return session.document().model(); }

    // A change of the player not saved yet: the first colour item set to 1 2 3, fully opaque.
    static void edit(EditorSession& on) {
        const ColorItem& item = on.document().model().color_items[0];
        ASSERT_FALSE(item.name.isEmpty()) << "no scheme is open";
        on.document().change_color(0, 1, 2, 3, 255, EditStep(EditKind::Color, item.name, item.in_tracker));
        ASSERT_TRUE(on.document().is_modified());
    }
    void edit() { edit(session); }

    // The position of the first line of `lines` beginning with `prefix`.
    static qsizetype position_of(const QStringList& lines, const QString& prefix) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i).startsWith(prefix))
                return i;
        ADD_FAILURE() << "no line begins with " << prefix.toStdString();
        return 0;
    }

    // The Tracker factory text as Load leaves it: MenuLarge keeps "antialias" "0" in the game's
    // file, which reads as a false flag, and false flags are not written.
    static QStringList tracker_after_load() {
        QStringList lines = factory_tracker_lines();
        const qsizetype menu_large = position_of(lines, QStringLiteral("\"MenuLarge\""));
        const qsizetype antialias = lines.indexOf(QStringLiteral("\"antialias\" \"0\""), menu_large);
        EXPECT_GT(antialias, menu_large);
        lines.removeAt(antialias);
        return lines;
    }

    // The Client factory text as Load leaves it: its WindowBG follows Menu/BgColor.
    static QStringList client_after_load() {
        QStringList lines = factory_client_lines();
        lines[position_of(lines, QStringLiteral("\"WindowBG\" \""))] =
            QStringLiteral("\"WindowBG\" \"0 0 0 227\"");
        return lines;
    }
};
