// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class MediaPlayback;

// One mp3 song to listen to: a file is opened, then played, sought, stopped and closed, and its
// position and length are read in milliseconds. Playback runs in Qt's media layer (QMediaPlayer
// with the system's default audio output, in the song module loaded by the first open); every
// call returns at once and none waits for the sound.
//
// The length comes from the file's frames (mp3_length_ms), so it is exact as soon as the song is
// open; the position comes from the player.
class SongPlayer : public QObject {
    Q_OBJECT
public:
    enum class Result {
        Done,
        NotOpen,    // no song is open
        NoFile,     // the file cannot be found or read
        NotMp3,     // the file is no mp3 file, or a damaged one
        CannotPlay, // the media layer failed on the song, or the song module cannot be loaded
        OutOfRange, // a position outside the song
    };

    explicit SongPlayer(QObject* parent = nullptr);
    ~SongPlayer() override;

    // Opens the mp3 file `path` in place of the song open before, which is closed first.
    Result open(const QString& path);
    // Closes the song, letting go of its file; nothing happens when none is open.
    void close();
    // Plays from `from_ms` to `to_ms` (no end: to the end of the song, length_ms). Playback
    // pauses at the end position, keeping it. Positions outside 0..length are refused.
    Result play(qint32 from_ms = 0, std::optional<qint32> to_ms = std::nullopt);
    // Seeks to `position_ms` and plays on from there; the result is that of the seek.
    Result seek_and_play(qint32 position_ms);
    // Stops playback where it is; the position is kept.
    Result pause();

    // Where playback stands; nothing when no song is open or the media layer failed on it.
    std::optional<qint32> position_ms() const;
    // The song's length; nothing when no song is open.
    std::optional<qint32> length_ms() const;

    bool is_open() const { return playback_ != nullptr; }
    bool is_playing() const;

private:
    Result seek(qint64 position_ms);

    std::unique_ptr<MediaPlayback> playback_; // the open song in the media layer; null when none is open
    qint64 length_ms_ = 0;
    std::optional<qint64> pause_at_; // end position of a play that stops before the song's end
    qint64 sought_to_ = -1;          // the last seek's position, while it is recent
    QElapsedTimer since_seek_;
};

// "hh:mm:ss" for a number of seconds, each part at least two digits. Empty when the hours need
// three digits or more (100 hours and above); below zero counts as zero.
QString seconds_to_time(qint32 seconds);
