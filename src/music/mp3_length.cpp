#include "music/mp3_length.h"

#include "platform/file_replace.h"

#include <QFile>

#include <mpg123.h>

#include <memory>

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

} // namespace

std::optional<qint64> mp3_length_ms(const QString& path) {
    // The file is opened by Qt, so any file name the system allows reaches the decoder unchanged.
    // Regular files only: a FIFO would block the decoder's first read for good.
    if (!is_regular_file(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.handle() < 0)
        return std::nullopt;

    int error = MPG123_OK;
    const Handle handle(mpg123_new(nullptr, &error));
    if (!handle)
        return std::nullopt;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    if (mpg123_open_fd(handle.get(), file.handle()) != MPG123_OK)
        return std::nullopt;
    // Reads every frame header: the length is then exact whatever tags the file has or lacks.
    const bool scanned = mpg123_scan(handle.get()) == MPG123_OK;
    const auto samples = static_cast<qint64>(mpg123_length(handle.get()));
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    const bool has_format = mpg123_getformat(handle.get(), &rate, &channels, &encoding) == MPG123_OK;
    mpg123_close(handle.get());
    if (!scanned || !has_format || samples <= 0 || rate <= 0)
        return std::nullopt;
    return (samples * 1000 + rate / 2) / rate;
}
