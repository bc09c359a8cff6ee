#include "editor/main_window.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Paletrix"));
    QApplication::setOrganizationName(QStringLiteral("Paletrix"));

    // --screenshot FILE: once start-up has finished, save the main window as a PNG, print the
    // file's path and quit. Used to look at the editor on a machine without a display.
    QCommandLineParser options;
    const QCommandLineOption screenshot_option(QStringLiteral("screenshot"),
                                               QStringLiteral("Save the main window as PNG after start-up."),
                                               QStringLiteral("file"));
    options.addOption(screenshot_option);
    options.process(app);
    const QString screenshot = options.value(screenshot_option);

    register_bundled_fonts();

    QtPlatform platform;
    MainWindow main_window(platform);
    platform.set_dialog_parent(&main_window);
    if (main_window.start() == SchemeSession::Start::Quit)
        return 0;

    main_window.set_startup_finished_handler([&](SchemeSession::Start result) {
        if (result == SchemeSession::Start::Quit) {
            QApplication::quit();
            return;
        }
        if (screenshot.isEmpty())
            return;
        QTimer::singleShot(0, &main_window, [&] {
            if (!main_window.grab().save(screenshot, "PNG")) {
                std::fprintf(stderr, "paletrix: cannot write %s\n", qPrintable(screenshot));
                QApplication::exit(1);
                return;
            }
            std::printf("%s\n", qPrintable(screenshot));
            std::fflush(stdout);
            QApplication::quit();
        });
    });
    main_window.show();
    return app.exec();
}
