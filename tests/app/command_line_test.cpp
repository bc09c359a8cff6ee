// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "program_run.h"

#include <gtest/gtest.h>

namespace {

// Parses `arguments` as the program would get them: read_command_line expects the program name
// first, so it is put before them.
CommandLine read(QStringList arguments) {
    arguments.prepend("paletrix");
    return read_command_line(arguments);
}

} // namespace

// With no arguments the editor runs with no screenshot and the main view; --screenshot and --show
// set those two, and --show takes both the spaced and the = form.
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

// Qt's single-dash window options such as -platform, -style and -reverse are let through, and the
// options after them are still read.
TEST(CommandLine, QtsOwnWindowOptionsAreLeftToQt) {
    const CommandLine line =
        read({"-platform", "offscreen", "-style", "Fusion", "-reverse", "--show", "song"});
    EXPECT_EQ(line.action, CommandLine::Action::RunEditor);
    EXPECT_EQ(line.show, "song");
}

// An unknown option is named without its dashes, and the message points to paletrix --help.
TEST(CommandLine, WrongCommandLinesFailWithAMessageNamingTheProblem) {
    const CommandLine unknown = read({"--bogus"});
    EXPECT_EQ(unknown.action, CommandLine::Action::Fail);
    EXPECT_TRUE(unknown.text.contains("Unknown option 'bogus'")) << unknown.text.toStdString();
    EXPECT_TRUE(unknown.text.contains("paletrix --help"));

    // A value option at the end of the line, with no value after it, fails and names the option.
    const CommandLine missing_value = read({"--screenshot"});
    EXPECT_EQ(missing_value.action, CommandLine::Action::Fail);
    EXPECT_TRUE(missing_value.text.contains("screenshot")) << missing_value.text.toStdString();

    // --show checks its value against a fixed list of views and quotes that list in the message.
    const CommandLine bad_show = read({"--screenshot", "a.png", "--show", "everything"});
    EXPECT_EQ(bad_show.action, CommandLine::Action::Fail);
    EXPECT_TRUE(bad_show.text.contains("--show takes main, ingame, lang, notes, icon, song, palette"));

    // One plain argument is a theme to import; a second one, or one beside --import, is an error.
    const CommandLine theme = read({"theme.zip"});
    // A bare argument becomes import_path and still runs the editor; --import sets the same field.
    EXPECT_EQ(theme.action, CommandLine::Action::RunEditor);
    EXPECT_EQ(theme.import_path, "theme.zip");
    EXPECT_EQ(read({"--import", "folder/"}).import_path, "folder/");
    // Each stray list has one argument too many, and the message names the surplus one,
    // scheme.res, not the theme before it.
    for (const QStringList& stray :
         {QStringList{"a.zip", "scheme.res"}, QStringList{"--import", "a.zip", "scheme.res"}}) {
        const CommandLine result = read(stray);
        EXPECT_EQ(result.action, CommandLine::Action::Fail);
        EXPECT_TRUE(result.text.contains("unexpected argument 'scheme.res'")) << result.text.toStdString();
    }
}

// The commands take --game, --scheme, --scene and -o, and Qt's -platform may come after them.
TEST(CommandLine, ExportAndRenderTakeTheirOptions) {
    const CommandLine render = read({"render", "--game", "/games/hl", "--scheme", "t.zip", "--scene",
                                     "ingame", "-o", "out.png", "-platform", "offscreen"});
    EXPECT_EQ(render.action, CommandLine::Action::Render);
    EXPECT_EQ(render.game, "/games/hl");
    EXPECT_EQ(render.scheme, "t.zip");
    EXPECT_EQ(render.scene, "ingame");
    EXPECT_EQ(render.output, "out.png");
    // platform_chosen records that a Qt platform was named on the line, here offscreen.
    EXPECT_TRUE(render.platform_chosen);

    // Options may come before the command; the defaults: the configured game, its own scheme, the
    // menu scene, and the platform left for the program to choose.
    const CommandLine plain = read({"--output=a.png", "render"});
    // An --output= given before the command still belongs to that command.
    EXPECT_EQ(plain.action, CommandLine::Action::Render);
    EXPECT_EQ(plain.output, "a.png");
    EXPECT_TRUE(plain.game.isEmpty());
    EXPECT_TRUE(plain.scheme.isEmpty());
    EXPECT_EQ(plain.scene, "menu");
    // Without -platform this stays false, which leaves the choice of platform to the program.
    EXPECT_FALSE(plain.platform_chosen);

    // export keeps -o and --scheme as given, and a folder name is accepted as the scheme.
    const CommandLine exported = read({"export", "-o", "theme.zip", "--scheme", "dir"});
    EXPECT_EQ(exported.action, CommandLine::Action::Export);
    EXPECT_EQ(exported.output, "theme.zip");
    EXPECT_EQ(exported.scheme, "dir");
}

