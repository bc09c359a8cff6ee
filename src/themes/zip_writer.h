// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One file of an archive to write: its path inside the archive ("resource/TrackerScheme.res")
// and its contents.
struct ZipEntry {
    QString name;
    QByteArray bytes;
};

// A zip archive holding `entries` in their order, built in memory (deflated, dated as the files
// were made); nothing when the archive could not be built.
std::optional<QByteArray> zip_archive(const QList<ZipEntry>& entries);
