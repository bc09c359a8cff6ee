/*
 * A fixed-size window lets the player pick either the game's default startup song or a custom mp3,
 * preview it, and copy the choice over the game's gamestartup.mp3. On first showing it copies the
 * game's song into a backup in the program folder, unless a backup already exists, and opens that
 * backup for preview. The radio buttons switch between the backup and the custom path through
 * open_for_preview or close_preview, which keep the clock labels, slider and play buttons
 * consistent with whether a song is open. A one-second timer moves the elapsed clock and slider
 * while a song is open. Hiding or closing releases the player's file, and Save releases it before
 * copying the chosen file into the media folder, then closes.
 */
#include "editor/startup_song_dialog.h"

#include "platform/dialog_convention.h"
#include "platform/game_paths.h"
#include "platform/platform.h"
#include "platform/qt_translations.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace {

constexpr int kClientWidth = 380;
constexpr int kClientHeight = 171;
constexpr int kClockIntervalMs = 1000;
// This is the slider range used while no song is open.
constexpr int kIdleSliderMaximum = 10;

// a ÷ b rounded down, for b > 0.
qint64 floor_div(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// a ÷ b rounded to the nearest whole number, halves to the even one, for b > 0.
qint64 round_half_even_div(qint64 a, qint64 b) {
    const qint64 q = floor_div(a, b);
    // Twice the remainder is compared with b to round. 2500 ÷ 1000 gives q 2 and twice_rest 1000,
    // equal to b with q even, so 2. 3500 gives 4 because 3 is odd. 2600 gives 3 because 1200
    // exceeds 1000.
    const qint64 twice_rest = 2 * (a - q * b);
    if (twice_rest > b || (twice_rest == b && q % 2 != 0))
        return q + 1;
    return q;
}

// Milliseconds as the clock shows them: whole seconds, halves to even.
QString clock_text(qint64 ms) {
    return seconds_to_time(static_cast<qint32>(round_half_even_div(ms, 1000)));
}

enum class Glyph { Play, Stop };

// The play and stop buttons show Webdings' "4" (a triangle pointing right) and "<" (a filled
// square). Where the installed Webdings lacks the glyph (Wine's has no "<") or Webdings is
// missing, the same shape is drawn as the button's icon.
void set_glyph(QPushButton& button, Glyph glyph) {
    const QChar character = glyph == Glyph::Play ? u'4' : u'<';
    QFont webdings(QStringLiteral("Webdings"));
    webdings.setPointSizeF(9.75);
    // QFontInfo reports the family actually matched, so a substituted font fails the name test.
    // inFont then rejects a Webdings that lacks this character.
    if (QFontInfo(webdings).family().compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0 &&
        QFontMetrics(webdings).inFont(character)) {
        button.setFont(webdings);
        button.setText(QString(character));
        return;
    }
    const auto draw = [glyph](const QColor& colour) {
        QPixmap shape(9, 9);
        shape.fill(Qt::transparent);
        QPainter painter(&shape);
        // Antialiasing is on only for the triangle; the square is drawn on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, glyph == Glyph::Play);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        if (glyph == Glyph::Play)
            painter.drawPolygon(QPolygonF({QPointF(1.5, 0), QPointF(8, 4.5), QPointF(1.5, 9)}));
        else
            painter.drawRect(1, 1, 7, 7);
        return shape;
    };
    const QPalette& palette = button.palette();
    QIcon icon;
    // The shape is drawn once in the active and once in the disabled button-text colour, so it
    // greys out with the button as text would.
    icon.addPixmap(draw(palette.color(QPalette::Active, QPalette::ButtonText)), QIcon::Normal);
    icon.addPixmap(draw(palette.color(QPalette::Disabled, QPalette::ButtonText)), QIcon::Disabled);
    button.setIcon(icon);
    button.setIconSize(QSize(9, 9));
}

} // namespace

