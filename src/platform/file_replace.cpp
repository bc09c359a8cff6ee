// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_replace.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Whether a write may replace the file at `path` (or create it). A file marked read-only stays as
// it is, as it would on Windows, even for an administrator (who could otherwise replace it by
// renaming over it). (WriteUser is left out: it reports what the current user may do, which for
// root is anything.)
bool may_replace(const QString& path) {
    const QFileInfo info(path);
    constexpr auto kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isDir() && (!info.exists() || (info.isWritable() && (info.permissions() & kAnyWrite)));
}

} // namespace

bool is_regular_file(const QString& path) {
    // QFileInfo::isFile() is true for regular files only (FIFOs, sockets and devices are not).
    return QFileInfo(path).isFile();
}

bool replace_file(const QString& path, const std::function<bool(QIODevice&)>& fill) {
    if (!may_replace(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile buffers what is written and writes it out inside commit(); when that write comes
    // up short (no space left, a size limit) commit() still renames the short file over the old
    // one and reports success. So the buffer is flushed here and every error is checked first;
    // cancelWriting() makes the commit below drop the temporary file instead of renaming it.
    if (!fill(file) || !file.flush() || file.error() != QFileDevice::NoError)
        file.cancelWriting();
    return file.commit();
}
