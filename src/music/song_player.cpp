// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/song_player.h"

#include "music/mp3_length.h"

#include "music/mp3_length.h"
#include "music/song_module.h"

#include <QFileInfo>

#include <limits>

SongPlayer::SongPlayer(QObject* parent) : QObject(parent) {}

SongPlayer::~SongPlayer() {
    close();
}

// Stops the playback before destroying it, then resets the length, the pending end position and
// the recent-seek marker, so nothing from this song carries over into the next one.
void SongPlayer::close() {
    if (!playback_)
        return;
    playback_->stop();
    playback_.reset(); // releases the file at once
    length_ms_ = 0;
    pause_at_.reset();
    sought_to_ = -1;
}

// The checks run in order (the file, then the module, then the frame length), and each failure has
// its own Result, so a missing file is reported even when the module cannot load.
SongPlayer::Result SongPlayer::open(const QString& path) {
    close();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return Result::NoFile;
    SongModule* module = song_module();
    if (!module)
        return Result::CannotPlay;
    const std::optional<qint64> length = mp3_length_ms(path);
    if (!length)
        return Result::NotMp3;

    // The player becomes the open song only once it has loaded: until then the song is not open.
    std::unique_ptr<MediaPlayback> playback = module->create_playback();
    // The first reported position at or past pause_at_ pauses playback and clears pause_at_, so
    // later positions do nothing. While load runs, pause_at_ is empty because close() cleared it,
    // so the handler never reaches the still-null playback_.
    playback->on_position_changed([this](qint64 position) {
        if (pause_at_ && position >= *pause_at_) {
            pause_at_.reset();
            playback_->pause();
        }
    });
    const bool loaded = playback->load(info.absoluteFilePath());
    // The playback is stored even when load failed, so that close() below stops and releases it
    // the same way as any open song.
    playback_ = std::move(playback);
    length_ms_ = *length;
    if (!loaded) {
        close();
        return Result::CannotPlay;
    }
    return Result::Done;
}

// Both callers check that playback_ is non-null first. Example: with a length of 180000, positions
// 0 to 180000 pass and 180001 gives OutOfRange. The position and the time are recorded for
// pause().
SongPlayer::Result SongPlayer::seek(qint64 position_ms) {
    if (playback_->failed())
        return Result::CannotPlay;
    if (position_ms < 0 || position_ms > length_ms_)
        return Result::OutOfRange;
    playback_->set_position(position_ms);
    sought_to_ = position_ms;
    since_seek_.start();
    return Result::Done;
}

SongPlayer::Result SongPlayer::play(qint32 from_ms, std::optional<qint32> to_ms) {
    if (!playback_)
        return Result::NotOpen;
    // Example: with a length of 180000, play(30000, 60000) sets pause_at_ to 60000. play(30000)
    // takes 180000 as the end, so no pause point is set. A negative from_ms is refused by seek().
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
    playback_->play();
    return playback_->failed() ? Result::CannotPlay : Result::Done;
}

SongPlayer::Result SongPlayer::seek_and_play(qint32 position_ms) {
    if (!playback_)
        return Result::NotOpen;
    const Result sought = seek(position_ms);
    // On a failed seek nothing plays, and any earlier pause_at_ is left as it was.
    if (sought == Result::Done) {
        pause_at_.reset();
        playback_->play();
    }
    return sought;
}

SongPlayer::Result SongPlayer::pause() {
    if (!playback_)
        return Result::NotOpen;
    if (playback_->failed())
        return Result::CannotPlay;
    pause_at_.reset();
    const bool was_playing = playback_->is_playing();
    playback_->pause();
    // A seek made just before (Stop is "back to the start, then stop") can be dropped by the
    // media layer while it is still changing state; the position then still reads from before the
    // seek. Such a seek is made again on the paused player, where it cannot be lost.
    constexpr qint64 kRecentSeekMs = 1000;
    constexpr qint64 kPositionSlackMs = 250;
    // Example: a seek to 0 while playing, then a pause 400 ms later, accepts positions from 0 to 0
    // + 400 + 250 = 650. A position of 90000 left from before the seek fails this check, so the
    // seek to 0 is made again.
    if (sought_to_ >= 0 && since_seek_.elapsed() < kRecentSeekMs) {
        const qint64 ran = was_playing ? since_seek_.elapsed() : 0;
        const qint64 position = playback_->position_ms();
        if (position < sought_to_ || position > sought_to_ + ran + kPositionSlackMs)
            playback_->set_position(sought_to_);
    }
    // Cleared in every case, so a later pause never repeats an old seek.
    sought_to_ = -1;
    return Result::Done;
}

std::optional<qint32> SongPlayer::position_ms() const {
    if (!playback_ || playback_->failed())
        return std::nullopt;
    // The player's position is clamped to 0..length_ms_ before it is narrowed, so a report beyond
    // the end reads as the length.
    return static_cast<qint32>(qBound<qint64>(0, playback_->position_ms(), length_ms_));
}

std::optional<qint32> SongPlayer::length_ms() const {
    if (!playback_)
        return std::nullopt;
    // A length past the qint32 range is reported as its maximum, 2147483647 ms.
    return static_cast<qint32>(qMin<qint64>(length_ms_, std::numeric_limits<qint32>::max()));
}

bool SongPlayer::is_playing() const {
    return playback_ && playback_->is_playing();
}

// Example: 3725 gives hours 1, minutes (3725 - 3600) / 60 = 2 and rest 5, so "01:02:05". 360000 is
// 100 hours and gives an empty string.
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
