// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_modules.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test program runs with a QApplication on the offscreen platform, so widgets, fonts and
// pictures work without a display, and with its own empty settings folder.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's modules (song playback, zip archives) are built beside the program, not
    // beside the test programs.
    program_modules::add_folder(QStringLiteral(PALETRIX_MODULE_DIR));
#ifdef Q_OS_WIN
    // Qt's offscreen platform lists no system font on Windows: without these the tests would
    // measure and draw with no font at all (on Linux fontconfig always has some).
    register_bundled_fonts();
#endif
    // The player's settings (recent palette colours) go to a folder of the test run, never to
    // the real user's.
    QTemporaryDir settings_folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_folder.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
