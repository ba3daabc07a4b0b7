// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline/commandline.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Each test runs CommandLine::parse in this process on a list of arguments and checks the Outcome:
// its exit code, what it prints, and the values it hands to the program.
class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void programOptions();

private:
    // Lives as long as the test object: it is the "existing data folder" row's folder and the
    // parent of "missing", which is never made.
    QTemporaryDir m_dir;
};

namespace {

// Every row parses against this Program, whose one option and positional FILE give the usage line
// "Usage: prog [options] FILE"; hasWindows decides whether Qt's own options are taken (run on) or
// refused (exit 2).
CommandLine::Program program(bool hasWindows)
{
    return {QStringLiteral("prog"), QStringLiteral("Does things."), hasWindows,
        {QCommandLineOption(
            {QStringLiteral("set")}, QStringLiteral("The set."), QStringLiteral("NAME"))},
        QStringLiteral("FILE")};
}

} // namespace

void TstCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("hasWindows");
    QTest::addColumn<int>("exitCode"); // -1: the program runs on
    QTest::addColumn<QStringList>("outputHas");

    // Only named, never created, so reading it fails with "No such file or directory".
    const QString missing = m_dir.filePath(QStringLiteral("missing"));
    const QString usage = QStringLiteral("Usage: prog [options] FILE");
    // Built from CommandLine::version() itself, so the row holds however the number reads: the
    // program's name, a space, the version and a newline.
    const QString version = QStringLiteral("prog %1\n").arg(CommandLine::version());
    // The help lists --data-folder <DIR> although program() never declares it: parse adds that
    // option on its own.
    QTest::newRow("help") << QStringList {QStringLiteral("--help")} << false << 0
                          << QStringList {usage, QStringLiteral("Does things."),
                                 QStringLiteral("--data-folder <DIR>"), QStringLiteral("--set")};
    // Qt lists its own options only once an application object exists: no --help-all.
    QTest::newRow("no help-all") << QStringList {QStringLiteral("--help-all")} << true << 2
                                 << QStringList {QStringLiteral("Unknown option 'help-all'")};
    // The help only has to hold the usage; the check in parse() that "platform" is printed only
    // with exit code 2 makes sure Qt's options stay out of it.
    QTest::newRow("help hides Qt's options")
        << QStringList {QStringLiteral("-h")} << true << 0 << QStringList {usage};
    QTest::newRow("version") << QStringList {QStringLiteral("--version")} << false << 0
                             << QStringList {version};
    // Usage errors end with 2, the message led by the Program's name "prog" and followed by the
    // usage.
    QTest::newRow("unknown option")
        << QStringList {QStringLiteral("--frobnicate")} << false << 2
        << QStringList {QStringLiteral("prog: Unknown option 'frobnicate'."), usage};
    QTest::newRow("missing value") << QStringList {QStringLiteral("--data-folder")} << false << 2
                                   << QStringList {QStringLiteral("Missing value after"), usage};
    // Qt's options in their three forms, "-name value", "-name=value" and a bare flag, all pass in
    // a window program, which then runs on with no exit code.
    QTest::newRow("Qt's options in a window program") << QStringList {QStringLiteral("-platform"),
        QStringLiteral("offscreen"), QStringLiteral("-style=fusion"), QStringLiteral("-reverse"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("T")}
                                                      << true << -1 << QStringList();
    // The same -platform in a console program is an unknown option.
    QTest::newRow("Qt's options in a console program")
        << QStringList {QStringLiteral("-platform"), QStringLiteral("offscreen")} << false << 2
        << QStringList {QStringLiteral("Unknown option 'platform'")};
    // A data folder that cannot be read ends with 1, the path written with the system's
    // separators; hasWindows differs between these rows, so the check holds for both kinds of
    // program.
    QTest::newRow("missing data folder")
        << QStringList {QStringLiteral("--data-folder"), missing} << true << 1
        << QStringList {QStringLiteral("Could not read %1: No such file or directory\n")
                            .arg(QDir::toNativeSeparators(missing))};
    // A file in place of the folder, or on its way, says so in the system's words.
    const QString file = QCoreApplication::applicationFilePath();
    // The test program's own path, surely an existing file.
    QTest::newRow("data folder is a file")
        << QStringList {QStringLiteral("--data-folder"), file} << true << 1
        << QStringList {QStringLiteral("Could not read %1: Not a directory\n")
                            .arg(QDir::toNativeSeparators(file))};
    const QString underFile = file + QStringLiteral("/quiz");
    QTest::newRow("data folder under a file")
        << QStringList {QStringLiteral("--data-folder"), underFile} << false << 1
        << QStringList {QStringLiteral("Could not read %1: Not a directory\n")
                            .arg(QDir::toNativeSeparators(underFile))};
    // A folder that exists lets the program run on, with nothing printed.
    QTest::newRow("existing data folder") << QStringList {QStringLiteral("--data-folder"),
        m_dir.path()} << false << -1 << QStringList();
}

void TstCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, hasWindows);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outputHas);

    // The first argument stands for the program's path; the messages name the Program ("prog"),
    // not this path.
    arguments.prepend(QStringLiteral("/usr/bin/prog"));
    const CommandLine::Outcome outcome = CommandLine::parse(arguments, program(hasWindows));
    // No exit code becomes -1, the table's mark for a program that runs on.
    QCOMPARE(outcome.exitCode.value_or(-1), exitCode);
    // Each part only has to appear somewhere in the output; on failure the whole output is
    // printed.
    for (const QString &part : outputHas)
        QVERIFY2(outcome.output.contains(part), qPrintable(outcome.output));
    // Only the rows that refuse -platform may print "platform", so no help text lists Qt's
    // options.
    QVERIFY(!outcome.output.contains(QLatin1String("platform")) || exitCode == 2);
    QVERIFY(!outcome.output.contains(QLatin1String("--help-all")));
}

// --set given twice, once as "--set a" and once as "--set=b", yields the last value; --data-folder
// lands in dataFolder, and isSet answers false for it.
void TstCommandLine::programOptions()
{
    const CommandLine::Outcome outcome
        = CommandLine::parse({QStringLiteral("prog"), QStringLiteral("--set"), QStringLiteral("a"),
                                 QStringLiteral("--data-folder"), m_dir.path(),
                                 QStringLiteral("--set=b"), QStringLiteral("file.txt")},
            program(false));
    // No exit code: the program runs on.
    QVERIFY(!outcome.exitCode);
    QCOMPARE(outcome.dataFolder, m_dir.path());
    QVERIFY(outcome.isSet(QStringLiteral("set")));
    QCOMPARE(outcome.value(QStringLiteral("set")), QStringLiteral("b"));
    QCOMPARE(outcome.positional, QStringList {QStringLiteral("file.txt")});
    QVERIFY(!outcome.isSet(QStringLiteral("data-folder")));
}

// The test runs with a QCoreApplication, no GUI application.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
