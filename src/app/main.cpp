// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/scheme_commands.h"
#include "editor/about_dialog.h"
#include "editor/color_picker.h"
#include "editor/editing_strips.h"
#include "editor/history_window.h"
#include "editor/themes_window.h"
#include "editor/in_game_scene.h"
#include "editor/language_dialog.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/panel_icon_dialog.h"
#include "editor/startup_song_dialog.h"
#include "platform/parent_console.h"
#include "platform/qt_platform.h"
#include "platform/version.h"
#include "platform/whole_caption_style.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

// What --screenshot grabs once start-up has finished.
QWidget* prepare_screenshot(MainWindow& window, const QString& what) {
    if (what == QLatin1String("main"))
        return &window;
    if (what == QLatin1String("ingame")) {
        // The in-game scene with both mock-ups, as a Client colour item shows it.
        set_shown(*window.menu_scene(), false);
        set_shown(*window.in_game_scene(), true);
        set_shown(*window.in_game_scene()->command_menu(), true);
        set_shown(*window.in_game_scene()->scoreboard(), true);
        return &window;
    }
    if (what == QLatin1String("lang")) {
        window.language_button()->click();
        return window.language_dialog();
    }
    if (what == QLatin1String("notes")) {
        window.about_button()->click();
        return window.about_dialog();
    }
    if (what == QLatin1String("icon")) {
        window.panel_icon_button()->click();
        return window.panel_icon_dialog();
    }
    if (what == QLatin1String("song")) {
        window.song_button()->click();
        return window.song_dialog();
    }
    if (what == QLatin1String("history")) {
        window.history_button()->click();
        return window.history_window();
    }
    if (what == QLatin1String("themes")) {
        window.themes_button()->click();
        return window.themes_window();
    }
    if (what == QLatin1String("palette")) {
        // The palette waits for its answer in a loop of its own: it is opened from the event loop,
        // and found open when the picture is taken.
        QTimer::singleShot(0, &window, [&window] { emit window.color_strip()->swatch()->clicked(); });
        return &window;
    }
    return nullptr;
}

// The palette, when it is open: it belongs to no window.
QWidget* open_palette() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<ColorPicker*>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

void name_application() {
    QApplication::setApplicationName(QStringLiteral("Paletrix"));
    QApplication::setOrganizationName(QStringLiteral("Paletrix"));
    QApplication::setApplicationVersion(QStringLiteral(PALETRIX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PALETRIX_APP_ID));
}

// Qt's notes about its surroundings (no XDG_RUNTIME_DIR, ...) are nothing a user of export or
// render can act on: standard error carries the command's own messages and Qt's serious ones only.
void print_serious_qt_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    const QByteArray text = (message + u'\n').toLocal8Bit();
    std::fputs(text.constData(), stderr);
}

// export, render and check: no window opens, so they need no display. Unless the user chose a window
// system, Qt's offscreen one is taken.
int run_without_window(const CommandLine& command_line, int argc, char* argv[]) {
    if (!command_line.platform_chosen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(print_serious_qt_messages);
    QApplication app(argc, argv);
    name_application();
    register_bundled_fonts();
    QtPlatform platform;
    const CommandOutcome outcome = run_scheme_command(command_line, platform);
    const QByteArray output = outcome.output.toLocal8Bit();
    std::fputs(output.constData(), stdout);
    std::fflush(stdout);
    const QByteArray messages = outcome.messages.toLocal8Bit();
    std::fputs(messages.constData(), stderr);
    std::fflush(stderr);
    return outcome.exit_code;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine command_line = read_command_line(argc, argv);
    // Everything but a plain editor start prints something (help, version, errors, the path of a
    // screenshot); a plain start leaves the console it came from alone.
    if (command_line.action != CommandLine::Action::RunEditor || !command_line.screenshot.isEmpty())
        attach_to_parent_console();
    if (command_line.action == CommandLine::Action::Export ||
        command_line.action == CommandLine::Action::Render ||
        command_line.action == CommandLine::Action::Check)
        return run_without_window(command_line, argc, argv);
    if (command_line.action != CommandLine::Action::RunEditor)
        return finish_without_editor(command_line);
    QApplication app(argc, argv);
    name_application();
#ifdef Q_OS_WIN
    // Windows' styles cut off the descenders of the top row's low buttons' captions.
    QApplication::setStyle(new WholeCaptionStyle);
#endif
    const QString screenshot = command_line.screenshot;
    const QString show = command_line.show;
    const QString import_path = command_line.import_path;

    register_bundled_fonts();

    QtPlatform platform;
    MainWindow main_window(platform);
    platform.set_dialog_parent(&main_window);
    if (main_window.start() == EditorSession::Start::Quit)
        return 0;

    main_window.set_startup_finished_handler([&](EditorSession::Start result) {
        if (result == EditorSession::Start::Quit) {
            QApplication::quit();
            return;
        }
        if (!import_path.isEmpty())
            main_window.import_theme_from(import_path);
        if (screenshot.isEmpty())
            return;
        QTimer::singleShot(0, &main_window, [&] {
            QWidget* target = prepare_screenshot(main_window, show);
            // Let the dialog or scene lay itself out and paint before it is grabbed.
            const auto grab = [&, target] {
                QWidget* shown = show == QLatin1String("palette") ? open_palette() : target;
                if (!shown || !shown->grab().save(screenshot, "PNG")) {
                    std::fprintf(stderr, "paletrix: cannot write %s\n", qPrintable(screenshot));
                    QApplication::exit(1);
                    return;
                }
                std::printf("%s\n", qPrintable(screenshot));
                std::fflush(stdout);
                // Ends without closing the window: a picture was asked for, not a question about
                // saving (an imported theme leaves the scheme modified).
                QApplication::exit(0);
            };
            // The History and Themes windows are grabbed once their pictures are drawn.
            auto* history = qobject_cast<HistoryWindow*>(target);
            auto* themes = qobject_cast<ThemesWindow*>(target);
            if (history && !history->pictures_drawn())
                QObject::connect(history, &HistoryWindow::all_pictures_drawn, &main_window,
                                 [grab] { QTimer::singleShot(50, grab); });
            else if (themes && !themes->pictures_drawn())
                QObject::connect(themes, &ThemesWindow::all_pictures_drawn, &main_window,
                                 [grab] { QTimer::singleShot(50, grab); });
            else
                QTimer::singleShot(50, &main_window, grab);
        });
    });
    main_window.show();
    return app.exec();
}
