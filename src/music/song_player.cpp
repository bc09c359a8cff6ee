#include "music/song_player.h"

#include "music/mp3_length.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <limits>

namespace {

// The media layer builds its decoding pipeline on threads of its own once a source is set. A
// seek, play or close sent while that is still under way can deadlock Qt's GStreamer backend
// (seen under load: the decoder thread wiring its output waits on a lock the seek holds), so an
// open returns only once the file is loaded or has failed, as a synchronous open should. Input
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

} // namespace

SongPlayer::SongPlayer(QObject* parent) : QObject(parent) {}

SongPlayer::~SongPlayer() {
    close();
}

void SongPlayer::close() {
    if (!player_)
        return;
    player_->disconnect();
    player_->stop();
    delete player_; // releases the file at once
    player_ = nullptr;
    length_ms_ = 0;
    pause_at_.reset();
    sought_to_ = -1;
    failed_ = false;
}

SongPlayer::Result SongPlayer::open(const QString& path) {
    close();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return Result::NoFile;
    const std::optional<qint64> length = mp3_length_ms(path);
    if (!length)
        return Result::NotMp3;

    // The player becomes the open song only once it has loaded: until then the song is not open.
    auto* player = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            failed_ = true;
    });
    connect(player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (pause_at_ && position >= *pause_at_) {
            pause_at_.reset();
            player_->pause();
        }
    });
    // A URL, not a command line: no character of the path can change what is opened.
    player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    wait_until_loaded(*player);
    player_ = player;
    length_ms_ = *length;
    if (player->error() != QMediaPlayer::NoError) {
        close();
        return Result::CannotPlay;
    }
    return Result::Done;
}

SongPlayer::Result SongPlayer::seek(qint64 position_ms) {
    if (failed_)
        return Result::CannotPlay;
    if (position_ms < 0 || position_ms > length_ms_)
        return Result::OutOfRange;
    player_->setPosition(position_ms);
    sought_to_ = position_ms;
    since_seek_.start();
    return Result::Done;
}

SongPlayer::Result SongPlayer::play(qint32 from_ms, std::optional<qint32> to_ms) {
    if (!player_)
        return Result::NotOpen;
    const qint64 to = to_ms ? *to_ms : length_ms_;
    if (to < 0 || to > length_ms_ || from_ms > to)
        return Result::OutOfRange;
    const Result sought = seek(from_ms);
    if (sought != Result::Done)
        return sought;
    if (to < length_ms_)
        pause_at_ = to;
    else
        pause_at_.reset();
    player_->play();
    return failed_ ? Result::CannotPlay : Result::Done;
}

SongPlayer::Result SongPlayer::seek_and_play(qint32 position_ms) {
    if (!player_)
        return Result::NotOpen;
    const Result sought = seek(position_ms);
    if (sought == Result::Done) {
        pause_at_.reset();
        player_->play();
    }
    return sought;
}

SongPlayer::Result SongPlayer::pause() {
    if (!player_)
        return Result::NotOpen;
    if (failed_)
        return Result::CannotPlay;
    pause_at_.reset();
    const bool was_playing = player_->playbackState() == QMediaPlayer::PlayingState;
    player_->pause();
    // A seek made just before (Stop is "back to the start, then stop") can be dropped by the
    // media layer while it is still changing state; the position then still reads from before the
    // seek. Such a seek is made again on the paused player, where it cannot be lost.
    constexpr qint64 kRecentSeekMs = 1000;
    constexpr qint64 kPositionSlackMs = 250;
    if (sought_to_ >= 0 && since_seek_.elapsed() < kRecentSeekMs) {
        const qint64 ran = was_playing ? since_seek_.elapsed() : 0;
        const qint64 position = player_->position();
        if (position < sought_to_ || position > sought_to_ + ran + kPositionSlackMs)
            player_->setPosition(sought_to_);
    }
    sought_to_ = -1;
    return Result::Done;
}

std::optional<qint32> SongPlayer::position_ms() const {
    if (!player_ || failed_)
        return std::nullopt;
    return static_cast<qint32>(qBound<qint64>(0, player_->position(), length_ms_));
}

std::optional<qint32> SongPlayer::length_ms() const {
    if (!player_)
        return std::nullopt;
    return static_cast<qint32>(qMin<qint64>(length_ms_, std::numeric_limits<qint32>::max()));
}

bool SongPlayer::is_playing() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

QString seconds_to_time(qint32 seconds) {
    const qint32 s = qMax(seconds, 0);
    const qint32 hours = s / 3600;
    const qint32 minutes = (s - hours * 3600) / 60;
    const qint32 rest = s - hours * 3600 - minutes * 60;
    if (hours >= 100)
        return {};
    const auto part = [](qint32 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return part(hours) + u':' + part(minutes) + u':' + part(rest);
}
