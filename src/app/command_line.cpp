#include "app/command_line.h"

#include "platform/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

namespace {

constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication read themselves, with whether they take a value.
// The parser knows them so that they are no errors, and hides them from --help.
struct QtOption {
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

CommandLine failure(const QString& message) {
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.text = QStringLiteral("paletrix: ") + message +
                  QStringLiteral("\nTry 'paletrix --help' for more information.\n");
    return result;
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
    parser.addPositionalArgument(QStringLiteral("theme"), QStringLiteral("A theme to import, as with --import."),
                                 QStringLiteral("[theme]"));
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takes_value)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments))
        return failure(parser.errorText());
    CommandLine result;
    if (parser.isSet(help_option)) {
        result.action = CommandLine::Action::PrintHelp;
        // The parser names the program by the path it was started with, or by a placeholder
        // before QApplication exists: the usage line names the command instead.
        const QString help = parser.helpText();
        result.text = QStringLiteral("Usage: paletrix [options] [theme]") + help.mid(help.indexOf(u'\n'));
        return result;
    }
    if (parser.isSet(version_option)) {
        result.action = CommandLine::Action::PrintVersion;
        result.text = QStringLiteral("Paletrix " PALETRIX_VERSION "\n");
        return result;
    }
    // One plain argument is a theme to import, as a file manager's "Open with" passes it.
    const QStringList plain = parser.positionalArguments();
    if (plain.size() > 1 || (plain.size() == 1 && parser.isSet(import_option)))
        return failure(QStringLiteral("unexpected argument '%1'.").arg(plain.last()));
    result.screenshot = parser.value(screenshot_option);
    result.import_path = plain.isEmpty() ? parser.value(import_option) : plain.first();
    result.show = parser.value(show_option);
    if (!kShowChoices.contains(result.show))
        return failure(QStringLiteral("--show takes ") + kShowChoices.join(QStringLiteral(", ")) +
                       QStringLiteral("; not '%1'.").arg(result.show));
    return result;
}

CommandLine read_command_line(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return read_command_line(arguments);
}

int finish_without_editor(const CommandLine& command_line) {
    const QByteArray text = command_line.text.toLocal8Bit();
    const bool failed = command_line.action == CommandLine::Action::Fail;
    std::fputs(text.constData(), failed ? stderr : stdout);
    std::fflush(failed ? stderr : stdout);
    return failed ? kUsageError : 0;
}