StartupSongDialog::StartupSongDialog(Platform& platform, Language language, const QString& hl_path)
    : QWidget(nullptr), platform_(platform), language_(language), hl_path_(hl_path) {
    setObjectName(QStringLiteral("song_dialog"));
    setFixedSize(kClientWidth, kClientHeight);
    QFont form_font(QStringLiteral("Tahoma"));
    form_font.setPointSizeF(8.25);
    setFont(form_font);

    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };

    song_choice_box_ = named(new QGroupBox(this), "song_choice_box");
    song_choice_box_->setGeometry(4, -2, 372, 66);
    default_song_option_ = named(new QRadioButton(song_choice_box_), "default_song_option");
    default_song_option_->setGeometry(6, 14, 106, 18);
    default_song_option_->setChecked(true);
    custom_song_option_ = named(new QRadioButton(song_choice_box_), "custom_song_option");
    custom_song_option_->setGeometry(6, 35, 74, 18);
    missing_file_label_ = named(new QLabel(song_choice_box_), "missing_file_label");
    missing_file_label_->setGeometry(113, 16, 77, 17);
    missing_file_label_->hide();
    // The marker stays hidden and disabled until load_default_song finds no backup.
    missing_file_label_->setEnabled(false);
    custom_song_path_ = named(new QLineEdit(song_choice_box_), "custom_song_path");
    custom_song_path_->setGeometry(83, 36, 250, 19);
    // The path is read-only, so it changes only through the browse button.
    custom_song_path_->setReadOnly(true);
    custom_song_path_->setEnabled(false);
    browse_button_ = named(new QPushButton(QStringLiteral("..."), song_choice_box_), "browse_button");
    browse_button_->setGeometry(336, 37, 19, 18);
    browse_button_->setEnabled(false);

    player_box_ = named(new QGroupBox(this), "player_box");
    player_box_->setGeometry(4, 63, 371, 75);
    elapsed_label_ = named(new QLabel(QStringLiteral("00:00:00"), player_box_), "elapsed_label");
    elapsed_label_->setGeometry(16, 13, 50, 16);
    clock_separator_ = named(new QLabel(QStringLiteral(" - "), player_box_), "clock_separator");
    clock_separator_->setGeometry(62, 13, 10, 16);
    length_label_ = named(new QLabel(QStringLiteral("00:00:00"), player_box_), "length_label");
    length_label_->setGeometry(74, 13, 50, 16);
    position_slider_ = named(new QSlider(Qt::Horizontal, player_box_), "position_slider");
    position_slider_->setGeometry(9, 30, 352, 19);
    position_slider_->setTickPosition(QSlider::TicksBelow);
    play_button_ = named(new QPushButton(player_box_), "play_button");
    play_button_->setGeometry(14, 50, 17, 18);
    set_glyph(*play_button_, Glyph::Play);
    stop_button_ = named(new QPushButton(player_box_), "stop_button");
    stop_button_->setGeometry(33, 50, 17, 18);
    set_glyph(*stop_button_, Glyph::Stop);

    cancel_button_ = named(new QPushButton(this), "cancel_button");
    cancel_button_->setGeometry(227, 143, 73, 23);
    save_button_ = named(new QPushButton(this), "save_button");
    save_button_->setGeometry(301, 143, 73, 23);

    // The timer is only created here; it runs only between open_for_preview and close_preview or
    // leave.
    clock_timer_ = platform_.create_timer(this, kClockIntervalMs);
    clock_timer_->setObjectName(QStringLiteral("clock_timer"));

    // The texts of the current language.
    setWindowTitle(translate("StartupSongDialog", "Change Startup Song (mp3)"));
    missing_file_label_->setText(translate("StartupSongDialog", "(file missing)"));
    // Wide enough for the marker in either language (the Spanish one is longer than its place).
    missing_file_label_->resize(qMax(missing_file_label_->width(), missing_file_label_->sizeHint().width()),
                                missing_file_label_->height());
    default_song_option_->setText(translate("StartupSongDialog", "Default"));
    custom_song_option_->setText(translate("StartupSongDialog", "Custom"));
    cancel_button_->setText(translate("StartupSongDialog", "Cancel"));
    save_button_->setText(translate("StartupSongDialog", "Save"));

    // The player starts idle: clocks at zero, slider disabled with kIdleSliderMaximum, buttons
    // disabled.
    reset_display();

    connect(default_song_option_, &QRadioButton::clicked, this, &StartupSongDialog::default_clicked);
    connect(custom_song_option_, &QRadioButton::clicked, this, &StartupSongDialog::custom_clicked);
    connect(browse_button_, &QPushButton::clicked, this, &StartupSongDialog::browse_clicked);
    connect(play_button_, &QPushButton::clicked, this, &StartupSongDialog::play_clicked);
    connect(stop_button_, &QPushButton::clicked, this, &StartupSongDialog::stop_clicked);
    connect(save_button_, &QPushButton::clicked, this, &StartupSongDialog::save_clicked);
    connect(cancel_button_, &QPushButton::clicked, this, &StartupSongDialog::cancel_clicked);
    connect(clock_timer_, &QTimer::timeout, this, &StartupSongDialog::tick);
}

StartupSongDialog::~StartupSongDialog() {
    // The timer stops before the player closes, so no timeout reads a closed player.
    clock_timer_->stop();
    player_.close();
}

void StartupSongDialog::open_over(QWidget& main_window) {
    open_dialog(main_window, *this, DialogFrame::NoCloseBox);
}

QString StartupSongDialog::translate(const char* context, const char* source_text) const {
    return translated_text(language_, context, source_text);
}

