// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline/commandline.h"

#include "questionfiles/datafolder.h"
#include "usermessage.h"
#include "version.h"

#include <QCommandLineParser>

#ifdef Q_OS_WIN
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#endif

namespace {

const QString DataFolderOption = QStringLiteral("data-folder");

// Qt's own options of a window program, taken out of the arguments by the application object.
QList<QCommandLineOption> qtWindowOptions()
{
    static const char *const withValue[] = {"platform", "platformpluginpath", "platformtheme",
        "plugin", "display", "geometry", "style", "stylesheet", "session", "name", "title",
        "qwindowgeometry", "qwindowtitle", "qwindowicon", "qmljsdebugger", "dialogs", "fontengine"};
    static const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    QList<QCommandLineOption> options;
    for (const char *name : withValue) {
        options.append(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("value")));
        options.last().setFlags(QCommandLineOption::HiddenFromHelp);
    }
    for (const char *name : flags) {
        options.append(QCommandLineOption(QString::fromLatin1(name)));
        options.last().setFlags(QCommandLineOption::HiddenFromHelp);
    }
    return options;
}

CommandLine::Outcome ending(int code, const QString &text)
{
    CommandLine::Outcome outcome;
    outcome.exitCode = code;
    outcome.output = text;
    return outcome;
}

} // namespace

namespace CommandLine {

QString version()
{
    return QStringLiteral(TORVALE_VERSION);
}

QString Outcome::value(const QString &option) const
{
    const QStringList values = m_values.value(option);
    return values.isEmpty() ? QString() : values.last();
}

Outcome parse(const QStringList &arguments, const Program &program)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words such as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(program.description);
    // Not addHelpOption(): its --help-all would promise Qt's options, which Qt lists only once
    // an application object exists.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption dataFolder(DataFolderOption,
        QStringLiteral("Use DIR as the data folder instead of the default one."),
        QStringLiteral("DIR"));
    parser.addOption(dataFolder);
    parser.addOptions(program.options);
    if (program.hasWindows)
        parser.addOptions(qtWindowOptions());
    if (!program.positionalSyntax.isEmpty())
        parser.addPositionalArgument(
            QStringLiteral("command"), program.positionalSyntax, program.positionalSyntax);

    // The usage line names the program as typed, not by the path it was started from.
    QString usage = parser.helpText();
    usage.replace(
        0, usage.indexOf(QLatin1String(" [options]")), QStringLiteral("Usage: ") + program.name);
    if (!parser.parse(arguments))
        return ending(2,
            program.name + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + usage);
    if (parser.isSet(help))
        return ending(0, usage);
    if (parser.isSet(versionOption))
        return ending(0, program.name + QLatin1Char(' ') + version() + QLatin1Char('\n'));

    Outcome outcome;
    outcome.dataFolder = parser.value(dataFolder);
    if (parser.isSet(dataFolder)) {
        const QuestionFiles::Status readable
            = QuestionFiles::DataFolder(outcome.dataFolder).checkRoot();
        if (!readable)
            return ending(1, readable.error().message() + QLatin1Char('\n'));
    }
    outcome.positional = parser.positionalArguments();
    for (const QCommandLineOption &option : program.options) {
        if (!parser.isSet(option))
            continue;
        for (const QString &name : option.names())
            outcome.m_values.insert(name, parser.values(option));
    }
    return outcome;
}

QStringList argumentsOf(int argc, const char *const *argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    // main() gets them in the ANSI code page, where a letter outside it (a Cyrillic folder on a
    // Western Windows) is already lost: they are read again as the system keeps them, in UTF-16.
    int count = 0;
    if (wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.append(QString::fromWCharArray(wide[i]));
        ::LocalFree(wide);
        // As Qt does: where the two readings of the command line differ in their count, the
        // arguments main() got stand.
        if (count == argc)
            return arguments;
        arguments.clear();
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int report(const Outcome &outcome)
{
    if (!outcome.exitCode)
        return 0;
    showUserMessage(
        outcome.output, *outcome.exitCode == 0 ? MessageKind::Output : MessageKind::Error);
    return *outcome.exitCode;
}

} // namespace CommandLine
