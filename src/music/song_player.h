#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

class QMediaPlayer;

// Sound files played under names (aliases): a file is opened under an alias, then played,
// sought, stopped and closed by that name, and its position and length are read in
// milliseconds. Playback runs in Qt's media layer (QMediaPlayer with the system's default
// audio output); every call returns at once and none waits for the sound.
//
// The commands answer "Success" or the text of what went wrong; the status queries answer -1
// when they fail (e.g. the alias is not open). Aliases are matched without regard to case.
// Lengths come from the file's frames (mp3_length_ms), so they are exact as soon as the file is
// open; positions come from the player.
class SongPlayer : public QObject {
    Q_OBJECT
public:
    explicit SongPlayer(QObject* parent = nullptr);
    ~SongPlayer() override;

    static QString success() { return QStringLiteral("Success"); }

    // Opens the mp3 file `path` under `alias`. The alias must not be in use.
    QString open(const QString& alias, const QString& path);
    QString close(const QString& alias);
    // Closes every open alias; always "Success".
    QString close_all();
    // Plays from `from_ms` to `to_ms` (no end: to the end of the file, length_ms). Playback
    // pauses at the end position, keeping it. Positions outside 0..length are refused.
    QString play(const QString& alias, qint32 from_ms = 0, std::optional<qint32> to_ms = std::nullopt);
    // Seeks to `position_ms` and plays on from there; the answer is that of the seek.
    QString seek_and_play(const QString& alias, qint32 position_ms);
    // Stops playback where it is; the position is kept.
    QString pause(const QString& alias);

    qint32 position_ms(const QString& alias) const;
    qint32 length_ms(const QString& alias) const;

    bool is_open(const QString& alias) const;
    bool is_playing(const QString& alias) const;

private:
    struct Media {
        QMediaPlayer* player = nullptr; // owned; deleted by close
        qint64 length_ms = 0;
        std::optional<qint64> pause_at; // end position of a play that stops before the file's end
        qint64 sought_to = -1;          // the last seek's position, while it is recent
        QElapsedTimer since_seek;
        QString error; // the player's last error, reported by later commands
    };

    Media* find(const QString& alias);
    const Media* find(const QString& alias) const;
    QString seek(Media& media, qint64 position_ms);
    static void release(Media& media);

    std::map<QString, std::unique_ptr<Media>> open_; // by alias in lower case
};

// "hh:mm:ss" for a number of seconds, each part at least two digits. Empty when the hours need
// three digits or more (100 hours and above); below zero counts as zero.
QString seconds_to_time(qint32 seconds);
