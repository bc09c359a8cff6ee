/*
 * Runs the dialog that sets the game's startup song, cstrike\media\gamestartup.mp3, either to the
 * default song or to an mp3 the user picks. The first time the dialog appears, it backs the game's
 * song up into the program folder; from then on, Default means that backup. The chosen song is
 * previewed through media_ under the single alias kAlias, and a one-second timer moves the clock
 * and the slider. Save first releases every media file, then copies the chosen song over the
 * game's. Hiding or closing the dialog always stops the timer and closes the media.
 */
#include "music/mp3_form.h"

#include "platform/dialog_convention.h"
#include "platform/game_paths.h"
#include "platform/platform.h"
#include "platform/ui_text.h"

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
constexpr int kIdleSliderMaximum = 10;

// a ÷ b rounded down, for b > 0.
qint64 floor_div(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// a ÷ b rounded to the nearest whole number, halves to the even one, for b > 0.
qint64 round_half_even_div(qint64 a, qint64 b) {
    // Example: 2500 / 1000 gives q = 2 and twice_rest = 1000, which equals b with q even, so the
    // result stays 2. 3500 / 1000 gives q = 3, which is odd, so it becomes 4.
    const qint64 q = floor_div(a, b);
    const qint64 twice_rest = 2 * (a - q * b);
    if (twice_rest > b || (twice_rest == b && q % 2 != 0))
        return q + 1;
    return q;
}

// Milliseconds as the clock shows them: whole seconds, halves to even.
QString clock_text(qint64 ms) {
    // An unreadable length of -1 ms gives q = -1 and twice_rest = 1998, which is more than 1000,
    // so it rounds to 0 seconds.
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
    // QFontInfo reports the family actually resolved, so a substituted font fails this test even
    // though Webdings was requested.
    if (QFontInfo(webdings).family().compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0 &&
        QFontMetrics(webdings).inFont(character)) {
        button.setFont(webdings);
        button.setText(QString(character));
        return;
    }
    // The same shape is drawn once per colour, so the icon follows the palette for both the
    // enabled and the disabled button.
    const auto draw = [glyph](const QColor& colour) {
        QPixmap shape(9, 9);
        shape.fill(Qt::transparent);
        QPainter painter(&shape);
        // Antialiasing is used only for the triangle's slanted edges; the square is left
        // unsmoothed so its edges stay on whole pixels.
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
    icon.addPixmap(draw(palette.color(QPalette::Active, QPalette::ButtonText)), QIcon::Normal);
    icon.addPixmap(draw(palette.color(QPalette::Disabled, QPalette::ButtonText)), QIcon::Disabled);
    button.setIcon(icon);
    button.setIconSize(QSize(9, 9));
}

} // namespace

Mp3Form::Mp3Form(Platform& platform, Language language, const QString& hl_path)
    : QWidget(nullptr), platform_(platform), language_(language), hl_path_(hl_path) {
    setObjectName(QStringLiteral("Mp3Form"));
    setFixedSize(kClientWidth, kClientHeight);
    QFont form_font(QStringLiteral("Tahoma"));
    form_font.setPointSizeF(8.25);
    setFont(form_font);

    // Returns the widget with its own type, so each member keeps its exact pointer type after
    // naming.
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };

    Frame1 = named(new QGroupBox(this), "Frame1");
    Frame1->setGeometry(4, -2, 372, 66);
    Option1_0 = named(new QRadioButton(Frame1), "Option1(0)");
    Option1_0->setGeometry(6, 14, 106, 18);
    Option1_0->setChecked(true);
    Option1_1 = named(new QRadioButton(Frame1), "Option1(1)");
    Option1_1->setGeometry(6, 35, 74, 18);
    Label4 = named(new QLabel(Frame1), "Label4");
    Label4->setGeometry(113, 16, 77, 17);
    // The "file missing" marker starts hidden and disabled; load_default_song shows it only when
    // no backup exists.
    Label4->hide();
    Label4->setEnabled(false);
    Text1 = named(new QLineEdit(Frame1), "Text1");
    Text1->setGeometry(83, 36, 250, 19);
    // The path is read-only, so it can be set only through the "..." button.
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    Command1 = named(new QPushButton(QStringLiteral("..."), Frame1), "Command1");
    Command1->setGeometry(336, 37, 19, 18);
    Command1->setEnabled(false);

    Frame2 = named(new QGroupBox(this), "Frame2");
    Frame2->setGeometry(4, 63, 371, 75);
    Label1 = named(new QLabel(QStringLiteral("00:00:00"), Frame2), "Label1");
    Label1->setGeometry(16, 13, 50, 16);
    Label2 = named(new QLabel(QStringLiteral(" - "), Frame2), "Label2");
    Label2->setGeometry(62, 13, 10, 16);
    Label3 = named(new QLabel(QStringLiteral("00:00:00"), Frame2), "Label3");
    Label3->setGeometry(74, 13, 50, 16);
    Slider1 = named(new QSlider(Qt::Horizontal, Frame2), "Slider1");
    Slider1->setGeometry(9, 30, 352, 19);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Command4 = named(new QPushButton(Frame2), "Command4");
    Command4->setGeometry(14, 50, 17, 18);
    set_glyph(*Command4, Glyph::Play);
    Command6 = named(new QPushButton(Frame2), "Command6");
    Command6->setGeometry(33, 50, 17, 18);
    set_glyph(*Command6, Glyph::Stop);

    Command2 = named(new QPushButton(this), "Command2");
    Command2->setGeometry(227, 143, 73, 23);
    Command3 = named(new QPushButton(this), "Command3");
    Command3->setGeometry(301, 143, 73, 23);

    Timer1 = platform_.create_timer(this, kClockIntervalMs);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // The texts of the current language.
    setWindowTitle(text("Change Startup Song (mp3)", "Cambiar Musica De Fondo (mp3)"));
    Label4->setText(text("(file missing)", "(falta el archivo)"));
    // Wide enough for the marker in either language (the Spanish one is longer than its place).
    Label4->resize(qMax(Label4->width(), Label4->sizeHint().width()), Label4->height());
    Option1_0->setText(text("Default", "Predeterminado"));
    Option1_1->setText(text("Custom", "Personal"));
    Command2->setText(text("Cancel", "Cancelar"));
    Command3->setText(text("Save", "Guardar"));

    // Sets the idle state (an empty clock, a disabled slider and disabled player) before any song
    // is opened.
    reset_display();

    connect(Option1_0, &QRadioButton::clicked, this, &Mp3Form::default_clicked);
    connect(Option1_1, &QRadioButton::clicked, this, &Mp3Form::custom_clicked);
    connect(Command1, &QPushButton::clicked, this, &Mp3Form::browse_clicked);
    connect(Command4, &QPushButton::clicked, this, &Mp3Form::play_clicked);
    connect(Command6, &QPushButton::clicked, this, &Mp3Form::stop_clicked);
    connect(Command3, &QPushButton::clicked, this, &Mp3Form::save_clicked);
    connect(Command2, &QPushButton::clicked, this, &Mp3Form::cancel_clicked);
    connect(Timer1, &QTimer::timeout, this, &Mp3Form::tick);
}

