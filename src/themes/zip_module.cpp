// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/zip_module.h"

#include "platform/program_modules.h"

// Loads paletrix_zip_module through program_modules as the ZipModule interface.
ZipModule* zip_module() {
    return program_modules::load_as<ZipModule>(QString::fromLatin1(kZipModuleName));
}
