#include "core/version.h"
#include "ui/controls/appearance.h"
#include "ui/controls/zoom.h"
#include "ui/main/form1.h"
#include "ui/session/ending.h"
#include "ui/session/remembered.h"
#include "ui/session/screen_check.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The options Qt itself takes from a program's command line, with those
// that take a value; they are Qt's to use, not unknown options.
constexpr const char *ToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "name", "title", "visual", "style", "stylesheet",
    "qmljsdebugger",
};
constexpr const char *ToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// An answer on the terminal: 0 once it is written whole, 1 when it could
// not be (a full disk, a closed pipe), said on stderr.
int answered(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size())
        && std::fflush(stdout) == 0)
        return 0;
    std::fprintf(stderr, "%s: could not write to standard output: %s\n",
                 qPrintable(QCoreApplication::applicationName()), std::strerror(errno));
    return 1;
}

// The program's command line: no arguments of its own besides --help and
// --version, which answer on the terminal, before the toolkit looks for a
// display, and open no window.
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    CommandLine()
    {
        parser.setApplicationDescription(
            QStringLiteral("Tarvelo: pay scales of Saudi government employees, their step tables, details and "
                           "calculators."));
        // Qt's options are single words after one dash ("-platform xcb").
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const char *name : ToolkitOptionsWithValue) {
            QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char *name : ToolkitFlags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }

    // The platform asked for with -platform, empty when none is.
    QString platform() const { return parser.value(QStringLiteral("platform")); }

    // The display asked for with -display, empty when none is.
    QString display() const { return parser.value(QStringLiteral("display")); }

    // Qt names the program in its usage only once it runs.
    QString usage() const
    {
        return parser.helpText().replace(QStringLiteral("<executable_name>"), QCoreApplication::applicationName());
    }

    // What the program does with its command line: -1 to go on and open its
    // window, otherwise the status to end with, the question answered or
    // the mistake reported with the usage.
    int outcome(const QStringList &arguments)
    {
        QString mistake;
        if (!parser.parse(arguments))
            mistake = parser.errorText();
        else if (!parser.positionalArguments().isEmpty())
            mistake = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().constFirst();
        else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
            return answered(usage());
        else if (parser.isSet(version))
            return answered(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
                            + u'\n');
        if (mistake.isEmpty())
            return -1;
        std::fprintf(stderr, "%s\n\n%s", qPrintable(mistake), qPrintable(usage()));
        return 1;
    }
};

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("tarvelo"));
    QCoreApplication::setApplicationVersion(version::Number);
    if (const int status = CommandLine().outcome(argumentsOf(argc, argv)); status >= 0)
        return status;

    CommandLine commandLine;
    commandLine.parser.parse(argumentsOf(argc, argv));
    if (const QString missing = screen::whyNone(commandLine.platform(), commandLine.display());
        !missing.isEmpty()) {
        std::fputs(qPrintable(missing), stderr);
        return 1;
    }

    int status = 0;
    {
        QApplication app(argc, argv);
        ui::setUpApplication(app);
        ending::watch(app);
        ui::zoom::restoreSaved();
        ui::zoom::watchKeys(app);
        Form1 window;
        ui::zoom::fitOnOpening(window);
        window.show();
        status = app.exec();
    }
    // What the windows remembered as they went.
    remembered::writeNow();
    return status;
}
