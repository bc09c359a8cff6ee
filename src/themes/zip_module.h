// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "themes/zip_writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// What the zip module does with libzip. The module (paletrix_zip_module, loaded through
// program_modules when the first theme archive is read or written) keeps libzip and the
// libraries it brings (OpenSSL's libcrypto, bzip2) out of every start that never touches a theme.

// A zip archive in memory, read entry by entry. It reads the caller's bytes in place: they must
// outlive the reader.
class ZipArchiveReader {
public:
    enum class EntryRead {
        Read,        // the whole entry is in `out`
        Damaged,     // the entry cannot be inflated
        TooLarge,    // it inflates to more than its limit
        TooMuchInAll // it inflates to more than what is left of the theme's total
    };

    virtual ~ZipArchiveReader() = default;
    // The number of entries; below zero when the directory is damaged.
    virtual qint64 entry_count() const = 0;
    // The entry's name, taken as raw bytes (a NUL in a name comes out as a blank), when it is a
    // file that is neither a symbolic link nor encrypted.
    virtual std::optional<QString> file_entry_name(qint64 index) = 0;
    // Inflates the entry into `out`, counting what actually comes out against `limit` and
    // `total_left` (which shrinks by what is read).
    virtual EntryRead read_entry(qint64 index, qint64 limit, qint64& total_left, QByteArray& out) = 0;
};

class ZipModule {
public:
    enum class OpenProblem { None, NotAnArchive, Damaged };

    virtual ~ZipModule() = default;
    // Null with `problem` set when `bytes` are no zip archive or a damaged one.
    virtual std::unique_ptr<ZipArchiveReader> open_archive(QByteArrayView bytes, OpenProblem& problem) = 0;
    // The archive of `entries` in order, each deflated; nothing on failure.
    virtual std::optional<QByteArray> write_archive(const QList<ZipEntry>& entries) = 0;
};

#define PALETRIX_ZIP_MODULE_IID "io.github.paletrix.Paletrix.ZipModule/1"
Q_DECLARE_INTERFACE(ZipModule, PALETRIX_ZIP_MODULE_IID)

// The module's file name without suffix.
inline constexpr char kZipModuleName[] = "paletrix_zip_module";

// The loaded zip module, or null when it cannot be loaded (program_modules::last_error says why).
ZipModule* zip_module();
