#include "app/command_line.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

CommandLine read(QStringList arguments) {
    arguments.prepend("paletrix");
    return read_command_line(arguments);
}

struct ProgramRun {
    int exit_code = -1;
    QString out;
    QString err;
};

// Runs the built program without any window system: no display and no Qt platform chosen, so a
// program that opened a window, or only connected to a display, would fail instead of answering.
ProgramRun run_program(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PALETRIX_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

TEST(CommandLine, RunsTheEditorWithTheScreenshotItWasAskedFor) {
    const CommandLine plain = read({});
    EXPECT_EQ(plain.action, CommandLine::Action::RunEditor);
    EXPECT_TRUE(plain.screenshot.isEmpty());
    EXPECT_EQ(plain.show, "main");

    const CommandLine notes = read({"--screenshot", "/tmp/a.png", "--show=notes"});
    EXPECT_EQ(notes.action, CommandLine::Action::RunEditor);
    EXPECT_EQ(notes.screenshot, "/tmp/a.png");
    EXPECT_EQ(notes.show, "notes");
}

TEST(CommandLine, QtsOwnWindowOptionsAreLeftToQt) {
    const CommandLine line =
        read({"-platform", "offscreen", "-style", "Fusion", "-reverse", "--show", "song"});
    EXPECT_EQ(line.action, CommandLine::Action::RunEditor);
    EXPECT_EQ(line.show, "song");
}

TEST(CommandLine, WrongCommandLinesFailWithAMessageNamingTheProblem) {
    const CommandLine unknown = read({"--bogus"});
    EXPECT_EQ(unknown.action, CommandLine::Action::Fail);
    EXPECT_TRUE(unknown.text.contains("Unknown option 'bogus'")) << unknown.text.toStdString();
    EXPECT_TRUE(unknown.text.contains("paletrix --help"));

    const CommandLine missing_value = read({"--screenshot"});
    EXPECT_EQ(missing_value.action, CommandLine::Action::Fail);
    EXPECT_TRUE(missing_value.text.contains("screenshot")) << missing_value.text.toStdString();

    const CommandLine bad_show = read({"--screenshot", "a.png", "--show", "everything"});
    EXPECT_EQ(bad_show.action, CommandLine::Action::Fail);
    EXPECT_TRUE(bad_show.text.contains("--show takes main, ingame, lang, notes, icon, song"));

    // One plain argument is a theme to import; a second one, or one beside --import, is an error.
    const CommandLine theme = read({"theme.zip"});
    EXPECT_EQ(theme.action, CommandLine::Action::RunEditor);
    EXPECT_EQ(theme.import_path, "theme.zip");
    EXPECT_EQ(read({"--import", "folder/"}).import_path, "folder/");
    for (const QStringList& stray : {QStringList{"a.zip", "scheme.res"}, QStringList{"--import", "a.zip", "scheme.res"}}) {
        const CommandLine result = read(stray);
        EXPECT_EQ(result.action, CommandLine::Action::Fail);
        EXPECT_TRUE(result.text.contains("unexpected argument 'scheme.res'")) << result.text.toStdString();
    }
}

TEST(CommandLine, HelpListsTheProgramsOptionsOnly) {
    for (const char* asked : {"--help", "-h", "-?"}) {
        SCOPED_TRACE(asked);
        const CommandLine help = read({asked});
        ASSERT_EQ(help.action, CommandLine::Action::PrintHelp);
        EXPECT_TRUE(help.text.startsWith("Usage: paletrix [options] [theme]\n")) << help.text.toStdString();
        for (const char* shown : {"--help", "--version", "--screenshot <file>", "--show <what>", "--import <path>"})
            EXPECT_TRUE(help.text.contains(shown)) << shown;
        EXPECT_FALSE(help.text.contains("platform"));
        EXPECT_FALSE(help.text.contains("help-all"));
    }
}

TEST(CommandLine, VersionIsTheProjectVersion) {
    const CommandLine version = read({"--version"});
    EXPECT_EQ(version.action, CommandLine::Action::PrintVersion);
    EXPECT_EQ(version.text, "Paletrix 3.0\n");
}

TEST(ProgramCommandLine, AnswersHelpVersionAndErrorsWithoutAWindowSystem) {
    const ProgramRun version = run_program({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out, "Paletrix 3.0\n");

    const ProgramRun help = run_program({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.out.contains("--screenshot <file>"));

    const ProgramRun unknown = run_program({"--colour", "red"});
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.startsWith("paletrix: Unknown option 'colour'.")) << unknown.err.toStdString();
}
