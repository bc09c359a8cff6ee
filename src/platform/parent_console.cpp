// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parent_console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#include <io.h>

namespace {

// Whether the C stream already writes somewhere: a file, a pipe or a console given at start.
bool stream_has_target(FILE* stream) {
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

} // namespace

void attach_to_parent_console() {
    const bool out_ready = stream_has_target(stdout);
    const bool err_ready = stream_has_target(stderr);
    if (out_ready && err_ready)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from Explorer or a shortcut: nobody to print to
    FILE* reopened = nullptr;
    if (!out_ready)
        freopen_s(&reopened, "CONOUT$", "w", stdout);
    if (!err_ready)
        freopen_s(&reopened, "CONOUT$", "w", stderr);
}

#else

void attach_to_parent_console() {}

#endif
