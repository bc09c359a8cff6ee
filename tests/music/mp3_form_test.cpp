/*
 * Tests the song dialog, Mp3Form, which keeps the game's startup song or replaces it with a chosen
 * MP3. Each test makes a temporary game, a ScriptedPlatform that answers file dialogs and records
 * messages, and a shown main window. open() builds a new dialog over that window, which stays
 * disabled until the dialog closes. Tests click widgets found by object name and wait on the
 * player with process_events_until. They then check two files: the backup music_backup.mp3 in the
 * program folder and gamestartup.mp3 in cstrike/media. Songs come from shared_tone_mp3 with exact
 * sample counts at 32000 Hz.
 */
#include "music/mp3_form.h"
#include "tone_mp3.h"

#include "support/event_wait.h"
#include "support/language_name.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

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

constexpr int kRate = 32000;                      // quicker to encode than 44100 Hz, and as exact
// 112000 samples at 32000 Hz, reported as 3500 ms.
constexpr qint64 kGameSong = qint64(3.5 * kRate); // shows 00:00:04 (3.5 s, halves to even)
// 61.5 s is 1968000 samples, reported as 61500 ms.
constexpr qint64 kCustomSong = qint64(61.5 * kRate);
// The name that the media() queries take for the dialog's song.
const QString kSong = QString::fromLatin1(Mp3Form::kAlias);

// Returns the generated file's path; an empty path fails the test with the generator's error text.
QString song(qint64 samples) {
    QString error;
    const QString path = shared_tone_mp3(samples, kRate, &error);
    EXPECT_FALSE(path.isEmpty()) << error.toStdString();
    return path;
}

struct SongDialog : ::testing::Test {
    TempGame game;
    ScriptedPlatform platform;
    QWidget main_window;
    std::unique_ptr<Mp3Form> form;

    void SetUp() override {
        // Points the platform at the temporary game's program folder, where the tests expect the
        // backup.
        platform.folder = game.program_folder();
        main_window.resize(300, 200);
        // The main window is shown before any dialog opens; tests check that opening disables it
        // and closing enables it again.
        main_window.show();
    }

    QString media_folder() const { return game.game_folder() + "/cstrike/media"; }
    QString game_song() const { return media_folder() + "/gamestartup.mp3"; }
    QString backup() const { return game.program_folder() + "/music_backup.mp3"; }

    // Copies a generated song's bytes to the game's own song path.
    void put_game_song(qint64 samples) { TempGame::write(game_song(), TempGame::read(song(samples))); }

    // A new dialog for each opening, as the main window makes it.
    Mp3Form& open(Language language = Language::English) {
        // The old dialog is destroyed before the new one is made, so only one exists at a time.
        form.reset();
        form = std::make_unique<Mp3Form>(platform, language, game.hl_path());
        form->open_over(main_window);
        return *form;
    }