// Each case must fail with its message as a substring after the paletrix: prefix; options of the
// wrong command, empty values, a second command and unknown options are all refused the same way.
TEST(CommandLine, ExportAndRenderRefuseWhatTheyDoNotTake) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"export"}, "export needs the file to write: -o <file.zip>."},
        {{"render", "--game", "g"}, "render needs the file to write: -o <file.png>."},
        {{"render", "-o", ""}, "render needs the file to write"},
        {{"render", "-o", "a.png", "--scene", "lobby"}, "--scene takes menu, ingame; not 'lobby'."},
        // The scenes carry the game's texts only, so there is no language to choose.
        {{"render", "-o", "a.png", "--lang", "es"}, "Unknown option 'lang'."},
        {{"export", "-o", "a.zip", "--scene", "menu"}, "'--scene' is an option of render only."},
        {{"render", "-o", "a.png", "--screenshot", "b.png"}, "'--screenshot' is not an option of render."},
        {{"export", "-o", "a.zip", "--game", ""}, "--game needs the game's folder."},
        {{"export", "-o", "a.zip", "--scheme", ""}, "--scheme needs"},
        {{"export", "render", "-o", "a.zip"}, "unexpected argument 'render'."},
        // A plain argument other than a command is a theme to import, which takes no -o.
        {{"import", "-o", "a.zip"}, "'--output' is an option of the export and render commands."},
        {{"--game", "g"}, "'--game' is an option of the export and render commands."},
        {{"-o", "a.png"}, "'--output' is an option of the export and render commands."},
        {{"render", "--frobnicate", "-o", "a.png"}, "Unknown option 'frobnicate'."},
    };
    // The argument list is printed beside a failed expectation, so the case that failed can be
    // told apart.
    for (const auto& c : cases) {
        const CommandLine line = read(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::Fail) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(line.text.startsWith("paletrix: ")) << line.text.toStdString();
        EXPECT_TRUE(line.text.contains(c.message)) << line.text.toStdString();
    }
}

// The three help spellings give the same text, which lists the editor's options, the commands with
// their options, and the exit status.
TEST(CommandLine, HelpListsTheProgramsOptionsOnly) {
    for (const char* asked : {"--help", "-h", "-?"}) {
        SCOPED_TRACE(asked);
        const CommandLine help = read({asked});
        ASSERT_EQ(help.action, CommandLine::Action::PrintHelp);
        EXPECT_TRUE(help.text.startsWith("Usage: paletrix [options] [theme]\n")) << help.text.toStdString();
        for (const char* shown :
             {"--help", "--version", "--screenshot <file>", "--show <what>", "--import <path>",
              "paletrix export [--game <dir>]", "paletrix render [--game <dir>]", "  export  ", "  render  ",
              "--game <dir>", "--scheme <path>", "-o, --output <file>", "--scene <scene>", "Exit status"})
            EXPECT_TRUE(help.text.contains(shown)) << shown;
        // The options of the commands are listed once, in their own section.
        EXPECT_EQ(help.text.count("  --scheme <path>"), 1);
        // Qt's own options and the refused --lang stay out of the help text.
        EXPECT_FALSE(help.text.contains("platform"));
        EXPECT_FALSE(help.text.contains("help-all"));
        EXPECT_FALSE(help.text.contains("--lang"));
    }
}

// --version prints the program name and the project version, ending in a newline.
TEST(CommandLine, VersionIsTheProjectVersion) {
    const CommandLine version = read({"--version"});
    EXPECT_EQ(version.action, CommandLine::Action::PrintVersion);
    EXPECT_EQ(version.text, "Paletrix 3.0\n");
}

// The built program runs here with no display; help and version exit 0, and a command-line error
// exits 2.
TEST(ProgramCommandLine, AnswersHelpVersionAndErrorsWithoutAWindowSystem) {
    const ProgramRun version = run_program({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.out, "Paletrix 3.0\n");

    const ProgramRun help = run_program({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.out.contains("--screenshot <file>"));

    const ProgramRun unknown = run_program({"--colour", "red"});
    EXPECT_EQ(unknown.exit_code, 2);
    // A refused line prints nothing on standard output; its message goes to standard error only.
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.startsWith("paletrix: Unknown option 'colour'.")) << unknown.err.toStdString();
}