Mp3Form::~Mp3Form() {
    // The timer is stopped before the media is closed, so no tick reads a position from a closed
    // alias.
    Timer1->stop();
    media_.close_all_media();
}

void Mp3Form::open_over(QWidget& main_window) {
    open_dialog(main_window, *this, DialogFrame::NoCloseBox);
}

QString Mp3Form::text(const char* english, const char* spanish) const {
    return ui_text(language_, english, spanish);
}

void Mp3Form::show_message(const QString& message) {
    platform_.message_box(message, Platform::Buttons::Ok);
}

QString Mp3Form::media_folder_text() const {
    // Builds the path with backslashes; game_song_path converts the whole path through
    // native_path.
    return game_folder(hl_path_) + QStringLiteral("cstrike\\media\\");
}

QString Mp3Form::game_song_path() const {
    return native_path(media_folder_text() + QStringLiteral("gamestartup.mp3"));
}

QString Mp3Form::backup_path() const {
    return platform_.program_folder() + QStringLiteral("/music_backup.mp3");
}

// ---- opening and closing --------------------------------------------------------------------

void Mp3Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each opening prepares the default song once, when the dialog first appears.
    if (!activated_) {
        activated_ = true;
        load_default_song();
    }
}

void Mp3Form::hideEvent(QHideEvent* event) {
    // hideEvent and closeEvent can both run when the dialog goes away; leave can safely run twice,
    // because each of its steps only stops or closes.
    leave();
    QWidget::hideEvent(event);
}

