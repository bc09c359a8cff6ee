// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Converts a game path text into a native path: backslashes become separators, and on a
// case-sensitive file system every component that does not exist under its exact name is
// matched against the existing entries without regard to case (game installs differ in case,
// e.g. "trackerscheme.res"). Components that match nothing are kept as given, so a file that
// is about to be created gets the name it was asked for.
QString native_path(const QString& path_text);
