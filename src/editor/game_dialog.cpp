// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/game_dialog.h"

#include "editor/editor_session.h"
#include "game/game_paths.h"
#include "platform/platform.h"

#include <QDir>

namespace {

Platform::ListChoice game_choice(const EditorContext& context, const QList<GameInstall>& installs) {
    Platform::ListChoice choice;
    choice.title = context.translate("GameDialog", "Game");
    const QString in_use =
        QDir::toNativeSeparators(QDir::cleanPath(native_path(game_folder(context.settings.game_executable))));
    choice.prompt =
        (installs.isEmpty() ? context.translate("GameDialog", "In Use:\r%1\r\rInstalls Found: None")
                            : context.translate("GameDialog", "In Use:\r%1\r\rInstalls Found:"))
            .arg(in_use);
    choice.selected = -1;
    for (qsizetype i = 0; i < installs.size(); ++i) {
        choice.items << QDir::toNativeSeparators(installs[i].game_folder);
        if (choice.selected < 0 &&
            same_folder(installs[i].game_folder, native_path(game_folder(context.settings.game_executable))))
            choice.selected = static_cast<int>(i);
    }
    choice.ok_text = context.translate("GameDialog", "Ok");
    choice.cancel_text = context.translate("GameDialog", "Cancel");
    choice.extra_text = context.translate("GameDialog", "Browse...");
    return choice;
}

} // namespace

GameDialog::GameDialog(EditorSession& session, const QList<GameInstall>& installs)
    : ListChoiceDialog(game_choice(session.context(), installs)), session_(session), installs_(installs) {
    connect(this, &ListChoiceDialog::answered, this, &GameDialog::act_on);
}

GameDialog::GameDialog(EditorSession& session)
    : GameDialog(session, find_game_installs(session.context().platform.steam_folders())) {}

void GameDialog::act_on(int answer) {
    // The dialog has hidden itself already, which gave the main window back.
    if (answer >= 0 && answer < installs_.size())
        session_.change_game(installs_.at(answer).hl_path);
    else if (answer == Platform::kChoiceExtra)
        browse_for_game();
}

void GameDialog::browse_for_game() {
    EditorContext& context = session_.context();
    const QString chosen = context.platform.open_file_dialog(context.translate("Startup", "Locate hl.exe"),
                                                             game_executable_filter());
    if (!chosen.isEmpty())
        session_.change_game(chosen);
}
