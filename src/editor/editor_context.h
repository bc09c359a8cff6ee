// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/game_paths.h"
#include "game/game_settings.h"
#include "game/scheme_versions.h"
#include "platform/platform.h"
#include "platform/qt_translations.h"

#include <QString>

// What the editor's windows and dialogs work with: the platform services and the settings of
// the game in use, whose language every text is shown in.
struct EditorContext {
    Platform& platform;
    GameSettings& settings;

    Language language() const { return settings.language; }
    // `source_text` of `context` in the interface language.
    QString translate(const char* context, const char* source_text) const {
        return translated_text(settings.language, context, source_text);
    }
    // The versions of the game in use: every pair of scheme files kept before the game's files
    // were replaced, and every pair written.
    SchemeVersions scheme_versions() const {
        return SchemeVersions(platform, native_path(game_folder(settings.game_executable)));
    }
    // An OK message box without a title.
    void show_message(const QString& message) const { platform.message_box(message, Platform::Buttons::Ok); }
};
