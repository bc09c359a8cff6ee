// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether `executable_folder` holds an installed copy of the program rather than a portable
// one. On Linux: the bin folder of a prefix (such as /usr or /usr/local) whose
// share/applications holds the program's desktop entry. On Windows: the folder the installer
// filled, known by the uninstaller it leaves beside the program. An installed program never
// keeps its files beside itself, whoever runs it (an administrator could write there).
bool is_installed_program_folder(const QString& executable_folder);

// The uninstaller's file name in a Windows install folder.
inline constexpr char kWindowsUninstallerName[] = "Uninstall.exe";
