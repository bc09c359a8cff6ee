// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/startup_song_dialog.h"
#include "support/tone_mp3.h"

#include "support/event_wait.h"
#include "support/language_name.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"
#include "support/wine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Every song length below is a count of samples at this rate, so seconds times kRate gives the
// sample count handed to shared_tone_mp3.
constexpr int kRate = 32000;                      // quicker to encode than 44100 Hz, and as exact
constexpr qint64 kGameSong = qint64(3.5 * kRate); // shows 00:00:04 (3.5 s, halves to even)
// 61.5 s, so the custom song is 61500 ms long, well apart from the game song's 3500 ms in the
// length checks.
constexpr qint64 kCustomSong = qint64(61.5 * kRate);

// Returns the path of an mp3 tone of `samples` samples at kRate; an empty path records a failure
// with the reported error, and the empty path is still returned.
QString song(qint64 samples) {
    QString error;
    const QString path = shared_tone_mp3(samples, kRate, &error);
    EXPECT_FALSE(path.isEmpty()) << error.toStdString();
    return path;
}

// The player knows where the song is, and it is before `ms`.
bool position_before(const SongPlayer& player, qint32 ms) {
    // An unknown position counts as not before `ms`, so the polls below keep waiting until the
    // player reports one.
    const std::optional<qint32> at = player.position_ms();
    return at && *at < ms;
}

// Each test gets its own temporary game, a scripted platform and a shown plain widget as the main
// window that the dialog disables while it is open.
struct SongDialog : ::testing::Test {
    TempGame game;
    ScriptedPlatform platform;
    QWidget main_window;
    // Held so a test can reopen, inspect or destroy the dialog; open() replaces it each time.
    std::unique_ptr<StartupSongDialog> dialog;

    void SetUp() override {
        // Points the scripted platform at the game's program folder, the folder that backup() is
        // built under.
        platform.folder = game.program_folder();
        main_window.resize(300, 200);
        // Shown so that tests can check it is disabled while the dialog is open and enabled again
        // after.
        main_window.show();
    }

    // Spelt as this system spells paths, as the dialog's messages name them.
    QString media_folder() const { return QDir::toNativeSeparators(game.game_folder() + "/cstrike/media"); }
    // Tests compare this file's bytes before and after Save to see whether the game's song was
    // replaced.
    QString game_song() const { return media_folder() + QDir::separator() + "gamestartup.mp3"; }
    // The copy of the game song that the first opening makes.
    QString backup() const { return QDir::toNativeSeparators(game.program_folder() + "/music_backup.mp3"); }

    // Gives the game a song of known length, so the length labels and player lengths can be
    // checked.
    void put_game_song(qint64 samples) { TempGame::write(game_song(), TempGame::read(song(samples))); }

    // A new dialog for each opening, as the main window makes it.
    StartupSongDialog& open(Language language = Language::English) {
        // Destroys the previous dialog first, so only one dialog exists over the main window at a
        // time.
        dialog.reset();
        dialog = std::make_unique<StartupSongDialog>(platform, language, game.hl_path());
        // The tests below show that this disables the main window and, on a first opening, backs
        // up the game song.
        dialog->open_over(main_window);
        return *dialog;
    }

    // Finds a child by its object name, recording a failure that names it when none is found.
    template <class T> T& child(const char* name) {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    void click(const char* name) { child<QAbstractButton>(name).click(); }
    QString label(const char* name) { return child<QLabel>(name).text(); }

    // Chooses `path` with "..." in Custom mode.
    void choose_custom(const QString& path) {
        // Browse is disabled in Default mode, so Custom has to be chosen first.
        click("custom_song_option");
        // Queued before the click, so the browse handler finds this answer waiting on the scripted
        // platform.
        platform.file_dialog_answers.enqueue(path);
        click("browse_button");
    }

    // Every way of closing must hide the dialog, give the main window back and close the player.
    void expect_closed() {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(main_window.isEnabled());
        EXPECT_FALSE(dialog->player().is_open());
    }
};

TEST_F(SongDialog, FirstOpeningBacksUpTheGameSongAndPlaysIt) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    put_game_song(kGameSong);
    // No backup yet, so this opening is the first one.
    ASSERT_FALSE(QFile::exists(backup()));

