#include "themes/zip_writer.h"

#include <zip.h>

#include <memory>

namespace {

struct SourceReleaser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Everything the finished archive source holds.
std::optional<QByteArray> source_bytes(zip_source_t* source) {
    if (zip_source_open(source) != 0)
        return std::nullopt;
    QByteArray bytes;
    char buffer[64 * 1024];
    zip_int64_t got = 0;
    while ((got = zip_source_read(source, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, qsizetype(got));
    zip_source_close(source);
    if (got < 0)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> zip_archive(const QList<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into a buffer source kept alive past zip_close, then read back.
    const std::unique_ptr<zip_source_t, SourceReleaser> target(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_source_keep(target.get());
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        return std::nullopt;
    }
    for (const ZipEntry& entry : entries) {
        // libzip copies nothing: the data must outlive zip_close, which QList's items do.
        zip_source_t* data =
            zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        if (!data || zip_file_add(archive, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            zip_discard(archive);
            return std::nullopt;
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    return source_bytes(target.get());
}
