// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On Windows the program is a window program: started from a command prompt it has no console
// of its own, so what it prints (--help, --version, export, render, errors) would be lost. This
// attaches standard output and error to the console of the program that started it, where they
// are not already redirected to a file or a pipe. Elsewhere it does nothing.
void attach_to_parent_console();
