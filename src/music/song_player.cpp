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

QString not_open_text(const QString& alias) {
    return QStringLiteral("The alias \"%1\" is not open.").arg(alias);
}

QString out_of_range_text() {
    return QStringLiteral("The specified position is out of range for this file.");
}

QString key_of(const QString& alias) {
    return alias.toLower();
}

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
    close_all();
}

SongPlayer::Media* SongPlayer::find(const QString& alias) {
    const auto it = open_.find(key_of(alias));
    return it == open_.end() ? nullptr : it->second.get();
}

const SongPlayer::Media* SongPlayer::find(const QString& alias) const {
    const auto it = open_.find(key_of(alias));
    return it == open_.end() ? nullptr : it->second.get();
}

void SongPlayer::release(Media& media) {
    if (!media.player)
        return;
    media.player->disconnect();
    media.player->stop();
    delete media.player; // releases the file at once
    media.player = nullptr;
}

QString SongPlayer::open(const QString& alias, const QString& path) {
    if (alias.trimmed().isEmpty())
        return QStringLiteral("An alias is required.");
    if (find(alias))
        return QStringLiteral("The alias \"%1\" is already in use.").arg(alias);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("Cannot find or read the file \"%1\".").arg(path);
    const std::optional<qint64> length = mp3_length_ms(path);
    if (!length)
        return QStringLiteral("The file \"%1\" is not an mp3 file or is damaged.").arg(path);

    auto media = std::make_unique<Media>();
    media->length_ms = *length;
    media->player = new QMediaPlayer(this);
    auto* output = new QAudioOutput(media->player);
    media->player->setAudioOutput(output);

    Media* entry = media.get();
    connect(media->player, &QMediaPlayer::errorOccurred, this,
            [entry](QMediaPlayer::Error error, const QString& text) {
                if (error != QMediaPlayer::NoError)
                    entry->error = text.isEmpty() ? QStringLiteral("The file cannot be played.") : text;
            });
    connect(media->player, &QMediaPlayer::positionChanged, this, [entry](qint64 position) {
        if (entry->pause_at && position >= *entry->pause_at) {
            entry->pause_at.reset();
            entry->player->pause();
        }
    });
    // A URL, not a command line: no character of the path can change what is opened.
    media->player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    wait_until_loaded(*media->player);
    if (media->player->error() != QMediaPlayer::NoError) {
        const QString text = media->player->errorString();
        release(*media);
        return text.isEmpty() ? QStringLiteral("The file cannot be played.") : text;
    }
    open_.emplace(key_of(alias), std::move(media));
    return success();
}

QString SongPlayer::close(const QString& alias) {
    const auto it = open_.find(key_of(alias));
    if (it == open_.end())
        return not_open_text(alias);
    release(*it->second);
    open_.erase(it);
    return success();
}

QString SongPlayer::close_all() {
    for (auto& [key, media] : open_)
        release(*media);
    open_.clear();
    return success();
}

QString SongPlayer::seek(Media& media, qint64 position_ms) {
    if (!media.error.isEmpty())
        return media.error;
    if (position_ms < 0 || position_ms > media.length_ms)
        return out_of_range_text();
    media.player->setPosition(position_ms);
    media.sought_to = position_ms;
    media.since_seek.start();
    return success();
}

QString SongPlayer::play(const QString& alias, qint32 from_ms, std::optional<qint32> to_ms) {
    Media* media = find(alias);
    if (!media)
        return not_open_text(alias);
    const qint64 to = to_ms ? *to_ms : media->length_ms;
    if (to < 0 || to > media->length_ms || from_ms > to)
        return out_of_range_text();
    const QString sought = seek(*media, from_ms);
    if (sought != success())
        return sought;
    if (to < media->length_ms)
        media->pause_at = to;
    else
        media->pause_at.reset();
    media->player->play();
    return media->error.isEmpty() ? success() : media->error;
}

QString SongPlayer::seek_and_play(const QString& alias, qint32 position_ms) {
    Media* media = find(alias);
    if (!media)
        return not_open_text(alias);
    const QString sought = seek(*media, position_ms);
    if (sought == success()) {
        media->pause_at.reset();
        media->player->play();
    }
    return sought;
}

QString SongPlayer::pause(const QString& alias) {
    Media* media = find(alias);
    if (!media)
        return not_open_text(alias);
    if (!media->error.isEmpty())
        return media->error;
    media->pause_at.reset();
    const bool was_playing = media->player->playbackState() == QMediaPlayer::PlayingState;
    media->player->pause();
    // A seek made just before (Stop is "back to the start, then stop") can be dropped by the
    // media layer while it is still changing state; the position then still reads from before the
    // seek. Such a seek is made again on the paused player, where it cannot be lost.
    constexpr qint64 kRecentSeekMs = 1000;
    constexpr qint64 kPositionSlackMs = 250;
    if (media->sought_to >= 0 && media->since_seek.elapsed() < kRecentSeekMs) {
        const qint64 ran = was_playing ? media->since_seek.elapsed() : 0;
        const qint64 position = media->player->position();
        if (position < media->sought_to || position > media->sought_to + ran + kPositionSlackMs)
            media->player->setPosition(media->sought_to);
    }
    media->sought_to = -1;
    return success();
}

qint32 SongPlayer::position_ms(const QString& alias) const {
    const Media* media = find(alias);
    if (!media || !media->error.isEmpty())
        return -1;
    return static_cast<qint32>(qBound<qint64>(0, media->player->position(), media->length_ms));
}

qint32 SongPlayer::length_ms(const QString& alias) const {
    const Media* media = find(alias);
    if (!media)
        return -1;
    return static_cast<qint32>(qMin<qint64>(media->length_ms, std::numeric_limits<qint32>::max()));
}

bool SongPlayer::is_open(const QString& alias) const {
    return find(alias) != nullptr;
}

bool SongPlayer::is_playing(const QString& alias) const {
    const Media* media = find(alias);
    return media && media->player->playbackState() == QMediaPlayer::PlayingState;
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
