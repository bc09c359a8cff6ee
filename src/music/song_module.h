// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the song module does with Qt Multimedia and libmpg123. The module
// (paletrix_song_module, loaded through program_modules when the first song is opened or measured)
// keeps those libraries out of every start that never plays a song.

// One song in the media layer (QMediaPlayer with the system's default audio output).
class MediaPlayback {
public:
    virtual ~MediaPlayback() = default;
    // Sets the file to play and returns once the media layer has loaded it or failed on it
    // (false). `absolute_path` is made a file URL, never a command line.
    virtual bool load(const QString& absolute_path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void set_position(qint64 position_ms) = 0;
    virtual qint64 position_ms() const = 0;
    virtual bool is_playing() const = 0;
    // The media layer has reported an error on the song.
    virtual bool failed() const = 0;
    // `handler` runs with the new position whenever the media layer reports one.
    virtual void on_position_changed(std::function<void(qint64)> handler) = 0;
};

class SongModule {
public:
    virtual ~SongModule() = default;
    virtual std::unique_ptr<MediaPlayback> create_playback() = 0;
    // The playing time of the regular file `path` from its frames (see mp3_length_ms()).
    virtual std::optional<qint64> mp3_length_ms(const QString& path) = 0;
};

#define PALETRIX_SONG_MODULE_IID "io.github.paletrix.Paletrix.SongModule/1"
Q_DECLARE_INTERFACE(SongModule, PALETRIX_SONG_MODULE_IID)

// The loaded song module, or null when it cannot be loaded (program_modules::last_error says why).
SongModule* song_module();