    // Looks up a dialog widget by object name; a missing one records a failure naming it.
    template <class T> T& child(const char* name) {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    void click(const char* name) { child<QAbstractButton>(name).click(); }
    QString label(const char* name) { return child<QLabel>(name).text(); }

    // Chooses `path` with "..." in Custom mode.
    void choose_custom(const QString& path) {
        // Option1(1) is Custom; the answer is queued before Command1 ("...") opens the file
        // dialog, which takes it.
        click("Option1(1)");
        platform.file_dialog_answers.enqueue(path);
        click("Command1");
    }

    // Closing must hide the dialog, re-enable the main window and close the song.
    void expect_closed() {
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(main_window.isEnabled());
        EXPECT_FALSE(form->media().is_open(kSong));
    }
};

TEST_F(SongDialog, FirstOpeningBacksUpTheGameSongAndPlaysIt) {
    put_game_song(kGameSong);
    ASSERT_FALSE(QFile::exists(backup()));

    open();
    EXPECT_FALSE(main_window.isEnabled());
    // The first opening copies the game's song to the backup before playing it.
    EXPECT_EQ(TempGame::read(backup()), TempGame::read(game_song()));
    EXPECT_TRUE(form->media().is_open(kSong));
    EXPECT_EQ(form->media().media_length(kSong), 3500);
    EXPECT_EQ(label("Label1"), "00:00:00");
    EXPECT_EQ(label("Label3"), "00:00:04");
    // The slider counts whole seconds, so 3.5 s gives a maximum of 3 while the label shows
    // 00:00:04.
    EXPECT_EQ(child<QSlider>("Slider1").maximum(), 3);
    EXPECT_TRUE(child<QSlider>("Slider1").isEnabled());
    EXPECT_TRUE(child<QPushButton>("Command4").isEnabled());
    EXPECT_FALSE(child<QLabel>("Label4").isVisibleTo(form.get()));
    EXPECT_TRUE(child<QRadioButton>("Option1(0)").isChecked());
    EXPECT_FALSE(child<QLineEdit>("Text1").isEnabled());
    EXPECT_FALSE(child<QPushButton>("Command1").isEnabled());

    // Play starts the song from its beginning; the clock follows it once a second.
    const auto& clock = child<QTimer>("Timer1");
    EXPECT_TRUE(clock.isActive());
    EXPECT_EQ(clock.interval(), 1000);
    click("Command4");
    EXPECT_TRUE(process_events_until([&] { return form->media().media_playing(kSong); }, 5000));
    // Waits up to 5 s of event processing for the clock to reach two seconds; by then the slider
    // must have moved to at least 1.
    ASSERT_TRUE(process_events_until([&] { return label("Label1") == "00:00:02"; }, 5000))
        << label("Label1").toStdString();
    EXPECT_GE(child<QSlider>("Slider1").value(), 1);

    // Play while playing starts over.
    click("Command4");
    // Play again restarts the song, so the position must fall back below one second.
    EXPECT_TRUE(process_events_until([&] { return form->media().media_position(kSong) < 1000; }, 3000))
        << form->media().media_position(kSong);
    EXPECT_TRUE(form->media().media_playing(kSong));

    // Stop leaves it stopped at its beginning.
    click("Command6");
    EXPECT_TRUE(process_events_until([&] { return !form->media().media_playing(kSong); }, 2000));
    // The seek settles in the player's own threads.
    EXPECT_TRUE(process_events_until([&] { return form->media().media_position(kSong) < 100; }, 3000))
        << form->media().media_position(kSong);
    EXPECT_FALSE(form->media().media_playing(kSong));
}

TEST_F(SongDialog, TheBackupStaysTheGameSongAfterACustomSaveAndDefaultRestoresIt) {
    put_game_song(kGameSong);
    const QByteArray own_song = TempGame::read(game_song());
    open();
    // Command3 saves the custom song over the game's song and closes without a message.
    choose_custom(song(kCustomSong));
    click("Command3");
    expect_closed();
    EXPECT_EQ(TempGame::read(game_song()), TempGame::read(song(kCustomSong)));
    EXPECT_TRUE(platform.messages.isEmpty());

    open();
    // The backup still holds the game's original song, not the custom one just saved.
    EXPECT_EQ(TempGame::read(backup()), own_song);
    EXPECT_EQ(label("Label3"), "00:00:04");
    click("Command3"); // Save in Default mode
    expect_closed();
    // Saving in Default mode copies the backup back over the game's song.
    EXPECT_EQ(TempGame::read(game_song()), own_song);
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SongDialog, TotalTimeRoundsHalvesToEvenAndTheSliderCountsWholeSeconds) {
    // 61.5 s rounds to 62 because 62 is even, and 62.5 s also rounds to 62; 0.4 s rounds to 0; the
    // maximums 61, 62 and 0 drop the fraction.
    const struct {
        double seconds;
        const char* total;
        int maximum;
    } cases[] = {{61.5, "00:01:02", 61}, {62.5, "00:01:02", 62}, {0.4, "00:00:00", 0}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        choose_custom(song(qint64(c.seconds * kRate)));
        EXPECT_EQ(label("Label3"), c.total);
        EXPECT_EQ(child<QSlider>("Slider1").maximum(), c.maximum);
        EXPECT_EQ(child<QSlider>("Slider1").minimum(), 0);
    }
}

TEST_F(SongDialog, OnlyMp3FilesCanBeChosen) {
    const QString upper = game.root() + "/SONG.MP3";
    TempGame::write(upper, TempGame::read(song(kGameSong)));
    open();
    choose_custom(upper);
    // Upper-case .MP3 is accepted; the filter string is a description and a pattern joined by a
    // bar.
    EXPECT_EQ(platform.file_dialog_titles.value(0), "Pick Any Mp3 You Like");
    EXPECT_EQ(platform.file_dialog_filters.value(0), "Mp3 Files (*.mp3)|*.mp3");
    EXPECT_EQ(child<QLineEdit>("Text1").text(), upper);
    EXPECT_EQ(form->media().media_length(kSong), 3500);

    // A .wav answer is refused with a message, and the previous choice stays.
    platform.file_dialog_answers.enqueue(game.root() + "/tune.wav");
    click("Command1");
    EXPECT_EQ(platform.message_texts(), QStringList{"Invalid File Type. You Have To Choose An Mp3 File."});
    EXPECT_EQ(child<QLineEdit>("Text1").text(), upper);

    // With no queued answer, the file dialog reads as cancelled.
    click("Command1"); // cancelled: nothing changes
    EXPECT_EQ(platform.messages.size(), 1);
    EXPECT_EQ(child<QLineEdit>("Text1").text(), upper);
    EXPECT_TRUE(form->media().is_open(kSong));
}

TEST_F(SongDialog, CustomWithNothingChosenSavesNothingAndCloses) {
    put_game_song(kGameSong);
    const QByteArray own_song = TempGame::read(game_song());
    open();
    click("Option1(1)");
    // Switching to Custom with nothing chosen closes the song and disables Play.
    EXPECT_FALSE(form->media().is_open(kSong));
    EXPECT_FALSE(child<QPushButton>("Command4").isEnabled());
    EXPECT_EQ(label("Label3"), "00:00:00");
    click("Command3");
    // The missing-file message is followed by an empty path, since nothing was chosen.
    EXPECT_EQ(platform.message_texts(), QStringList{"File Missing "});
    expect_closed();
    EXPECT_EQ(TempGame::read(game_song()), own_song);
}

TEST_F(SongDialog, SwitchingBackToDefaultClosesTheCustomSongAndReopensTheBackup) {
    put_game_song(kGameSong);
    open();
    choose_custom(song(kCustomSong));
    // 61500 ms is the custom song; switching to Default reopens the 3500 ms backup.
    EXPECT_EQ(form->media().media_length(kSong), 61500);
    click("Option1(0)");
    EXPECT_EQ(form->media().media_length(kSong), 3500);
    EXPECT_EQ(label("Label3"), "00:00:04");
    EXPECT_FALSE(child<QLineEdit>("Text1").isEnabled());
    EXPECT_FALSE(child<QPushButton>("Command1").isEnabled());

    // Back to Custom: the chosen file is opened again.
    click("Option1(1)");
    // Custom remembers the chosen path and reopens it.
    EXPECT_EQ(form->media().media_length(kSong), 61500);
}

TEST_F(SongDialog, WithoutBackupOrGameSongTheFileIsMarkedMissing) {
    open();
    EXPECT_TRUE(QFileInfo(media_folder()).isDir()); // made for the song to come
    EXPECT_TRUE(child<QLabel>("Label4").isVisibleTo(form.get()));
    EXPECT_TRUE(child<QLabel>("Label4").isEnabled());
    EXPECT_FALSE(form->media().is_open(kSong));
    EXPECT_FALSE(child<QPushButton>("Command4").isEnabled());
    EXPECT_FALSE(child<QSlider>("Slider1").isEnabled());
    // With nothing open the slider keeps 10 as its maximum and the clock is stopped.
    EXPECT_EQ(child<QSlider>("Slider1").maximum(), 10);
    EXPECT_FALSE(child<QTimer>("Timer1").isActive());

    click("Command3");
    // Save reports the backup path as missing and leaves no game song behind.
    EXPECT_EQ(platform.message_texts(), QStringList{"File Missing " + backup()});
    expect_closed();
    EXPECT_FALSE(QFile::exists(game_song()));
}

// The game's own song is never replaced without its backup going unnoticed.
TEST_F(SongDialog, ABackupThatCannotBeMadeIsReported) {
    put_game_song(kGameSong);
    // A folder at the backup's path makes the copy fail at every opening.
    ASSERT_TRUE(QDir().mkpath(backup())); // a folder where the backup should go
    for (const Language language : {Language::English, Language::Spanish}) {
        platform.messages.clear();
        open(language);
        EXPECT_EQ(
            platform.message_texts(),
            QStringList{(language == Language::English
                             ? QStringLiteral("Unable To Back Up The Game's Song To:\r")
                             : QStringLiteral("No Se Pudo Hacer Una Copia De La Musica Del Juego En:\r")) +
                        backup()});
        EXPECT_TRUE(child<QLabel>("Label4").isVisibleTo(form.get()));
        EXPECT_FALSE(form->media().is_open(kSong));
        // Command2 cancels, closing this dialog before the next language is tried.
        click("Command2");
    }
}

TEST_F(SongDialog, AMissingMediaFolderIsReported) {
    TempGame::write(backup(), TempGame::read(song(kGameSong)));
    // A file where the media folder should be makes the save fail while the backup still plays.
    TempGame::write(media_folder(), "a file where the folder should be");
    open();
    EXPECT_TRUE(form->media().is_open(kSong)); // the backup can still be heard
    click("Command3");
    // The reported folder ends with a slash.
    EXPECT_EQ(platform.message_texts(), QStringList{"Cant Find Folder " + media_folder() + "/"});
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
    // Leaving only read permission makes the copy over the song fail.
    QFile::setPermissions(game_song(),
                          QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    for (const auto& c : cases) {
        SCOPED_TRACE(language_name(c.language));
        platform.messages.clear();
        open(c.language);
        choose_custom(song(kCustomSong));
        click("Command3");
        // %1 is replaced by the game song's path.
        EXPECT_EQ(platform.message_texts(), QStringList{QString::fromUtf8(c.message).arg(game_song())});
        expect_closed();
        EXPECT_EQ(TempGame::read(game_song()), own_song);
    }
}

TEST_F(SongDialog, EveryWayOfLeavingClosesTheSongAndCopiesNothing) {
    put_game_song(kGameSong);
    const QByteArray own_song = TempGame::read(game_song());
    // Cancel, Escape and a plain close() must all end the same way: song closed, clock stopped,
    // main window enabled and game song unchanged.
    const struct {
        const char* how;
        std::function<void(SongDialog&)> leave;
    } cases[] = {
        {"Cancel", [](SongDialog& t) { t.click("Command2"); }},
        {"Escape",
         [](SongDialog& t) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(t.form.get(), &escape);
         }},
        {"closed by the system", [](SongDialog& t) { t.form->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        open();
        choose_custom(song(kCustomSong));
        // The song is playing when the dialog is left.
        click("Command4");
        ASSERT_TRUE(form->media().is_open(kSong));
        c.leave(*this);
        expect_closed();
        EXPECT_FALSE(child<QTimer>("Timer1").isActive());
        EXPECT_EQ(TempGame::read(game_song()), own_song);
    }
    open();
    // Destroying a dialog that is still open must give the main window back without a message.
    form.reset(); // destroyed while open
    EXPECT_TRUE(main_window.isEnabled());
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(SongDialog, ShowsItsTextsInTheChosenLanguage) {
    const struct {
        Language language;
        QStringList texts; // title, Label4, Option1(0), Option1(1), Command2, Command3, dialog title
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
        // The first six texts are read from the open dialog; the seventh is the file dialog's
        // title, seen only once "..." is clicked.
        EXPECT_EQ(QStringList({form->windowTitle(), label("Label4"), child<QRadioButton>("Option1(0)").text(),
                               child<QRadioButton>("Option1(1)").text(),
                               child<QPushButton>("Command2").text(), child<QPushButton>("Command3").text()}),
                  c.texts.mid(0, 6));
        click("Option1(1)");
        // x.wav is refused, giving the first message.
        platform.file_dialog_answers.enqueue("x.wav");
        click("Command1");
        EXPECT_EQ(platform.file_dialog_titles.value(0), c.texts[6]);
        click("Option1(0)");
        // Save in Default mode then gives the second message, followed by the backup path.
        click("Command3"); // neither backup nor game song
        EXPECT_EQ(platform.message_texts(),
                  QStringList({QString::fromUtf8(c.invalid), QString::fromUtf8(c.missing) + backup()}));
    }
}

} // namespace