    open();
    EXPECT_FALSE(main_window.isEnabled());
    // The backup holds exactly the game song's bytes.
    EXPECT_EQ(TempGame::read(backup()), TempGame::read(game_song()));
    EXPECT_TRUE(dialog->player().is_open());
    // 112000 samples at 32000 Hz are 3.5 s, hence 3500 ms.
    EXPECT_EQ(dialog->player().length_ms(), 3500);
    EXPECT_EQ(label("elapsed_label"), "00:00:00");
    EXPECT_EQ(label("length_label"), "00:00:04");
    // The label rounds 3.5 s half to even up to 4 s, while the slider counts whole seconds: 3.
    EXPECT_EQ(child<QSlider>("position_slider").maximum(), 3);
    EXPECT_TRUE(child<QSlider>("position_slider").isEnabled());
    EXPECT_TRUE(child<QPushButton>("play_button").isEnabled());
    EXPECT_FALSE(child<QLabel>("missing_file_label").isVisibleTo(dialog.get()));
    EXPECT_TRUE(child<QRadioButton>("default_song_option").isChecked());
    EXPECT_FALSE(child<QLineEdit>("custom_song_path").isEnabled());
    EXPECT_FALSE(child<QPushButton>("browse_button").isEnabled());

    // Play starts the song from its beginning; the clock follows it once a second.
    const auto& clock = child<QTimer>("clock_timer");
    EXPECT_TRUE(clock.isActive());
    EXPECT_EQ(clock.interval(), 1000);
    click("play_button");
    // Playback starts asynchronously, so events are processed until the player reports it, for at
    // most 5 s.
    EXPECT_TRUE(process_events_until([&] { return dialog->player().is_playing(); }, 5000));
    ASSERT_TRUE(process_events_until([&] { return label("elapsed_label") == "00:00:02"; }, 5000))
        << label("elapsed_label").toStdString();
    // Once the clock reads two seconds the slider has moved at least one step.
    EXPECT_GE(child<QSlider>("position_slider").value(), 1);

    // Play while playing starts over.
    click("play_button");
    // Starting over shows as a position back under one second.
    EXPECT_TRUE(process_events_until([&] { return position_before(dialog->player(), 1000); }, 3000))
        << dialog->player().position_ms().value_or(-1);
    EXPECT_TRUE(dialog->player().is_playing());

    // Stop leaves it stopped at its beginning.
    click("stop_button");
    EXPECT_TRUE(process_events_until([&] { return !dialog->player().is_playing(); }, 2000));
    // The seek settles in the player's own threads.
    EXPECT_TRUE(process_events_until([&] { return position_before(dialog->player(), 100); }, 3000))
        << dialog->player().position_ms().value_or(-1);
    // After the seek settles the player is still stopped: Stop does not restart the song.
    EXPECT_FALSE(dialog->player().is_playing());
}

