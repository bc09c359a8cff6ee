// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/mp3_length.h"
#include "music/song_player.h"
#include "support/tone_mp3.h"
#include "support/wine.h"

#include "support/event_wait.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sample rate of most tone files here, so a length in seconds becomes samples as seconds times
// this: 3.5 s is 154350 samples.
constexpr int kRate = 44100;
using Result = SongPlayer::Result;

// An empty path means the tone could not be made and `error` says why; EXPECT rather than ASSERT
// lets the caller go on, so its following open() then fails as well.
QString song(qint64 samples) {
    QString error;
    const QString path = shared_tone_mp3(samples, kRate, &error);
    EXPECT_FALSE(path.isEmpty()) << error.toStdString();
    return path;
}

// The player knows where the song is, and it is before `ms`.
bool position_before(const SongPlayer& player, qint32 ms) {
    // An unknown position (nullopt) counts as false, not as before `ms`.
    const std::optional<qint32> at = player.position_ms();
    return at && *at < ms;
}

// Hours, minutes and seconds each take two digits, so 359999 s (99:59:59) is the largest that can
// be shown, 360000 s and above give an empty string, and a negative count is shown as zero.
TEST(SecondsToTime, WritesHoursMinutesAndSecondsWithTwoDigitsEach) {
    const struct {
        qint32 seconds;
        const char* expected;
    } cases[] =
        {
            {0, "00:00:00"},      {59, "00:00:59"},   {61, "00:01:01"},
            {3599, "00:59:59"},   {3600, "01:00:00"}, {86399, "23:59:59"},
            {359999, "99:59:59"}, {360000, ""},       {2147483647, ""}, // 100 hours and more cannot be shown
            {-1, "00:00:00"},
        };
    // Streaming `c.seconds` names the failing case in the message.
    for (const auto& c : cases)
        EXPECT_EQ(seconds_to_time(c.seconds), QString::fromLatin1(c.expected)) << c.seconds;
}

// lame pads the sound with its encoder delay and a last partial frame and notes both in the file's
// LAME tag; the length must be that of the samples that were encoded, to the millisecond.
TEST(SongLength, IsTheEncodedLengthToTheMillisecond) {
    // Cases cover MPEG 1 at 44100 Hz, MPEG 2 at 22050 Hz and MPEG 2.5 at 8000 Hz, since the frame
    // sizes and hence the padding differ.
    const struct {
        qint64 samples;
        int rate;
        qint64 expected_ms;
    } cases[] = {
        {qint64(3.5 * kRate), kRate, 3500},
        {qint64(61.5 * kRate), kRate, 61500},
        {12345, kRate, samples_to_ms(12345, kRate)}, // 279.93 ms
        {qint64(3.5 * 8000), 8000, 3500},            // MPEG 2.5: other frame sizes
        {qint64(2.5 * 22050), 22050, 2500},          // MPEG 2
    };
    // SCOPED_TRACE labels every failure with its case; the ASSERT inside the loop ends the whole
    // test at the first tone that cannot be made.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples << " samples at " << c.rate << " Hz");
        QString error;
        const QString path = shared_tone_mp3(c.samples, c.rate, &error);
        ASSERT_FALSE(path.isEmpty()) << error.toStdString();
        EXPECT_EQ(mp3_length_ms(path), c.expected_ms);
    }
}

TEST(SongLength, OfAnOpenSongIsKnownAtOnce) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    for (const double seconds : {3.5, 61.5}) {
        SCOPED_TRACE(seconds);
        SongPlayer player;
        ASSERT_EQ(player.open(song(qint64(seconds * kRate))), Result::Done);
        // The length is known straight after open(), without playing: qRound(3.5 * 1000) is 3500,
        // and the position starts at 0.
        EXPECT_EQ(player.length_ms(), qRound(seconds * 1000));
        EXPECT_EQ(player.position_ms(), 0);
    }
}

