// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SchemeSession;

// Imports the shared theme at `path` (a zip archive, a folder or either scheme file) into the
// working scheme as one undo step, with every message the player sees: what is wrong with a theme
// that cannot be used, and, when the theme holds a panel icon, whether to use it as well (written
// into the game at once, as the panel-icon dialog does). Nothing else is written to the game.
// True when the scheme changed.
bool import_theme(SchemeSession& session, const QString& path);
