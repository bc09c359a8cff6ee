// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Modules are looked for in the program's own folders first, then in the folders added (the tests
// add the build folder), and nowhere else.
TEST(ProgramModules, AreLookedForBesideTheProgramThenInItsLibraryFolder) {
    const QStringList folders = program_modules::folders();
    ASSERT_GE(folders.size(), 2);
    const QString program_folder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(folders.at(0), program_folder);
    EXPECT_EQ(folders.at(1), QDir::cleanPath(program_folder + QStringLiteral("/../lib/paletrix/modules")));
    EXPECT_FALSE(folders.contains(QDir::currentPath()) && QDir::currentPath() != program_folder);
}

TEST(ProgramModules, AMissingModuleIsNullWithItsReason) {
    EXPECT_EQ(program_modules::load(QStringLiteral("paletrix_no_such_module")), nullptr);
    const QString reason = program_modules::last_error(QStringLiteral("paletrix_no_such_module"));
    EXPECT_TRUE(reason.contains(QStringLiteral("paletrix_no_such_module"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QCoreApplication::applicationDirPath())) << reason.toStdString();
}

// A file of the module's name that is no plugin (damaged, or another program's) is refused, not
// loaded blindly, and the refusal says why.
TEST(ProgramModules, AFileThatIsNoPluginIsRefused) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
#ifdef Q_OS_WIN
    const QString file_name = QStringLiteral("paletrix_damaged_module.dll");
#else
    const QString file_name = QStringLiteral("paletrix_damaged_module.so");
#endif
    QFile file(folder.filePath(file_name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    program_modules::add_folder(folder.path());

    EXPECT_EQ(program_modules::load(QStringLiteral("paletrix_damaged_module")), nullptr);
    const QString reason = program_modules::last_error(QStringLiteral("paletrix_damaged_module"));
    EXPECT_TRUE(reason.contains(file_name)) << reason.toStdString();
}
