// SPDX-License-Identifier: GPL-3.0-or-later
#include "song_module/song_module_plugin.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <mpg123.h>

namespace {

// The media layer builds its decoding pipeline on threads of its own once a source is set. A
// seek, play or close sent while that is still under way can deadlock Qt's GStreamer backend
// (seen under load: the decoder thread wiring its output waits on a lock the seek holds), so a
// load returns only once the file is loaded or has failed, as a synchronous open should. Input
// events wait meanwhile; a file that never settles is given up on after a few seconds.
void wait_until_loaded(QMediaPlayer& player) {
    constexpr int kLoadLimitMs = 5000;
    if (player.mediaStatus() != QMediaPlayer::LoadingMedia)
        return;
    QEventLoop loop;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&loop](QMediaPlayer::MediaStatus status) {
                         if (status != QMediaPlayer::LoadingMedia)
                             loop.quit();
                     });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kLoadLimitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

class QtMediaPlayback : public MediaPlayback {
public:
    QtMediaPlayback() {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError)
                failed_ = true;
        });
    }
    ~QtMediaPlayback() override {
        player_.disconnect();
        player_.stop();
    }

    bool load(const QString& absolute_path) override {
        player_.setSource(QUrl::fromLocalFile(absolute_path));
        wait_until_loaded(player_);
        return player_.error() == QMediaPlayer::NoError;
    }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void stop() override { player_.stop(); }
    void set_position(qint64 position_ms) override { player_.setPosition(position_ms); }
    qint64 position_ms() const override { return player_.position(); }
    bool is_playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    bool failed() const override { return failed_; }
    void on_position_changed(std::function<void(qint64)> handler) override {
        QObject::connect(&player_, &QMediaPlayer::positionChanged, std::move(handler));
    }

private:
    // The output is declared first so that it outlives the player that uses it.
    QAudioOutput output_;
    QMediaPlayer player_;
    bool failed_ = false;
};

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

} // namespace

std::unique_ptr<MediaPlayback> SongModulePlugin::create_playback() {
    return std::make_unique<QtMediaPlayback>();
}

std::optional<qint64> SongModulePlugin::mp3_length_ms(const QString& path) {
    // The file is opened by Qt, so any file name the system allows reaches the decoder unchanged.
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
