// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Whether `path` names a regular file (directly or through symbolic links). A FIFO, socket or
// device is not one: opening or reading it can block forever or never end, so the program reads
// regular files only.
bool is_regular_file(const QString& path);

// The one way the program writes a file. `fill` writes the new contents into the device it is
// given and returns false when it could not produce them all. The contents go to a temporary file
// beside `path`, which replaces the old file only when every byte was written: a full disk, a
// file-size limit or an I/O error leaves the old file exactly as it was and no temporary file
// behind. A file marked read-only is never replaced, and a folder never is. Returns whether the
// new file is in place.
bool replace_file(const QString& path, const std::function<bool(QIODevice&)>& fill);