TEST(SongLength, RefusesWhatIsNoMp3) {
    QTemporaryDir dir;
    const QString text_file = dir.filePath(QStringLiteral("notes.mp3"));
    QFile file(text_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 50 copies of a 19-byte line, 950 bytes of text under an .mp3 name.
    file.write(QByteArray("not a song at all\r\n").repeated(50));
    file.close();
    // Three kinds of non-song: text with an mp3 name, a missing file and a folder; mp3_length_ms
    // gives no length for any of them.
    EXPECT_FALSE(mp3_length_ms(text_file).has_value());
    EXPECT_FALSE(mp3_length_ms(dir.filePath(QStringLiteral("none.mp3"))).has_value());
    EXPECT_FALSE(mp3_length_ms(dir.path()).has_value());

    SongPlayer player;
    // The player tells a file that is not an MP3 (NotMp3) from a path that is no file at all,
    // missing or a folder (NoFile).
    EXPECT_EQ(player.open(text_file), Result::NotMp3);
    EXPECT_FALSE(player.is_open());
    for (const QString& path : {dir.filePath(QStringLiteral("none.mp3")), dir.path()}) {
        EXPECT_EQ(player.open(path), Result::NoFile) << path.toStdString();
        EXPECT_FALSE(player.is_open());
    }
}

// Without a song every query answers "unknown" or false and every command answers NotOpen.
TEST(PlayerCommands, WithNoSongOpenEveryCommandFails) {
    SongPlayer player;
    EXPECT_FALSE(player.is_open());
    EXPECT_EQ(player.length_ms(), std::nullopt);
    EXPECT_EQ(player.position_ms(), std::nullopt);
    EXPECT_FALSE(player.is_playing());
    EXPECT_EQ(player.play(0), Result::NotOpen);
    EXPECT_EQ(player.seek_and_play(0), Result::NotOpen);
    EXPECT_EQ(player.pause(), Result::NotOpen);
    player.close(); // closing no song is harmless
    EXPECT_FALSE(player.is_open());
}

TEST(PlayerCommands, HoldsOneSongUntilClosedOrReplaced) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    const QString short_song = song(qint64(0.5 * kRate));
    const QString long_song = song(qint64(3.5 * kRate));
    SongPlayer player;
    ASSERT_EQ(player.open(short_song), Result::Done);
    EXPECT_TRUE(player.is_open());
    EXPECT_EQ(player.length_ms(), 500);

    // Opening another song replaces the first.
    ASSERT_EQ(player.open(long_song), Result::Done);
    EXPECT_EQ(player.length_ms(), 3500);

    player.close();
    EXPECT_FALSE(player.is_open());
    EXPECT_EQ(player.length_ms(), std::nullopt);
    EXPECT_EQ(player.play(0), Result::NotOpen);

    // A failed opening leaves no song open, not the one before.
    ASSERT_EQ(player.open(short_song), Result::Done);
    QTemporaryDir dir;
    // The open before this succeeded, yet after this failed open nothing at all is open.
    EXPECT_EQ(player.open(dir.filePath(QStringLiteral("none.mp3"))), Result::NoFile);
    EXPECT_FALSE(player.is_open());
}

// The path reaches the player as a file URL: spaces, quotes and words that look like commands are
// part of the name and nothing else.
TEST(PlayerCommands, OpensPathsWithSpacesAndQuotes) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    QTemporaryDir dir;
    // The folder name holds spaces and double quotes, the file name an apostrophe and the words
    // "to 5 alias x".
    const QString folder = dir.filePath(QStringLiteral("My Songs \"best\""));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/it's a song to 5 alias x.mp3");
    ASSERT_TRUE(QFile::copy(song(qint64(0.5 * kRate)), path));

    SongPlayer player;
    ASSERT_EQ(player.open(path), Result::Done);
    EXPECT_EQ(player.length_ms(), 500);
    EXPECT_EQ(player.play(0), Result::Done);
    // An empty optional never compares greater than 0, so this waits until the position is both
    // known and past the start.
    EXPECT_TRUE(process_events_until([&] { return player.position_ms() > 0; }, 5000));
}

