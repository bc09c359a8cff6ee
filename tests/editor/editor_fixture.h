// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/main_window.h"
#include "support/event_wait.h"
#include "support/language_name.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <memory>

// A main window on a throw-away game install, shown and through its first activation, in the
// language stored in config.dat.
// The language line of config.dat.
inline QByteArray config_language(Language language) {
    switch (language) {
    case Language::Spanish:
        return "1";
    case Language::Russian:
        return "ru";
    case Language::BrazilianPortuguese:
        return "pt_BR";
    case Language::English:
        break;
    }
    return "0";
}

struct StartedEditor {
    TempGame game;
    ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;

    explicit StartedEditor(Language language) {
        platform.folder = game.program_folder();
        // A layout without tiles: the preview background stays black and start-up says nothing.
        TempGame::write(game.resource_file(QStringLiteral("backgroundlayout.txt")), "resolution 800 600\r\n");
        TempGame::write(game.config_path(),
                        game.hl_path().toUtf8() + "\r\n" + config_language(language) + "\r\n");
        window = std::make_unique<MainWindow>(platform);
        bool finished = false;
        window->set_startup_finished_handler([&](SchemeSession::Start) { finished = true; });
        if (window->start() == SchemeSession::Start::Go) {
            window->show();
            process_events_until([&] { return finished; });
        }
        window->set_startup_finished_handler({});
    }

    SchemeSession& session() { return window->session(); }
    QByteArray config() const { return TempGame::read(game.config_path()); }
    QByteArray expected_config(Language language) const {
        return game.hl_path().toUtf8() + "\r\n" + config_language(language) + "\r\n";
    }
};