void Mp3Form::closeEvent(QCloseEvent* event) {
    leave();
    QWidget::closeEvent(event);
}

// However the dialog goes away, the preview lets go of every song file.
void Mp3Form::leave() {
    Timer1->stop();
    song_open_ = false;
    media_.close_all_media();
}

// ---- preparing a song -------------------------------------------------------------------------

void Mp3Form::load_default_song() {
    const QString media_folder = native_path(media_folder_text());
    // The folder is created here so that Save later finds it.
    if (!platform_.folder_exists(media_folder))
        platform_.create_folder(media_folder);

    const QString backup = backup_path();
    const QString game_song = game_song_path();
    // The backup keeps the game's own song; once made it is never overwritten.
    if (!platform_.file_exists(backup) && platform_.file_exists(game_song) &&
        !platform_.copy_file(game_song, backup)) {
        show_message(text("Unable To Back Up The Game's Song To:\r%1",
                          "No Se Pudo Hacer Una Copia De La Musica Del Juego En:\r%1")
                         .arg(QDir::toNativeSeparators(backup)));
    }

    // The Default preview plays the backup, not the game's file, because an earlier Save may
    // already have copied a custom song over the game's file.
    if (platform_.file_exists(backup)) {
        open_for_preview(backup);
        Label4->hide();
        Label4->setEnabled(false);
    } else {
        close_preview();
        Label4->show();
        Label4->setEnabled(true);
    }
}

void Mp3Form::load_custom_song() {
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        close_preview();
    } else if (platform_.file_exists(name)) {
        open_for_preview(name);
    } else {
        close_preview();
        // A name whose file no longer exists is cleared, so Save then reports an empty name.
        Text1->clear();
    }
}

void Mp3Form::open_for_preview(const QString& path) {
    song_open_ = true;
    // Closing the alias first lets it be opened again for a different file.
    media_.close_media(QString::fromLatin1(kAlias));
    // A file the player cannot open reads as length -1: the clock then shows 00:00:00.
    media_.open_media(QString::fromLatin1(kAlias), path);
    const qint32 length = media_.media_length(QString::fromLatin1(kAlias));

    Label1->setText(seconds_to_time(0));
    // For example, a length of 185600 ms is shown as 186 seconds.
    Label3->setText(clock_text(length));
    Slider1->setValue(0);
    // The slider's minimum stays 0; a length that cannot be read leaves an empty track.
    set_slider_maximum(static_cast<int>(qMax<qint64>(0, floor_div(length, 1000))));
    Slider1->setValue(0);
    Slider1->setEnabled(true);
    set_player_enabled(true);
    Timer1->start();
}

void Mp3Form::close_preview() {
    Timer1->stop();
    song_open_ = false;
    media_.close_media(QString::fromLatin1(kAlias));
    reset_display();
}

void Mp3Form::reset_display() {
    Label1->setText(seconds_to_time(0));
    Label3->setText(seconds_to_time(0));
    Slider1->setValue(0);
    set_slider_maximum(kIdleSliderMaximum);
    Slider1->setEnabled(false);
    set_player_enabled(false);
}

// One tick a second while they stay apart; fewer ticks for a long song.
void Mp3Form::set_slider_maximum(int maximum) {
    constexpr int kMinimumTickGap = 6; // pixels
    Slider1->setMaximum(maximum);
    // The track is estimated as the slider's width less 20 pixels, and never less than 1, so the
    // division below cannot divide by zero.
    const int track = qMax(1, Slider1->width() - 20);
    // The gap between ticks is rounded up. For a 300-second song on the 352-pixel slider the track
    // is 332, giving (1800 + 331) / 332 = 6: one tick every 6 seconds, about 6.6 pixels apart. The
    // idle maximum of 10 gives an interval of 1.
    Slider1->setTickInterval(qMax(1, (maximum * kMinimumTickGap + track - 1) / track));
    // The page step matches the tick interval, so a click on the track moves the slider one tick.
    Slider1->setPageStep(Slider1->tickInterval());
}

