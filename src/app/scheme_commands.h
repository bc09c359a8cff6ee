// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/command_line.h"

#include <QString>

class Platform;

// How an export or render went: the exit code, and the lines for standard error (warnings, then
// the error when it failed), each ended by a line break; empty when all went well.
struct CommandOutcome {
    int exit_code = kExitSuccess;
    QString messages;
};

// Runs "paletrix export" or "paletrix render" as `command_line` says. The scheme is read and
// parsed by the editor's own session code, drawn by the editor's own preview pane (never shown),
// and the result written atomically to the output file. Files, fonts, config.dat and the date come
// from `system`; no dialog opens and nothing but the output file is written. Needs a QApplication.
CommandOutcome run_scheme_command(const CommandLine& command_line, Platform& system);
