// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/zip_entries.h"

#include <zip.h>

QMap<QString, QByteArray> zip_entries(const QByteArray& archive) {
    QMap<QString, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The last-but-one argument 0 tells libzip not to free the buffer, so archive still owns the
    // bytes and must outlive zip.
    zip_source_t* source =
        zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    // When the open fails, libzip has not taken over the source, so it is freed here.
    if (!zip) {
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        // An entry that cannot be opened is left out of the map.
        if (!file)
            continue;
        QByteArray bytes;
        char buffer[65536];
        zip_int64_t got = 0;
        // Reads in 64 KiB chunks until zip_fread returns 0 at the end, or a negative value on
        // error; after an error the entry keeps only the bytes read so far.
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, qsizetype(got));
        zip_fclose(file);
        entries.insert(QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0)), bytes);
    }
    zip_discard(zip);
    return entries;
}