void StartupSongDialog::show_message(const QString& message) {
    platform_.message_box(message, Platform::Buttons::Ok);
}

QString StartupSongDialog::media_folder_text() const {
    // The path is built with backslashes under the game folder. game_song_path and the callers
    // pass it through native_path before use.
    return game_folder(hl_path_) + QStringLiteral("cstrike\\media\\");
}

QString StartupSongDialog::game_song_path() const {
    return native_path(media_folder_text() + QStringLiteral("gamestartup.mp3"));
}

QString StartupSongDialog::backup_path() const {
    return platform_.program_folder() + QStringLiteral("/music_backup.mp3");
}

// ---- opening and closing --------------------------------------------------------------------

void StartupSongDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each opening prepares the default song once, when the dialog first appears.
    if (!activated_) {
        activated_ = true;
        load_default_song();
    }
}

void StartupSongDialog::hideEvent(QHideEvent* event) {
    // Hiding and closing both release the song but leave the display as it was. close_preview is
    // the path that also resets it.
    leave();
    QWidget::hideEvent(event);
}

void StartupSongDialog::closeEvent(QCloseEvent* event) {
    leave();
    QWidget::closeEvent(event);
}

// However the dialog goes away, the preview lets go of the song file.
void StartupSongDialog::leave() {
    clock_timer_->stop();
    song_open_ = false;
    player_.close();
}

// ---- preparing a song -------------------------------------------------------------------------

void StartupSongDialog::load_default_song() {
    const QString media_folder = native_path(media_folder_text());
    // The media folder is created when missing. Save still checks for it before copying.
    if (!platform_.folder_exists(media_folder))
        platform_.create_folder(media_folder);

    const QString backup = backup_path();
    const QString game_song = game_song_path();
    // The backup keeps the game's own song; once made it is never overwritten.
    if (!platform_.file_exists(backup) && platform_.file_exists(game_song) &&
        !platform_.copy_file(game_song, backup)) {
        show_message(translate("StartupSongDialog", "Unable To Back Up The Game's Song To:\r%1")
                         .arg(QDir::toNativeSeparators(backup)));
    }

    if (platform_.file_exists(backup)) {
        open_for_preview(backup);
        missing_file_label_->hide();
        missing_file_label_->setEnabled(false);
    } else {
        close_preview();
        missing_file_label_->show();
        missing_file_label_->setEnabled(true);
    }
}

void StartupSongDialog::load_custom_song() {
    // The path is trimmed before checking. A path to a file that no longer exists is cleared, so a
    // later Save reports a missing file with an empty name.
    const QString name = custom_song_path_->text().trimmed();
    if (name.isEmpty()) {
        close_preview();
    } else if (platform_.file_exists(name)) {
        open_for_preview(name);
    } else {
        close_preview();
        custom_song_path_->clear();
    }
}

void StartupSongDialog::open_for_preview(const QString& path) {
    // song_open_ is set even when the player cannot open the file, so ticks still run and show
    // position 0.
    song_open_ = true;
    // A file the player cannot open has no length: the clock then shows 00:00:00.
    player_.open(path);
    const qint32 length = player_.length_ms().value_or(0);

    elapsed_label_->setText(seconds_to_time(0));
    // The label rounds half to even while the slider range floors. A 90 500 ms song shows 00:01:30
    // with maximum 90, and 91 500 ms shows 00:01:32 with maximum 91.
    length_label_->setText(clock_text(length));
    position_slider_->setValue(0);
    // The slider's minimum stays 0; a length that cannot be read leaves an empty track.
    set_slider_maximum(static_cast<int>(qMax<qint64>(0, floor_div(length, 1000))));
    position_slider_->setValue(0);
    position_slider_->setEnabled(true);
    set_player_enabled(true);
    // Starting the timer here begins the once-a-second clock updates for this song.
    clock_timer_->start();
}

void StartupSongDialog::close_preview() {
    clock_timer_->stop();
    song_open_ = false;
    player_.close();
    reset_display();
}

void StartupSongDialog::reset_display() {
    elapsed_label_->setText(seconds_to_time(0));
    length_label_->setText(seconds_to_time(0));
    position_slider_->setValue(0);
    // The idle maximum of 10 gives the disabled slider a short row of ticks.
    set_slider_maximum(kIdleSliderMaximum);
    position_slider_->setEnabled(false);
    set_player_enabled(false);
}

