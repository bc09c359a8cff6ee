// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/zip_writer.h"

#include "themes/zip_module.h"

std::optional<QByteArray> zip_archive(const QList<ZipEntry>& entries) {
    ZipModule* module = zip_module();
    // Without a loaded zip module there is nothing to write with, so no archive is built.
    if (!module)
        return std::nullopt;
    return module->write_archive(entries);
}