TEST_F(SongDialog, TheBackupStaysTheGameSongAfterACustomSaveAndDefaultRestoresIt) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    put_game_song(kGameSong);
    // The game's original bytes, compared after the custom save and again after Default restores
    // them.
    const QByteArray own_song = TempGame::read(game_song());
    open();
    choose_custom(song(kCustomSong));
    click("save_button");
    expect_closed();
    // Save in Custom mode copies the chosen file over the game song.
    EXPECT_EQ(TempGame::read(game_song()), TempGame::read(song(kCustomSong)));
    EXPECT_TRUE(platform.messages.isEmpty());

    open();
    // The second opening leaves the backup alone, though the game folder now holds the custom
    // song.
    EXPECT_EQ(TempGame::read(backup()), own_song);
    // Default mode plays the backup, so the length is the original 3.5 s, not 61.5 s.
    EXPECT_EQ(label("length_label"), "00:00:04");
    // In Default mode Save copies the backup back over the game song.
    click("save_button"); // Save in Default mode
    expect_closed();
    EXPECT_EQ(TempGame::read(game_song()), own_song);
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SongDialog, TotalTimeRoundsHalvesToEvenAndTheSliderCountsWholeSeconds) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    const struct {
        double seconds;
        const char* total;
        int maximum;
    } cases[] = {{61.5, "00:01:02", 61}, {62.5, "00:01:02", 62}, {0.4, "00:00:00", 0}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each choice replaces the previous custom song in the same dialog.
        choose_custom(song(qint64(c.seconds * kRate)));
        EXPECT_EQ(label("length_label"), c.total);
        EXPECT_EQ(child<QSlider>("position_slider").maximum(), c.maximum);
        EXPECT_EQ(child<QSlider>("position_slider").minimum(), 0);
    }
}

TEST_F(SongDialog, OnlyMp3FilesCanBeChosen) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    // An upper-case extension, so the mp3 check must accept it regardless of case.
    const QString upper = game.root() + "/SONG.MP3";
    TempGame::write(upper, TempGame::read(song(kGameSong)));
    open();
    choose_custom(upper);
    EXPECT_EQ(platform.file_dialog_titles.value(0), "Pick Any Mp3 You Like");
    EXPECT_EQ(platform.file_dialog_filters.value(0), "Mp3 Files (*.mp3)|*.mp3");
    EXPECT_EQ(child<QLineEdit>("custom_song_path").text(), upper);
    // The chosen file is opened at once: 3.5 s, 3500 ms.
    EXPECT_EQ(dialog->player().length_ms(), 3500);

    // A .wav answer is refused with a message and leaves the chosen path as it was.
    platform.file_dialog_answers.enqueue(game.root() + "/tune.wav");
    click("browse_button");
    EXPECT_EQ(platform.message_texts(), QStringList{"Invalid File Type. You Have To Choose An Mp3 File."});
    EXPECT_EQ(child<QLineEdit>("custom_song_path").text(), upper);

    // Nothing is queued now, so the file dialog returns nothing, as a cancel does.
    click("browse_button"); // cancelled: nothing changes
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(child<QLineEdit>("custom_song_path").text(), upper);
    EXPECT_TRUE(dialog->player().is_open());
}

TEST_F(SongDialog, CustomWithNothingChosenSavesNothingAndCloses) {
    put_game_song(kGameSong);
    const QByteArray own_song = TempGame::read(game_song());
    open();
    click("custom_song_option");
    // Custom with no path chosen closes the player and disables Play.
    EXPECT_FALSE(dialog->player().is_open());
    EXPECT_FALSE(child<QPushButton>("play_button").isEnabled());
    EXPECT_EQ(label("length_label"), "00:00:00");
    click("save_button");
    // The missing-file message ends in the custom path, which is empty here, so only the trailing
    // space remains.
    EXPECT_EQ(platform.message_texts(), QStringList{"File Missing "});
    expect_closed();
    // Nothing was copied: the game song keeps its bytes.
    EXPECT_EQ(TempGame::read(game_song()), own_song);
}

TEST_F(SongDialog, SwitchingBackToDefaultClosesTheCustomSongAndReopensTheBackup) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    put_game_song(kGameSong);
    open();
    choose_custom(song(kCustomSong));
    // Switching to Default closes the 61500 ms custom song and reopens the backup's 3500 ms.
    EXPECT_EQ(dialog->player().length_ms(), 61500);
    click("default_song_option");
    EXPECT_EQ(dialog->player().length_ms(), 3500);
    EXPECT_EQ(label("length_label"), "00:00:04");
    EXPECT_FALSE(child<QLineEdit>("custom_song_path").isEnabled());
    EXPECT_FALSE(child<QPushButton>("browse_button").isEnabled());

    // Back to Custom: the chosen file is opened again.
    click("custom_song_option");
    EXPECT_EQ(dialog->player().length_ms(), 61500);
}

