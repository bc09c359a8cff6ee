// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_platform.h"

#include "platform/dialog_convention.h"
#include "platform/installed_layout.h"
#include "platform/list_choice_dialog.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

QtPlatform::QtPlatform(QWidget* dialog_parent) : dialog_parent_(dialog_parent) {}

QWidget* QtPlatform::box_parent() const {
    // A box asked for by an open dialog (song, panel icon, palette) belongs to that dialog: the
    // dialogs stay above other windows, so a box owned by the main window could open behind them.
    QWidget* active = QApplication::activeWindow();
    if (active && active != dialog_parent_ && active->isVisible() && active->isEnabled())
        return active;
    return dialog_parent_;
}

Platform::Answer QtPlatform::message_box(const QString& text, Buttons buttons, const QString& title) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QMessageBox box(buttons == Buttons::YesNo ? QMessageBox::Question : QMessageBox::NoIcon,
                    title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title, shown,
                    buttons == Buttons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    box_parent());
    const int pressed = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString qt_name_filter(const QString& filter) {
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar);
    QString patterns = filter.mid(bar + 1);
    patterns.replace(u';', u' ');
    return description + QStringLiteral(" (") + patterns + u')';
}

QString QtPlatform::open_file_dialog(const QString& title, const QString& filter) {
    // Qt's own dialog: the same look and the same language on every desktop.
    return QFileDialog::getOpenFileName(box_parent(), title, QString(), qt_name_filter(filter), nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString QtPlatform::save_file_dialog(const QString& title, const QString& filter,
                                     const QString& suggested_name) {
    return QFileDialog::getSaveFileName(box_parent(), title, suggested_name, qt_name_filter(filter), nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

void QtPlatform::set_dialog_language(Language language) {
    use_qt_translation(language);
}

QString QtPlatform::input_box(const QString& prompt, const QString& title, const QString& default_text) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(box_parent(), title, prompt, QLineEdit::Normal, default_text, &ok);
    return ok ? text : QString();
}

int QtPlatform::choose_from_list(const ListChoice& choice) {
    ListChoiceDialog dialog(choice);
    int answer = kChoiceCancelled;
    QEventLoop loop;
    QObject::connect(&dialog, &ListChoiceDialog::answered, &loop, [&](int value) {
        answer = value;
        loop.quit();
    });
    // The caller waits for the answer: nothing else of the program may run meanwhile, closing
    // the main window included.
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog_parent_) {
        open_dialog(*dialog_parent_, dialog);
    } else {
        dialog.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
        dialog.setFixedSize(dialog.size());
        dialog.show();
    }
    // The main window is disabled by open_dialog meanwhile and enabled again when the dialog hides.
    loop.exec();
    return answer;
}

QStringList QtPlatform::installed_fonts() {
    return QFontDatabase::families();
}

QSize QtPlatform::desktop_size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(0, 0);
}

QString choose_program_folder(const QString& executable_folder, const QString& fallback) {
    // Try to create a file rather than trusting permission bits: this is what config.dat needs.
    QTemporaryFile probe(executable_folder + QStringLiteral("/.paletrix-write-test-XXXXXX"));
    if (!is_installed_program_folder(executable_folder) && QFileInfo(executable_folder).isDir() && probe.open())
        return QDir::cleanPath(executable_folder);
    QDir().mkpath(fallback);
    return QDir::cleanPath(fallback);
}

QString QtPlatform::program_folder() {
    static const QString folder =
        choose_program_folder(QCoreApplication::applicationDirPath(),
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return folder;
}

QStringList steam_folders_for(SteamLayout layout, const QString& home_folder,
                              const QString& registry_steam_path) {
    QStringList folders;
    if (layout == SteamLayout::Windows) {
        if (!registry_steam_path.isEmpty())
            folders << QDir::cleanPath(QString(registry_steam_path).replace(u'\\', u'/'));
        folders << QStringLiteral("C:/Program Files (x86)/Steam");
        return folders;
    }
    if (home_folder.isEmpty())
        return folders;
    const QDir home(home_folder);
    for (const char* relative :
         {".steam/steam", ".local/share/Steam", ".var/app/com.valvesoftware.Steam/.local/share/Steam",
          "snap/steam/common/.local/share/Steam"})
        folders << home.filePath(QString::fromLatin1(relative));
    return folders;
}

QStringList QtPlatform::steam_folders() {
#ifdef Q_OS_WIN
    const QSettings steam(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                          QSettings::NativeFormat);
    return steam_folders_for(SteamLayout::Windows, QDir::homePath(),
                             steam.value(QStringLiteral("SteamPath")).toString());
#else
    return steam_folders_for(SteamLayout::Linux, QDir::homePath(), QString());
#endif
}

QString QtPlatform::short_date() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

bool QtPlatform::start_program(const QString& program, const QStringList& arguments,
                               const QString& working_folder) {
    return QProcess::startDetached(program, arguments, working_folder);
}

QString QtPlatform::find_executable(const QString& command) {
    return QStandardPaths::findExecutable(command);
}

void QtPlatform::set_topmost(QWidget* window) {
    if (!window)
        return;
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible)
        window->show(); // changing window flags hides the window
}

void QtPlatform::pump_events() {
    QCoreApplication::processEvents();
}

void register_bundled_fonts() {
#ifdef Q_OS_WIN
    // Windows has the fonts the game's schemes name, and its window system lists them. Qt's
    // offscreen platform (export, render, the tests) lists no system font there: it is given the
    // system's files of those families, then the fonts shipped in the program's fonts folder for
    // what the system lacks.
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    QStringList families = QFontDatabase::families();
    if (!families.contains(QLatin1String("Tahoma")) || !families.contains(QLatin1String("Marlett"))) {
        QSet<QString> registered; // file names, lower case
        const QDir system_fonts(QStandardPaths::writableLocation(QStandardPaths::FontsLocation));
        const QStringList scheme_families{QStringLiteral("tahoma*.ttf"), QStringLiteral("marlett.ttf"),
                                          QStringLiteral("verdana*.ttf"), QStringLiteral("arial*.ttf"),
                                          QStringLiteral("trebuc*.ttf"), QStringLiteral("cour*.ttf")};
        for (const QString& name : system_fonts.entryList(scheme_families, QDir::Files)) {
            if (QFontDatabase::addApplicationFont(system_fonts.filePath(name)) >= 0)
                registered.insert(name.toLower());
        }
        for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
            if (!registered.contains(name.toLower()))
                QFontDatabase::addApplicationFont(fonts.filePath(name));
        }
        families = QFontDatabase::families();
    }
    // What the system lacks of the other families the schemes name is drawn with DejaVu Sans,
    // as fontconfig does on Linux (a Windows without Verdana is rare; Wine is one).
    const QString fallback = QStringLiteral("DejaVu Sans");
    for (const char* family : {"Verdana", "Arial", "Trebuchet MS"}) {
        if (families.contains(QLatin1String(family)))
            continue;
        if (!families.contains(fallback)) {
            for (const QString& name : fonts.entryList({QStringLiteral("DejaVu*.ttf")}, QDir::Files))
                QFontDatabase::addApplicationFont(fonts.filePath(name));
            families = QFontDatabase::families();
        }
        QFont::insertSubstitution(QLatin1String(family), fallback);
    }
#else
    const QDir wine_fonts(QStringLiteral("/usr/share/wine/fonts"));
    // Only the TrueType files: the .fon bitmap files split "MS Sans Serif" into odd families.
    // The suffix is compared here rather than given as a name filter, which Qt matches with a
    // regular expression: that would load and compile the regular-expression library at every
    // start for this one list.
    for (const QString& name : wine_fonts.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".ttf")))
            QFontDatabase::addApplicationFont(wine_fonts.filePath(name));
    }
#endif
}
