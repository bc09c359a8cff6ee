// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_session.h"
#include "scheme/scheme_text.h"
#include "support/factory_line_edits.h"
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
};