// No game song is put in place, so there is nothing to back up and nothing to play.
TEST_F(SongDialog, WithoutBackupOrGameSongTheFileIsMarkedMissing) {
    open();
    // The media folder is created on opening even though no song exists yet.
    EXPECT_TRUE(QFileInfo(media_folder()).isDir()); // made for the song to come
    EXPECT_TRUE(child<QLabel>("missing_file_label").isVisibleTo(dialog.get()));
    EXPECT_TRUE(child<QLabel>("missing_file_label").isEnabled());
    EXPECT_FALSE(dialog->player().is_open());
    EXPECT_FALSE(child<QPushButton>("play_button").isEnabled());
    EXPECT_FALSE(child<QSlider>("position_slider").isEnabled());
    EXPECT_EQ(child<QSlider>("position_slider").maximum(), 10);
    EXPECT_FALSE(child<QTimer>("clock_timer").isActive());

    click("save_button");
    // Save in Default mode names the backup as the missing file and creates no game song.
    EXPECT_EQ(platform.message_texts(), QStringList{"File Missing " + backup()});
    expect_closed();
    EXPECT_FALSE(QFile::exists(game_song()));
}

// The game's own song is never replaced without its backup going unnoticed.
TEST_F(SongDialog, ABackupThatCannotBeMadeIsReported) {
    put_game_song(kGameSong);
    // A folder sitting at the backup's path makes the backup copy fail.
    ASSERT_TRUE(QDir().mkpath(backup())); // a folder where the backup should go
    // Both languages meet the same blocking folder, since it is never removed.
    for (const Language language : {Language::English, Language::Spanish}) {
        platform.messages.clear();
        open(language);
        // Reported on opening, in the dialog's language, with a carriage return between the text
        // and the path.
        EXPECT_EQ(
            platform.message_texts(),
            QStringList{(language == Language::English
                             ? QStringLiteral("Unable To Back Up The Game's Song To:\r")
                             : QStringLiteral("No Se Pudo Hacer Una Copia De La Musica Del Juego En:\r")) +
                        backup()});
        // Without a backup the song is marked missing and nothing is opened.
        EXPECT_TRUE(child<QLabel>("missing_file_label").isVisibleTo(dialog.get()));
        EXPECT_FALSE(dialog->player().is_open());
        // Cancel closes this dialog before the next language opens another.
        click("cancel_button");
    }
}

TEST_F(SongDialog, AMissingMediaFolderIsReported) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    // A backup exists, so Default can play, but the media folder's path is taken by a plain file.
    TempGame::write(backup(), TempGame::read(song(kGameSong)));
    TempGame::write(media_folder(), "a file where the folder should be");
    open();
    EXPECT_TRUE(dialog->player().is_open()); // the backup can still be heard
    click("save_button");
    // The folder message names the media folder with a trailing separator.
    EXPECT_EQ(platform.message_texts(), QStringList{"Cant Find Folder " + media_folder() + QDir::separator()});
    expect_closed();
}