TEST(PlayerCommands, PlayRefusesPositionsOutsideTheSong) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    SongPlayer player;
    ASSERT_EQ(player.open(song(qint64(0.5 * kRate))), Result::Done);
    const struct {
        qint32 from;
        std::optional<qint32> to;
    } refused[] = {{-1, std::nullopt}, {501, std::nullopt}, {0, 501}, {0, -1}, {300, 200}};
    for (const auto& c : refused) {
        // An absent end is printed as -2 in the message.
        EXPECT_EQ(player.play(c.from, c.to), Result::OutOfRange) << c.from << " to " << c.to.value_or(-2);
        EXPECT_FALSE(player.is_playing());
    }
    EXPECT_EQ(player.seek_and_play(501), Result::OutOfRange);
    EXPECT_EQ(player.seek_and_play(-1), Result::OutOfRange);
}

// No sound device is needed: the default player backend discards the sound and time still runs.
TEST(PlayerCommands, PlaysToTheEndAndStops) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    SongPlayer player;
    ASSERT_EQ(player.open(song(qint64(0.5 * kRate))), Result::Done);
    ASSERT_EQ(player.play(0), Result::Done);
    // Waiting for playback to begin first keeps the later wait for its end from passing before it
    // has started.
    EXPECT_TRUE(process_events_until([&] { return player.is_playing(); }, 5000));
    EXPECT_TRUE(process_events_until([&] { return player.position_ms() >= 200; }, 5000));
    ASSERT_TRUE(process_events_until([&] { return !player.is_playing(); }, 5000));
    ASSERT_TRUE(player.position_ms().has_value());
    // The end position must lie in the last 100 ms of the 500 ms song.
    EXPECT_GE(*player.position_ms(), 400);
    EXPECT_LE(*player.position_ms(), 500);

    // Played again, it starts from the beginning.
    ASSERT_EQ(player.play(0), Result::Done);
    EXPECT_TRUE(process_events_until([&] { return player.is_playing(); }, 5000));
    // A position below 300 ms shows the second play(0) restarted from the beginning rather than
    // staying at the end.
    EXPECT_TRUE(position_before(player, 300));
    ASSERT_TRUE(process_events_until([&] { return !player.is_playing(); }, 5000));
}

TEST(PlayerCommands, PlayToAPositionPausesThere) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    SongPlayer player;
    ASSERT_EQ(player.open(song(qint64(3.5 * kRate))), Result::Done);
    // Plays from 1000 ms to 1300 ms; the pause may land up to 500 ms late, so it is checked within
    // 1300 to 1800.
    ASSERT_EQ(player.play(1000, 1300), Result::Done);
    ASSERT_TRUE(process_events_until([&] { return player.position_ms() >= 1300; }, 5000));
    EXPECT_TRUE(process_events_until([&] { return !player.is_playing(); }, 2000));
    const std::optional<qint32> paused_at = player.position_ms();
    ASSERT_TRUE(paused_at.has_value());
    EXPECT_GE(*paused_at, 1300);
    EXPECT_LT(*paused_at, 1800);
}

// The song dialog's Stop: seek to the start and play, then stop there.
TEST(PlayerCommands, RewindThenStopLeavesTheSongStoppedAtItsStart) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    SongPlayer player;
    ASSERT_EQ(player.open(song(qint64(3.5 * kRate))), Result::Done);
    ASSERT_EQ(player.play(0), Result::Done);
    ASSERT_TRUE(process_events_until([&] { return player.position_ms() >= 400; }, 5000));
    // Rewind and pause are given back to back, as the dialog's Stop does.
    EXPECT_EQ(player.seek_and_play(0), Result::Done);
    EXPECT_EQ(player.pause(), Result::Done);
    EXPECT_TRUE(process_events_until([&] { return !player.is_playing(); }, 2000));
    // The seek settles in the player's own threads; the song must then stay there.
    EXPECT_TRUE(process_events_until([&] { return position_before(player, 100); }, 3000))
        << player.position_ms().value_or(-1);
    // A predicate that is never true just runs events for 300 ms, giving any late position update
    // time to arrive before the checks that the song is still stopped near its start.
    process_events_until([] { return false; }, 300);
    EXPECT_FALSE(player.is_playing());
    EXPECT_TRUE(position_before(player, 100)) << player.position_ms().value_or(-1);
}

} // namespace
