// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/list_choice_dialog.h"
#include "scheme/steam_libraries.h"

#include <QList>

class SchemeSession;

// The game dialog (opened by "Game..."): shows the install being edited and the Steam installs
// found on this computer. Ok on another install, or "Browse..." and a choice in the open-file
// dialog, makes the session switch to that game (SchemeSession::change_game: unsaved changes
// are offered for saving first, then the new game is loaded as at start). The dialog is closed
// before the switch, so the main window is enabled again for the background loader.
class GameDialog : public ListChoiceDialog {
    Q_OBJECT
public:
    // A parentless dialog (see open_dialog) listing `installs`.
    GameDialog(SchemeSession& session, const QList<GameInstall>& installs);
    // The same with the installs found now.
    explicit GameDialog(SchemeSession& session);

    const QList<GameInstall>& installs() const { return installs_; }

private:
    void act_on(int answer);

    SchemeSession& session_;
    QList<GameInstall> installs_;
};