// Copying over a read-only song fails: the player is told, the game's song stays whole and the
// dialog still gives the main window back.
TEST_F(SongDialog, AFailedCopyIsReportedInBothLanguagesAndTheDialogStillCloses) {
    const struct {
        Language language;
        const char* message;
    } cases[] = {
        {Language::English, "Unable To Copy The Song Over:\r%1\rThe Game's Song Was Not Changed."},
        {Language::Spanish, "No Se Pudo Copiar La Musica Sobre:\r%1\rLa Musica Del Juego No Se Cambio."},
    };
    put_game_song(kGameSong);
    const QByteArray own_song = TempGame::read(game_song());
    // Read-only for everyone, so copying the custom song over it fails.
    QFile::setPermissions(game_song(),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    for (const auto& c : cases) {
        SCOPED_TRACE(language_name(c.language));
        platform.messages.clear();
        open(c.language);
        choose_custom(song(kCustomSong));
        click("save_button");
        // %1 is filled with the game song's path, in native separators.
        EXPECT_EQ(platform.message_texts(), QStringList{QString::fromUtf8(c.message).arg(game_song())});
        expect_closed();
        // The failed copy leaves the original bytes in place.
        EXPECT_EQ(TempGame::read(game_song()), own_song);
    }
}

TEST_F(SongDialog, EveryWayOfLeavingClosesTheSongAndCopiesNothing) {
    SKIP_WITHOUT_SONG_PLAYBACK();
    put_game_song(kGameSong);
    const QByteArray own_song = TempGame::read(game_song());
    const struct {
        const char* how;
        // Each case leaves the dialog a different way; all must end as Cancel does.
        std::function<void(SongDialog&)> leave;
    } cases[] = {
        {"Cancel", [](SongDialog& t) { t.click("cancel_button"); }},
        {"Escape",
         [](SongDialog& t) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(t.dialog.get(), &escape);
         }},
        {"closed by the system", [](SongDialog& t) { t.dialog->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        open();
        choose_custom(song(kCustomSong));
        // Playing first, so leaving has to stop a song in progress.
        click("play_button");
        ASSERT_TRUE(dialog->player().is_open());
        c.leave(*this);
        expect_closed();
        // The clock stops together with the dialog.
        EXPECT_FALSE(child<QTimer>("clock_timer").isActive());
        EXPECT_EQ(TempGame::read(game_song()), own_song);
    }
    open();
    // Destroying the dialog without closing it still re-enables the main window and reports
    // nothing.
    dialog.reset(); // destroyed while open
    EXPECT_TRUE(main_window.isEnabled());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SongDialog, ShowsItsTextsInTheChosenLanguage) {
    const struct {
        Language language;
        QStringList texts; // title, missing file, default, custom, cancel, save, file dialog title
        const char* invalid;
        const char* missing;
    } cases[] = {
        {Language::English,
         {"Change Startup Song (mp3)", "(file missing)", "Default", "Custom", "Cancel", "Save",
          "Pick Any Mp3 You Like"},
         "Invalid File Type. You Have To Choose An Mp3 File.",
         "File Missing "},
        {Language::Spanish,
         {"Cambiar Musica De Fondo (mp3)", "(falta el archivo)", "Predeterminado", "Personal", "Cancelar",
          "Guardar", "Elija El Mp3 Que Desee"},
         "Archivo Inválido. Debe Seleccionar Un Archivo De Sonido Formato Mp3.",
         "Falta El Archivo "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language_name(c.language));
        platform.messages.clear();
        platform.file_dialog_titles.clear();
        open(c.language);
        // The first six texts are read straight off the dialog; the file dialog title is checked
        // separately below.
        EXPECT_EQ(QStringList({dialog->windowTitle(), label("missing_file_label"),
                               child<QRadioButton>("default_song_option").text(),
                               child<QRadioButton>("custom_song_option").text(),
                               child<QPushButton>("cancel_button").text(),
                               child<QPushButton>("save_button").text()}),
                  c.texts.mid(0, 6));
        click("custom_song_option");
        // A .wav answer, so the browse shows the title and then raises the invalid-type message.
        platform.file_dialog_answers.enqueue("x.wav");
        click("browse_button");
        EXPECT_EQ(platform.file_dialog_titles.value(0), c.texts[6]);
        click("default_song_option");
        // Default mode with neither a backup nor a game song, so Save raises the missing-file
        // message after the invalid-type one.
        click("save_button"); // neither backup nor game song
        EXPECT_EQ(platform.message_texts(),
                  QStringList({QString::fromUtf8(c.invalid), QString::fromUtf8(c.missing) + backup()}));
    }
}

} // namespace
