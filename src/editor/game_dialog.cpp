// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/game_dialog.h"

#include "platform/game_paths.h"
#include "platform/platform.h"
#include "scheme/scheme_session.h"

#include <QDir>

namespace {

Platform::ListChoice game_choice(const SchemeSession& session, const QList<GameInstall>& installs) {
    Platform::ListChoice choice;
    choice.title = session.translate("GameDialog", "Game");
    // The folder of the configured game executable, cleaned and in native separators. The prompt
    // shows it whatever installs were found.
    const QString in_use = QDir::toNativeSeparators(
        QDir::cleanPath(native_path(game_folder(session.settings().game_executable))));
    // "\r" separates the prompt's lines. The "None" text is used only when no install was found.
    choice.prompt =
        (installs.isEmpty() ? session.translate("GameDialog", "In Use:\r%1\r\rInstalls Found: None")
                            : session.translate("GameDialog", "In Use:\r%1\r\rInstalls Found:"))
            .arg(in_use);
    // -1 leaves no row selected unless an install's folder is the folder in use.
    choice.selected = -1;
    for (qsizetype i = 0; i < installs.size(); ++i) {
        choice.items << QDir::toNativeSeparators(installs[i].game_folder);
        // Only the first install in that folder is preselected. A later duplicate does not move
        // the selection.
        if (choice.selected < 0 && same_folder(installs[i].game_folder,
                                               native_path(game_folder(session.settings().game_executable))))
            choice.selected = static_cast<int>(i);
    }
    choice.ok_text = session.translate("GameDialog", "Ok");
    choice.cancel_text = session.translate("GameDialog", "Cancel");
    choice.extra_text = session.translate("GameDialog", "Browse...");
    return choice;
}

} // namespace

GameDialog::GameDialog(SchemeSession& session, const QList<GameInstall>& installs)
    : ListChoiceDialog(game_choice(session, installs)), session_(session), installs_(installs) {
    connect(this, &ListChoiceDialog::answered, this, &GameDialog::act_on);
}

GameDialog::GameDialog(SchemeSession& session)
    : GameDialog(session, find_game_installs(session.platform().steam_folders())) {}

void GameDialog::act_on(int answer) {
    // The dialog has hidden itself already, which gave the main window back.
    if (answer >= 0 && answer < installs_.size())
        session_.change_game(installs_.at(answer).hl_path);
    else if (answer == Platform::kChoiceExtra)
        session_.browse_for_game();
}
