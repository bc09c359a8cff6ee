// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "platform/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace {

// The options QGuiApplication and QApplication read themselves, with whether they take a value.
// The parser knows them so that they are no errors, and hides them from --help.
struct QtOption {
    // Each entry is registered as a hidden option. Without it, parse() would reject Qt's own
    // options, and a value such as "offscreen" after -platform would become a positional argument
    // and be taken as a theme to import.
    const char* name;
    bool takes_value;
};
constexpr QtOption kQtOptions[] = {{"platform", true},
                                   {"platformpluginpath", true},
                                   {"platformtheme", true},
                                   {"plugin", true},
                                   {"qwindowgeometry", true},
                                   {"geometry", true},
                                   {"qwindowtitle", true},
                                   {"title", true},
                                   {"qwindowicon", true},
                                   {"icon", true},
                                   {"session", true},
                                   {"display", true},
                                   {"name", true},
                                   {"style", true},
                                   {"stylesheet", true},
                                   {"qmljsdebugger", true},
                                   {"reverse", false},
                                   {"widgetcount", false},
                                   {"testability", false},
                                   {"sync", false},
                                   {"nograb", false},
                                   {"dograb", false},
                                   {"visual", true}};

// The text ends with the help hint. finish_without_editor prints it to stderr and returns
// kExitUsage.
CommandLine failure(const QString& message) {
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.text = QStringLiteral("paletrix: ") + message +
                  QStringLiteral("\nTry 'paletrix --help' for more information.\n");
    return result;
}

// The options of export and render. `hidden` keeps them out of the general option list: the help
// lists them in a section of their own.
QList<QCommandLineOption> command_options(bool hidden) {
    // read_command_line picks these out by index (game, scheme, output, scene), so this order must
    // be kept.
    QList<QCommandLineOption> options{
        {QStringLiteral("game"),
         QStringLiteral("The folder holding the game's executable and cstrike/ (default: the game in "
                        "config.dat). It gives the menu background, the panel icon, and the scheme files "
                        "--scheme does not give."),
         QStringLiteral("dir")},
        {QStringLiteral("scheme"),
         QStringLiteral("A theme to use instead of the game's scheme files: a zip archive, a folder, or "
                        "TrackerScheme.res or ClientScheme.res alone. A file the editor would replace by "
                        "its factory scheme (damaged, empty) is refused."),
         QStringLiteral("path")},
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("The file to write (required); an existing file is replaced."),
         QStringLiteral("file")},
        {QStringLiteral("scene"),
         QStringLiteral("render: the scene to draw, ") + kSceneChoices.join(QStringLiteral(" or ")) +
             QStringLiteral(" (with both mock-ups) (default: menu)."),
         QStringLiteral("scene")},
    };
    // The real parser gets hidden copies. help_text builds a second parser with visible copies
    // only to print them in their own section.
    if (hidden)
        for (QCommandLineOption& option : options)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

// The option lines of a help text, without the lines before them.
QString option_lines(const QString& help) {
    const qsizetype at = help.indexOf(QStringLiteral("Options:\n"));
    // 9 is the length of "Options:\n". When the marker is missing, the whole text is returned.
    return at < 0 ? help : help.mid(at + 9);
}

QString help_text(const QString& general_help) {
    QCommandLineParser commands;
    commands.addOptions(command_options(false));
    // The parser's own first line, which carries the program name, is cut off at its first
    // newline. The fixed usage lines take its place.
    return QStringLiteral("Usage: paletrix [options] [theme]\n"
                          "       paletrix export [--game <dir>] [--scheme <path>] -o <file.zip>\n"
                          "       paletrix render [--game <dir>] [--scheme <path>] [--scene menu|ingame]\n"
                          "                       -o <file.png>") +
           general_help.mid(general_help.indexOf(u'\n')) +
           QStringLiteral("\nCommands (they open no window and end when done):\n"
                          "  export  Write a theme archive: resource/TrackerScheme.res and\n"
                          "          resource/ClientScheme.res as Save writes them,\n"
                          "          resource/icon_steam.tga when the panel icon is not the default\n"
                          "          one, and preview.png and preview-ingame.png, the two scenes.\n"
                          "  render  Draw one preview scene as the editor shows it into a PNG file.\n"
                          "\nOptions of export and render:\n") +
           option_lines(commands.helpText()) +
           QStringLiteral(
               "\nExit status: 0 when done, 1 when the command failed, 2 for a wrong command line.\n");
}

} // namespace

