// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_module/zip_module_plugin.h"

#include <zip.h>

namespace {

// These deleters serve unique_ptr. An archive opened read-only is discarded rather than closed, so
// nothing is ever written back.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceReleaser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Failing to read the attributes counts as not a link.
bool is_symbolic_link(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // These are the Unix file-type bits of a mode, which a zip stores in the upper 16 bits of the
    // external attributes; only entries made on Unix are checked this way.
    constexpr zip_uint32_t kTypeMask = 0170000;
    constexpr zip_uint32_t kSymbolicLink = 0120000;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & kTypeMask) == kSymbolicLink;
}

class LibzipReader : public ZipArchiveReader {
public:
    // Takes ownership of the archive, which is discarded along with the reader. The archive in
    // turn owns its buffer source, which still points into the caller's bytes.
    explicit LibzipReader(zip_t* archive) : archive_(archive) {}

    // zip_get_num_entries returns -1 for an archive it cannot count, and the caller treats that as
    // damage.
    qint64 entry_count() const override { return zip_get_num_entries(archive_.get(), 0); }

    std::optional<QString> file_entry_name(qint64 index) override {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // ZIP_FL_ENC_RAW returns the stored name bytes without any code-page translation, and they
        // are then decoded as UTF-8.
        if (zip_stat_index(archive_.get(), zip_uint64_t(index), ZIP_FL_ENC_RAW, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME))
            return std::nullopt;
        // Encryption is refused only when libzip reports a method for the entry.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return std::nullopt;
        if (is_symbolic_link(archive_.get(), zip_uint64_t(index)))
            return std::nullopt;
        return QString::fromUtf8(stat.name);
    }

    EntryRead read_entry(qint64 index, qint64 limit, qint64& total_left, QByteArray& out) override {
        const std::unique_ptr<zip_file_t, EntryCloser> file(
            zip_fopen_index(archive_.get(), zip_uint64_t(index), 0));
        if (!file)
            return EntryRead::Damaged;
        // Reads in 64 KiB chunks and checks each one before appending it, so `out` never goes over
        // `limit` and the total never goes over total_left.
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t got = zip_fread(file.get(), buffer, sizeof buffer);
            if (got < 0)
                return EntryRead::Damaged;
            if (got == 0)
                return EntryRead::Read;
            // The per-file limit is checked before the theme total, so a chunk that breaks both
            // reports TooLarge. total_left is lowered only for chunks that are kept.
            if (out.size() + got > limit)
                return EntryRead::TooLarge;
            if (got > total_left)
                return EntryRead::TooMuchInAll;
            total_left -= got;
            out.append(buffer, qsizetype(got));
        }
    }

private:
    std::unique_ptr<zip_t, ArchiveCloser> archive_;
};

// Everything the finished archive source holds.
std::optional<QByteArray> source_bytes(zip_source_t* source) {
    // Reads the finished source from start to end in 64 KiB chunks, and a negative read drops
    // everything gathered.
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

std::unique_ptr<ZipArchiveReader> ZipModulePlugin::open_archive(QByteArrayView bytes, OpenProblem& problem) {
    problem = OpenProblem::None;
    if (bytes.isEmpty()) { // libzip would read no bytes as an archive without entries
        problem = OpenProblem::NotAnArchive;
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // With flag 0, libzip never frees the bytes; the source only points into them, so they must
    // outlive the reader.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        problem = OpenProblem::Damaged;
        return nullptr;
    }
    // ZIP_CHECKCONS makes libzip check consistency on open, so a damaged directory is refused here
    // instead of during reads.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    const int error_code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!archive) {
        // When opening fails, the source is still the caller's to free; once opening succeeds, the
        // archive owns it.
        zip_source_free(source);
        // Only ZIP_ER_NOZIP counts as NotAnArchive, and every other error counts as damage.
        problem = error_code == ZIP_ER_NOZIP ? OpenProblem::NotAnArchive : OpenProblem::Damaged;
        return nullptr;
    }
    return std::make_unique<LibzipReader>(archive);
}

std::optional<QByteArray> ZipModulePlugin::write_archive(const QList<ZipEntry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into a buffer source kept alive past zip_close, then read back.
    const std::unique_ptr<zip_source_t, SourceReleaser> target(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    // The added reference keeps the source alive after zip_close frees the archive, and the
    // unique_ptr then drops that last reference.
    zip_source_keep(target.get());
    // ZIP_TRUNCATE makes the empty buffer start as a new archive.
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive)
        return std::nullopt;
    for (const ZipEntry& entry : entries) {
        // libzip copies nothing: the data must outlive zip_close, which QList's items do.
        zip_source_t* data =
            zip_source_buffer(archive, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        // Names are written as UTF-8 and flagged as such. On any failure the archive is discarded
        // and no partial bytes come back.
        if (!data || zip_file_add(archive, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            zip_discard(archive);
            return std::nullopt;
        }
    }
    // zip_close does the deflating and writing into `target`, reading each entry's bytes from the
    // list while it runs.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    return source_bytes(target.get());
}