// One tick a second while they stay apart; fewer ticks for a long song.
void StartupSongDialog::set_slider_maximum(int maximum) {
    constexpr int kMinimumTickGap = 6; // pixels
    position_slider_->setMaximum(maximum);
    // The track is the slider width less 20 pixels, at least 1 so the division below never divides
    // by zero.
    const int track = qMax(1, position_slider_->width() - 20);
    // The tick interval rounds up maximum × 6 / track. With a 352-pixel slider the track is 332: a
    // 300-second song gives (1800 + 331) / 332 = 6 seconds per tick, and a 30-second song gives 1.
    // The page step follows the tick interval.
    position_slider_->setTickInterval(qMax(1, (maximum * kMinimumTickGap + track - 1) / track));
    position_slider_->setPageStep(position_slider_->tickInterval());
}

void StartupSongDialog::set_player_enabled(bool enabled) {
    // The group box itself is included, so its frame and title grey out with the controls.
    for (QWidget* widget : {static_cast<QWidget*>(elapsed_label_), static_cast<QWidget*>(clock_separator_),
                            static_cast<QWidget*>(length_label_), static_cast<QWidget*>(play_button_),
                            static_cast<QWidget*>(stop_button_), static_cast<QWidget*>(player_box_)})
        widget->setEnabled(enabled);
}

// The clock shows where the song is; the slider follows it but does not seek.
void StartupSongDialog::tick() {
    if (!song_open_)
        return;
    // A song the player cannot follow reads as standing at its start.
    const qint32 position = player_.position_ms().value_or(0);
    elapsed_label_->setText(clock_text(position));
    const qint64 second = floor_div(position, 1000);
    // A position past the slider's floored maximum leaves the slider where it is, while the clock
    // still advances.
    if (second <= position_slider_->maximum())
        position_slider_->setValue(static_cast<int>(second));
}

// ---- buttons ------------------------------------------------------------------------------------

void StartupSongDialog::default_clicked() {
    // The default option disables the custom path and browse button, then reloads the backup.
    custom_song_path_->setEnabled(false);
    browse_button_->setEnabled(false);
    load_default_song();
}

void StartupSongDialog::custom_clicked() {
    // The custom option enables the path and browse button and opens whatever path is already in
    // the field.
    custom_song_path_->setEnabled(true);
    browse_button_->setEnabled(true);
    load_custom_song();
}

void StartupSongDialog::browse_clicked() {
    const QString chosen =
        platform_.open_file_dialog(translate("StartupSongDialog", "Pick Any Mp3 You Like"),
                                   translate("StartupSongDialog", "Mp3 Files (*.mp3)|*.mp3"));
    if (chosen.isEmpty())
        return;
    // The last four characters are compared case-insensitively, so "SONG.MP3" is accepted and any
    // other name is refused with a message.
    if (chosen.right(4).toLower() == QLatin1String(".mp3")) {
        custom_song_path_->setText(chosen);
        load_custom_song();
    } else {
        show_message(translate("StartupSongDialog", "Invalid File Type. You Have To Choose An Mp3 File."));
    }
}

void StartupSongDialog::play_clicked() {
    // Play always starts from the beginning.
    player_.play(0);
}

void StartupSongDialog::stop_clicked() {
    // Stop seeks to the start and pauses there, leaving the song open for the next play.
    player_.seek_and_play(0);
    player_.pause();
}

void StartupSongDialog::copy_over_game_song(const QString& from) {
    const QString target = game_song_path();
    // The failure message names the target path.
    if (!platform_.copy_file(from, target)) {
        show_message(translate("StartupSongDialog",
                               "Unable To Copy The Song Over:\r%1\rThe Game's Song Was Not Changed.")
                         .arg(target));
    }
}

void StartupSongDialog::save_clicked() {
    // The preview lets go of its file first, so that any song can be copied.
    clock_timer_->stop();
    song_open_ = false;
    player_.close();

    const QString media_folder = native_path(media_folder_text());
    const QString folder_message = translate("StartupSongDialog", "Cant Find Folder %1").arg(media_folder);
    // The default option needs the backup and the media folder. The custom option needs a
    // non-empty path to an existing file and the media folder. Each failure shows one message and
    // copies nothing.
    if (default_song_option_->isChecked()) {
        const QString backup = backup_path();
        if (!platform_.file_exists(backup))
            show_message(
                translate("StartupSongDialog", "File Missing %1").arg(QDir::toNativeSeparators(backup)));
        else if (!platform_.folder_exists(media_folder))
            show_message(folder_message);
        else
            copy_over_game_song(backup);
    } else {
        const QString name = custom_song_path_->text().trimmed();
        if (name.isEmpty() || !platform_.file_exists(name))
            show_message(translate("StartupSongDialog", "File Missing %1").arg(name));
        else if (!platform_.folder_exists(media_folder))
            show_message(folder_message);
        else
            copy_over_game_song(name);
    }
    // The dialog closes whatever the outcome. closeEvent then runs leave again, repeating the
    // release done above.
    close();
}

void StartupSongDialog::cancel_clicked() {
    // Cancel copies nothing; closeEvent releases the song through leave.
    close();
}