CommandLine read_command_line(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform offscreen" as Qt's options are written; short options are never bundled.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Paletrix edits the colours and fonts of the Counter-Strike 1.6 menus."));
    // Help and version are options of our own: the parser's ready-made ones bring --help-all,
    // which would list Qt's options, and name the program by a QApplication not made yet.
    const QCommandLineOption help_option({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                         QStringLiteral("Show this help and quit."));
    const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                            QStringLiteral("Show the version and quit."));
    parser.addOption(help_option);
    parser.addOption(version_option);
    const QCommandLineOption screenshot_option(
        QStringLiteral("screenshot"),
        QStringLiteral("Once start-up has finished, save a picture of the editor as a PNG file, print "
                       "its path and quit."),
        QStringLiteral("file"));
    // The default "main" means value() returns "main" when --show is absent. The editor branch
    // then checks it against kShowChoices.
    const QCommandLineOption show_option(QStringLiteral("show"),
                                         QStringLiteral("What the screenshot shows: ") +
                                             kShowChoices.join(QStringLiteral(", ")) +
                                             QStringLiteral(" (default: main)."),
                                         QStringLiteral("what"), QStringLiteral("main"));
    const QCommandLineOption import_option(
        QStringLiteral("import"),
        QStringLiteral("Once start-up has finished, import the theme at PATH (a .zip archive, a folder or "
                       "a .res scheme file) as the Import button does; nothing is saved until you save."),
        QStringLiteral("path"));
    parser.addOption(screenshot_option);
    parser.addOption(show_option);
    parser.addOption(import_option);
    // This positional argument only feeds the help text; the parser accepts any number of them.
    // The limit of one is enforced after parsing.
    parser.addPositionalArgument(QStringLiteral("theme"),
                                 QStringLiteral("A theme to import, as with --import."),
                                 QStringLiteral("[theme]"));
    // The references below point into this list, which outlives every use inside this function.
    const QList<QCommandLineOption> command_option_list = command_options(true);
    parser.addOptions(command_option_list);
    const QCommandLineOption& game_option = command_option_list[0];
    const QCommandLineOption& scheme_option = command_option_list[1];
    const QCommandLineOption& output_option = command_option_list[2];
    const QCommandLineOption& scene_option = command_option_list[3];
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takes_value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // This catches unknown options, options missing their value, and values given to options that
    // take none.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    CommandLine result;
    // Help is checked first, before version and before any other validation. For example,
    // "paletrix export --help" prints the help even without -o.
    if (parser.isSet(help_option)) {
        result.action = CommandLine::Action::PrintHelp;
        // The parser names the program by the path it was started with, or by a placeholder
        // before QApplication exists: the usage lines name the command instead.
        result.text = help_text(parser.helpText());
        return result;
    }
    if (parser.isSet(version_option)) {
        result.action = CommandLine::Action::PrintVersion;
        result.text = QStringLiteral("Paletrix " PALETRIX_VERSION "\n");
        return result;
    }
    // This is recorded for every mode, including the commands.
    result.platform_chosen = parser.isSet(QStringLiteral("platform"));

    const QStringList positional = parser.positionalArguments();
    // value(0) yields an empty string when there are no positional arguments. In that case neither
    // command matches, and the editor branch runs.
    const QString command = positional.value(0);
    const bool is_export = command == QLatin1String("export");
    const bool is_render = command == QLatin1String("render");
    // At most one positional argument is allowed. For example, "export x" and "a.zip b.zip" both
    // fail here.
    if (positional.size() > 1)
        return failure(QStringLiteral("unexpected argument '%1'.").arg(positional.at(1)));

    // This is the editor branch. The hidden export and render options are refused first, named by
    // their last (long) name, such as '--output' for -o.
    if (!is_export && !is_render) {
        for (const QCommandLineOption& option : command_option_list)
            if (parser.isSet(option))
                return failure(QStringLiteral("'--%1' is an option of the export and render commands.")
                                   .arg(option.names().constLast()));
        // One plain argument is a theme to import, as a file manager's "Open with" passes it.
        if (!positional.isEmpty() && parser.isSet(import_option))
            return failure(QStringLiteral("unexpected argument '%1'.").arg(command));
        // The theme comes either from the positional argument or from --import, never from both.
        result.import_path = positional.isEmpty() ? parser.value(import_option) : command;
        result.screenshot = parser.value(screenshot_option);
        result.show = parser.value(show_option);
        if (!kShowChoices.contains(result.show))
            return failure(QStringLiteral("--show takes ") + kShowChoices.join(QStringLiteral(", ")) +
                           QStringLiteral("; not '%1'.").arg(result.show));
        return result;
    }

    result.action = is_export ? CommandLine::Action::Export : CommandLine::Action::Render;
    // A command refuses the editor-only options. For example, "render --show main" gives "'--show'
    // is not an option of render."
    for (const QCommandLineOption* option : {&screenshot_option, &show_option, &import_option})
        if (parser.isSet(*option))
            return failure(
                QStringLiteral("'--%1' is not an option of %2.").arg(option->names().constFirst(), command));
    if (is_export)
        if (parser.isSet(scene_option))
            return failure(
                QStringLiteral("'--%1' is an option of render only.").arg(scene_option.names().constFirst()));
    result.game = parser.value(game_option);
    result.scheme = parser.value(scheme_option);
    result.output = parser.value(output_option);
    // An option given with an empty value, such as --game "", is an error. An absent option leaves
    // the field empty, and the command is left to apply its default.
    if (parser.isSet(game_option) && result.game.isEmpty())
        return failure(QStringLiteral("--game needs the game's folder."));
    if (parser.isSet(scheme_option) && result.scheme.isEmpty())
        return failure(QStringLiteral("--scheme needs a zip archive, a folder or a scheme file."));
    if (result.output.isEmpty())
        return failure(
            QStringLiteral("%1 needs the file to write: -o <%2>.")
                .arg(command, is_export ? QStringLiteral("file.zip") : QStringLiteral("file.png")));
    // When --scene is absent, result.scene keeps the initial value of CommandLine. That value must
    // itself be in kSceneChoices, because the check below also runs for export.
    if (parser.isSet(scene_option))
        result.scene = parser.value(scene_option);
    if (!kSceneChoices.contains(result.scene))
        return failure(QStringLiteral("--scene takes ") + kSceneChoices.join(QStringLiteral(", ")) +
                       QStringLiteral("; not '%1'.").arg(result.scene));
    return result;
}

CommandLine read_command_line(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return read_command_line(arguments);
}

// Failures go to stderr and return kExitUsage. Help and version go to stdout and return
// kExitSuccess. The stream is flushed because the caller is expected to exit right after.
int finish_without_editor(const CommandLine& command_line) {
    const QByteArray text = command_line.text.toLocal8Bit();
    const bool failed = command_line.action == CommandLine::Action::Fail;
    std::fputs(text.constData(), failed ? stderr : stdout);
    std::fflush(failed ? stderr : stdout);
    return failed ? kExitUsage : kExitSuccess;
}
