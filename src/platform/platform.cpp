#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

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

QTimer* Platform::create_timer(QObject* parent, int interval_ms) {
    auto* timer = new QTimer(parent);
    timer->setInterval(interval_ms);
    return timer;
}

bool Platform::file_exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool Platform::folder_exists(const QString& path) {
    return QFileInfo(path).isDir();
}

bool Platform::create_folder(const QString& path) {
    return QDir().mkpath(path);
}

bool Platform::delete_file(const QString& path) {
    if (!QFileInfo::exists(path))
        return true;
    return QFile::remove(path);
}

bool Platform::copy_file(const QString& from, const QString& to) {
    if (!may_replace(to))
        return false;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = source.read(buffer, sizeof buffer);
        if (got < 0) {
            target.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        if (target.write(buffer, got) != got) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

std::optional<QByteArray> Platform::read_bytes(const QString& path, qint64 max_bytes) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (file.size() > max_bytes)
        return std::nullopt;
    // Read in pieces: QIODevice::read(n) allocates all n bytes up front, which for the generous
    // limits of picture files would mean hundreds of megabytes for every small file read.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min(file.size(), max_bytes)));
    char buffer[64 * 1024];
    while (bytes.size() <= max_bytes) {
        const qint64 got = file.read(buffer, std::min<qint64>(sizeof buffer, max_bytes + 1 - bytes.size()));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
    }
    if (bytes.size() > max_bytes)
        return std::nullopt;
    return bytes;
}

bool Platform::write_bytes(const QString& path, const QByteArray& bytes) {
    if (!may_replace(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
