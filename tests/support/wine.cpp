// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/wine.h"

#ifdef _WIN32
#include <windows.h>

bool running_under_wine() {
    // Wine's ntdll exports its version; Windows' does not.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

#else

bool running_under_wine() {
    return false;
}

#endif