void Mp3Form::set_player_enabled(bool enabled) {
    for (QWidget* widget :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
          static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command6), static_cast<QWidget*>(Frame2)})
        widget->setEnabled(enabled);
}

// The clock shows where the song is; the slider follows it but does not seek.
void Mp3Form::tick() {
    // Ticks that arrive after close_preview or leave are ignored, so a closed alias is never asked
    // for its position.
    if (!song_open_)
        return;
    const qint32 position = media_.media_position(QString::fromLatin1(kAlias));
    Label1->setText(clock_text(position));
    const qint64 second = floor_div(position, 1000);
    // The slider moves only while the second still falls within the track. For example, a position
    // of 61499 ms shows 61 on the clock and puts the slider at 61.
    if (second <= Slider1->maximum())
        Slider1->setValue(static_cast<int>(second));
}

// ---- buttons ------------------------------------------------------------------------------------

void Mp3Form::default_clicked() {
    Text1->setEnabled(false);
    Command1->setEnabled(false);
    load_default_song();
}

void Mp3Form::custom_clicked() {
    Text1->setEnabled(true);
    Command1->setEnabled(true);
    load_custom_song();
}

void Mp3Form::browse_clicked() {
    const QString chosen = platform_.open_file_dialog(text("Pick Any Mp3 You Like", "Elija El Mp3 Que Desee"),
                                                      QStringLiteral("Mp3 Files (*.mp3)|*.mp3"));
    if (chosen.isEmpty())
        return;
    // The extension test ignores case, so "Song.MP3" is accepted as well.
    if (chosen.right(4).toLower() == QLatin1String(".mp3")) {
        Text1->setText(chosen);
        load_custom_song();
    } else {
        show_message(text("Invalid File Type. You Have To Choose An Mp3 File.",
                          "Archivo Inválido. Debe Seleccionar Un Archivo De Sonido Formato Mp3."));
    }
}

void Mp3Form::play_clicked() {
    media_.play_media(QString::fromLatin1(kAlias), 0);
}

void Mp3Form::stop_clicked() {
    // The song is rewound as well as stopped, so the next tick shows the clock back at the start.
    media_.rewind_media(QString::fromLatin1(kAlias), 0);
    media_.stop_media(QString::fromLatin1(kAlias));
}

void Mp3Form::copy_over_game_song(const QString& from) {
    const QString target = game_song_path();
    // A failed copy only shows a message; the dialog still closes afterwards.
    if (!platform_.copy_file(from, target)) {
        show_message(text("Unable To Copy The Song Over:\r%1\rThe Game's Song Was Not Changed.",
                          "No Se Pudo Copiar La Musica Sobre:\r%1\rLa Musica Del Juego No Se Cambio.")
                         .arg(target));
    }
}

void Mp3Form::save_clicked() {
    // The preview lets go of its file first, so that any song can be copied.
    Timer1->stop();
    song_open_ = false;
    media_.close_all_media();

    const QString media_folder = native_path(media_folder_text());
    const QString folder_message =
        text("Cant Find Folder %1", "No Se Encontro La Carpeta %1").arg(media_folder);
    if (Option1_0->isChecked()) {
        const QString backup = backup_path();
        if (!platform_.file_exists(backup))
            show_message(
                text("File Missing %1", "Falta El Archivo %1").arg(QDir::toNativeSeparators(backup)));
        else if (!platform_.folder_exists(media_folder))
            show_message(folder_message);
        else
            copy_over_game_song(backup);
    } else {
        const QString name = Text1->text().trimmed();
        // An empty name leads to the same "file missing" message, with nothing after it.
        if (name.isEmpty() || !platform_.file_exists(name))
            show_message(text("File Missing %1", "Falta El Archivo %1").arg(name));
        else if (!platform_.folder_exists(media_folder))
            show_message(folder_message);
        else
            copy_over_game_song(name);
    }
    // Save closes the dialog in every case, including after an error message.
    close();
}

void Mp3Form::cancel_clicked() {
    // Closing runs closeEvent, which releases the preview through leave.
    close();
}
