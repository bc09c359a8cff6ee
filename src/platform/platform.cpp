// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QLocale>

#include "platform/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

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

bool Platform::copy_file(const QString& from, const QString& to) {
    if (!is_regular_file(from))
        return false;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return replace_file(to, [&source](QIODevice& target) {
        char buffer[64 * 1024];
        for (;;) {
            const qint64 got = source.read(buffer, sizeof buffer);
            if (got <= 0)
                return got == 0;
            if (target.write(buffer, got) != got)
                return false;
        }
    });
}

std::optional<QByteArray> Platform::read_bytes(const QString& path, qint64 max_bytes) {
    // Only regular files: a FIFO or a device named like a game file would block the program.
    if (!is_regular_file(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
    return replace_file(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

QString Platform::desktop_locale_name() {
    return QLocale::system().name();
}
