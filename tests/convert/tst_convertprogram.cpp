// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convertprocess.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"
#include "support/questionfixtures.h"
#include "support/simulatedfulldisk.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <numeric>

using QuestionFiles::QuestionRecord;

using namespace QuestionFixtures;

// The tests of the converter's exit codes, messages, written files and concurrency. init gives
// each test a fresh folder with a data folder, one set and one pool question, plus the input
// files. run executes the converter on that folder, and dataFiles snapshots the data folder so
// each test can prove what changed or did not.
class TstConvertProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exitCodes_data();
    void exitCodes();
    void importWrites_data();
    void importWrites();
    void exportWrites();
    void summaryLine_data();
    void summaryLine();
    void nothingImportedLeavesNoSet_data();
    void nothingImportedLeavesNoSet();
    void showPrintsTheFields_data();
    void showPrintsTheFields();
    void importMakesTheDefaultDataFolder();
    void poolImportTakenBackOnFailure();
    void helpAndVersion();
    void twoConvertersAtOnce();

private:
    using Run = ConvertProcess::Run;
    // Passes the test's folder alongside the arguments, which name their files as DIR/...
    Run run(QStringList arguments) const { return ConvertProcess::run(arguments, m_dir->path()); }
    QMap<QString, QByteArray> dataFiles() const;
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Recreated in every init, so each test starts from the same files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Two acceptable questions. The first has its right answer second of three (B); the second has two
// answers, with the right one first (A).
const QByteArray GoodGift = "Who's buried in Grant's tomb?{~Grant =Jefferson ~no one}\n\n"
                            "2+2? {=4 ~3}\n";
const QByteArray MixedGift = "2+2? {=4 ~3}\n\nWrite an essay. {}\n";
// Both questions are refused: an essay and a matching question.
const QByteArray RefusedGift = "Write an essay. {}\n\nMatch them. {=a -> 1 =b -> 2 =c -> 3}\n";

} // namespace

// out.txt is a file that exports without --force must not replace. new.txt is deliberately absent,
// so tests can check it was never created.
void TstConvertProgram::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    writeFile(path(QStringLiteral("data/sets/existing")), bytesOf(record(1)));
    // The pool holds only question 1, so an import of good.gift fills 2 and 3, and "2+2?" lands at
    // 3.
    writePool(path(QStringLiteral("data/randomfolder")), {1});
    writeFile(path(QStringLiteral("good.gift")), GoodGift);
    writeFile(path(QStringLiteral("mixed.txt")), MixedGift);
    writeFile(path(QStringLiteral("refused.gift")), RefusedGift);
    writeFile(path(QStringLiteral("notes.txt")), "Just some notes.\n");
    writeFile(path(QStringLiteral("out.txt")), "keep me");
}

// Walks the data folder recursively, hidden files included, so journals or temporary files left
// behind by a run would show up. Keys are full paths, so a file moved between folders also counts
// as a difference.
QMap<QString, QByteArray> TstConvertProgram::dataFiles() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(
        path(QStringLiteral("data")), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(file, readFile(file));
    }
    return files;
}

// Exit code 0 is success and 1 is a refusal or a failed read or write. Code 2 is a usage error,
// whose last line points to --help, except for an unknown option, whose last line is the usage
// line.
void TstConvertProgram::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("lastLine");

    // Splits on single spaces, so no argument here may itself contain a space.
    const auto args
        = [](const char *line) { return QString::fromUtf8(line).split(QLatin1Char(' ')); };
    const QString nothingImported = QStringLiteral("0 imported, 0 refused");
    const QString nothingExported = QStringLiteral("0 exported, 0 refused");
    // Without --keep-going, one refused question stops the whole import, so the good first
    // question is not counted either.
    QTest::newRow("refused question")
        << args("import DIR/mixed.txt --set new") << 1 << QStringLiteral("0 imported, 1 refused");
    QTest::newRow("dry run") << args("import DIR/good.gift --set new --dry-run") << 0
                             << QStringLiteral("2 imported, 0 refused (dry run: nothing written)");
    QTest::newRow("pool dry run") << args("import DIR/good.gift --pool --dry-run") << 0
                                  << QStringLiteral(
                                         "2 imported, 0 refused (dry run: nothing written)");
    // An existing set is refused unless --append is given.
    QTest::newRow("existing set") << args("import DIR/good.gift --set existing") << 1
                                  << nothingImported;
    // notes.txt and mixed.txt share an extension, yet only this one is an unknown format, so the
    // format is told from the content.
    QTest::newRow("unknown format") << args("import DIR/notes.txt --pool") << 1 << nothingImported;
    QTest::newRow("missing file") << args("import DIR/missing.gift --pool") << 1 << nothingImported;
    QTest::newRow("missing set") << args("export missing") << 1 << nothingExported;
    QTest::newRow("output exists")
        << args("export existing -o DIR/out.txt") << 1 << nothingExported;
    QTest::newRow("export dry run")
        << args("export existing -o DIR/new.txt --dry-run") << 0
        << QStringLiteral("1 exported, 0 refused (dry run: nothing written)");
    // The dry run still checks the output file and fails exactly as a real export would.
    QTest::newRow("export dry run onto a file that exists")
        << args("export existing -o DIR/out.txt --dry-run") << 1 << nothingExported;
    QTest::newRow("no direction") << args("convert") << 2
                                  << QStringLiteral("Try torvale-convert --help.");
    QTest::newRow("set and pool") << args("import DIR/good.gift --set a --pool") << 2
                                  << QStringLiteral("Try torvale-convert --help.");
    QTest::newRow("bad set name") << args("import DIR/good.gift --set a/b") << 2
                                  << QStringLiteral("Try torvale-convert --help.");
    QTest::newRow("unknown format name")
        << args("export existing --to docx") << 2 << QStringLiteral("Try torvale-convert --help.");
    QTest::newRow("force without output")
        << args("export existing --force") << 2 << QStringLiteral("Try torvale-convert --help.");
    QTest::newRow("show with export")
        << args("export existing --show") << 2 << QStringLiteral("Try torvale-convert --help.");
    QTest::newRow("unknown option")
        << args("export existing --frob") << 2 << QStringLiteral("import FILE | export [SET]");
}

// Besides the exit code and last line, each row must leave the data folder, out.txt and the
// absence of new.txt untouched, even the successful dry runs.
void TstConvertProgram::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, lastLine);

    const QMap<QString, QByteArray> before = dataFiles();
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // contains, not equality, so a row can give just the end of a longer line; on failure the
    // actual line is shown.
    QVERIFY2(result.errorLines.last().contains(lastLine), qPrintable(result.errorLines.last()));
    QCOMPARE(dataFiles(), before);
    QCOMPARE(readFile(path(QStringLiteral("out.txt"))), QByteArray("keep me"));
    QVERIFY(!QFile::exists(path(QStringLiteral("new.txt"))));
}

// Expected files are built from fields separated by '|': five question lines, four answers and the
// right letter.
void TstConvertProgram::importWrites_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("errorLines");

    const QByteArray grant
        = recordsBytes({"Who's buried in Grant's tomb?|||||Grant|Jefferson|no one||B"});
    const QByteArray four = recordsBytes({"2+2?|||||4|3|||A"});
    QTest::newRow("new set") << QStringList {QStringLiteral("import"),
        QStringLiteral("DIR/good.gift"), QStringLiteral("--set"), QStringLiteral("new")}
                             << 0 << QStringLiteral("data/sets/new") << grant + four
                             << QStringList {QStringLiteral("2 imported, 0 refused")};
    QTest::newRow("append") << QStringList {QStringLiteral("import"),
        QStringLiteral("DIR/good.gift"), QStringLiteral("--set"), QStringLiteral("existing"),
        QStringLiteral("--append")}
                            << 0 << QStringLiteral("data/sets/existing")
                            << bytesOf(record(1)) + grant + four
                            << QStringList {QStringLiteral("2 imported, 0 refused")};
    // Exit code 1 even though one question was written. The message gives file, line and question
    // number.
    QTest::newRow("keep going")
        << QStringList {QStringLiteral("import"), QStringLiteral("DIR/mixed.txt"),
               QStringLiteral("--set"), QStringLiteral("new"), QStringLiteral("--keep-going")}
        << 1 << QStringLiteral("data/sets/new") << four
        << QStringList {QStringLiteral("DIR/mixed.txt")
                   + QStringLiteral(":3: question 2: essay: only multiple choice with one "
                                    "right answer and true/false questions can be imported"),
               QStringLiteral("1 imported, 1 refused")};
    // Only number 3 is checked: the second question of good.gift, after 1 already there and the
    // first question at 2.
    QTest::newRow("pool") << QStringList {QStringLiteral("import"), QStringLiteral("DIR/good.gift"),
        QStringLiteral("--pool")}
                          << 0 << QStringLiteral("data/randomfolder/3") << four
                          << QStringList {QStringLiteral("2 imported, 0 refused")};
}

void TstConvertProgram::importWrites()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, errorLines);

    const Run result = run(arguments);
    QCOMPARE(result.errorLines, errorLines);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(readFile(path(file)), content);
}

// Four exports of the sets follow: Aiken to standard output, forced CSV over out.txt, a refused
// export to a new file, and a --keep-going export to standard output. A pool export that fails to
// read comes last.
void TstConvertProgram::exportWrites()
{
    writeFile(path(QStringLiteral("data/sets/bad")),
        bytesOf(record(1)) + recordsBytes({"Q|||||a|b|||E"}));
    const Run toStdout = run({QStringLiteral("export"), QStringLiteral("existing"),
        QStringLiteral("--to"), QStringLiteral("aiken")});
    QCOMPARE(toStdout.exitCode, 0);
    // Aiken has one question line, so the five lines are joined with spaces. This only warns on
    // standard error, and the exit code stays 0.
    QCOMPARE(toStdout.out,
        QByteArray("Q1 line 1 Q1 line 2 Q1 line 3 Q1 line 4 Q1 line 5\nA. Q1 answer A\n"
                   "B. Q1 answer B\nC. Q1 answer C\nD. Q1 answer D\nANSWER: B\n\n"));
    QCOMPARE(toStdout.errorLines.first(),
        QStringLiteral("DIR/data/sets/existing")
            + QStringLiteral(":1: question 1: Aiken holds one question line: lines joined"));

    const Run forced = run({QStringLiteral("export"), QStringLiteral("existing"),
        QStringLiteral("--to"), QStringLiteral("csv"), QStringLiteral("-o"),
        QStringLiteral("DIR/out.txt"), QStringLiteral("--force")});
    QCOMPARE(forced.exitCode, 0);
    QVERIFY(readFile(path(QStringLiteral("out.txt"))).startsWith("question line 1,"));

    const Run refused = run({QStringLiteral("export"), QStringLiteral("bad"), QStringLiteral("-o"),
        QStringLiteral("DIR/new.txt")});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.errorLines.first(),
        QStringLiteral("DIR/data/sets/bad")
            + QStringLiteral(":11: question 2: the right answer \"E\" is not one of A to D"));
    // A refused question without --keep-going means the output file is never created.
    QVERIFY(!QFile::exists(path(QStringLiteral("new.txt"))));

    const Run keptGoing
        = run({QStringLiteral("export"), QStringLiteral("bad"), QStringLiteral("--keep-going")});
    QCOMPARE(keptGoing.exitCode, 1);
    // Without --to, each question starts with a title made of the set name and its number.
    QVERIFY(keptGoing.out.startsWith("::bad 1::Q1 line 1"));
    QCOMPARE(keptGoing.errorLines.last(), QStringLiteral("1 exported, 1 refused"));

    // The pool is read by the question files' own rules: a line no question holds stops it.
    writeFile(path(QStringLiteral("data/randomfolder/2")), QByteArray(65537, 'x') + "\r\n");
    const Run pool = run({QStringLiteral("export"), QStringLiteral("--pool")});
    QCOMPARE(pool.exitCode, 1);
    QCOMPARE(pool.errorLines.first(),
        QStringLiteral("torvale-convert: Could not read DIR/data/randomfolder/2: line 1 is "
                       "longer than 65536 characters."));
    // The read failure stops the export before anything reaches standard output.
    QVERIFY(pool.out.isEmpty());
}

void TstConvertProgram::summaryLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("errorLines");

    const auto args
        = [](const char *line) { return QString::fromUtf8(line).split(QLatin1Char(' ')); };
    QTest::newRow("an import counts what it imported")
        << args("import DIR/good.gift --set new") << 0
        << QStringList {QStringLiteral("2 imported, 0 refused")};
    QTest::newRow("an export counts what it exported")
        << args("export existing -o DIR/new.txt") << 0
        << QStringList {QStringLiteral("1 exported, 0 refused")};
    // The summary still follows the error, with nothing exported.
    QTest::newRow("a set that never was")
        << args("export missing") << 1
        << QStringList {QStringLiteral("torvale-convert: There is no set named missing."),
               QStringLiteral("0 exported, 0 refused")};
    QTest::newRow("a set that never was, to a file")
        << args("export missing --to csv -o DIR/new.txt") << 1
        << QStringList {QStringLiteral("torvale-convert: There is no set named missing."),
               QStringLiteral("0 exported, 0 refused")};
}

// The last line says what happened, in the words of the direction taken.
void TstConvertProgram::summaryLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, errorLines);

    const Run result = run(arguments);
    QCOMPARE(result.errorLines, errorLines);
    QCOMPARE(result.exitCode, exitCode);
}

void TstConvertProgram::nothingImportedLeavesNoSet_data()
{
    QTest::addColumn<QStringList>("arguments");

    const auto args
        = [](const char *line) { return QString::fromUtf8(line).split(QLatin1Char(' ')); };
    QTest::newRow("a new set") << args("import DIR/refused.gift --set new --keep-going");
    QTest::newRow("a set appended to")
        << args("import DIR/refused.gift --set existing --append --keep-going");
    QTest::newRow("the pool") << args("import DIR/refused.gift --pool --keep-going");
}

// With every question refused, --keep-going writes nothing at all: no empty set is left in the
// way, so a second run says the same as the first instead of "the set exists".
void TstConvertProgram::nothingImportedLeavesNoSet()
{
    QFETCH(QStringList, arguments);

    const QStringList refusals {QStringLiteral("DIR/refused.gift:1: question 1: essay: only "
                                               "multiple choice with one right answer and "
                                               "true/false questions can be imported"),
        QStringLiteral("DIR/refused.gift:3: question 2: matching: only multiple choice with one "
                       "right answer and true/false questions can be imported"),
        QStringLiteral("0 imported, 2 refused")};
    const QMap<QString, QByteArray> before = dataFiles();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const Run result = run(arguments);
        QCOMPARE(result.errorLines, refusals);
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(dataFiles(), before);
    }
}

// The written column names the data file a non-dry run must create; it is empty when nothing may
// be written.
void TstConvertProgram::showPrintsTheFields_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QString>("written"); // the file the import writes, or empty for none

    const auto args
        = [](const char *line) { return QString::fromUtf8(line).split(QLatin1Char(' ')); };
    // Each shown question lists its number, its source line and all ten stored fields, empty ones
    // included, with labels aligned.
    const QByteArray grant = "question 1 (line 1)\n"
                             "  question line 1: Who's buried in Grant's tomb?\n"
                             "  question line 2:\n"
                             "  question line 3:\n"
                             "  question line 4:\n"
                             "  question line 5:\n"
                             "  answer A:        Grant\n"
                             "  answer B:        Jefferson\n"
                             "  answer C:        no one\n"
                             "  answer D:\n"
                             "  right answer:    B\n"
                             "\n";
    const auto four = [](int number, int line) {
        return QStringLiteral("question %1 (line %2)\n").arg(number).arg(line).toUtf8()
            + "  question line 1: 2+2?\n"
              "  question line 2:\n"
              "  question line 3:\n"
              "  question line 4:\n"
              "  question line 5:\n"
              "  answer A:        4\n"
              "  answer B:        3\n"
              "  answer C:\n"
              "  answer D:\n"
              "  right answer:    A\n"
              "\n";
    };
    const QByteArray spaced = "question 1 (line 2)\n"
                              "  question line 1:   two spaces before\n"
                              "  question line 2:\n"
                              "  question line 3: third \n"
                              "  question line 4:\n"
                              "  question line 5:\n"
                              "  answer A:         a\n"
                              "  answer B:        b\n"
                              "  answer C:\n"
                              "  answer D:\n"
                              "  right answer:    B\n"
                              "\n";
    QTest::newRow("into a set, dry run") << args("import DIR/good.gift --set new --show --dry-run")
                                         << 0 << grant + four(2, 3) << QString();
    QTest::newRow("into the pool, dry run") << args("import DIR/good.gift --pool --show --dry-run")
                                            << 0 << grant + four(2, 3) << QString();
    QTest::newRow("refused questions left out")
        << args("import DIR/mixed.txt --set new --show --dry-run --keep-going") << 1 << four(1, 1)
        << QString();
    // Without --keep-going the refusal cancels the import, so the good first question is not shown
    // either.
    QTest::newRow("nothing imported, nothing shown")
        << args("import DIR/mixed.txt --set new --show") << 1 << QByteArray() << QString();
    QTest::newRow("spaces as stored")
        << args("import DIR/spaced.csv --set new --show --dry-run") << 0 << spaced << QString();
    QTest::newRow("written as shown") << args("import DIR/good.gift --set new --show") << 0
                                      << grant + four(2, 3) << QStringLiteral("data/sets/new");
}

// --show prints each question imported as it is stored; with --dry-run nothing is written.
void TstConvertProgram::showPrintsTheFields()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, shown);
    QFETCH(QString, written);

    writeFile(path(QStringLiteral("spaced.csv")),
        "question line 1,question line 3,answer A,answer B,right answer\n"
        "\"  two spaces before\",\"third \",\" a\",b,B\n");
    // Not const: the "written as shown" row adds the set it expects to the snapshot.
    QMap<QString, QByteArray> before = dataFiles();
    const Run result = run(arguments);
    QCOMPARE(result.out, shown);
    QCOMPARE(result.exitCode, exitCode);
    if (!written.isEmpty())
        before.insert(path(written),
            recordsBytes({"Who's buried in Grant's tomb?|||||Grant|Jefferson|no one||B",
                "2+2?|||||4|3|||A"}));
    QCOMPARE(dataFiles(), before);
}

// Started directly with its own environment and without --data-folder, so the converter must find
// the default folder by itself.
void TstConvertProgram::importMakesTheDefaultDataFolder()
{
    // Without --data-folder the import goes to quiz in the home folder (c:\quiz on Windows),
    // made as Torvale makes it, but without the sample questions of Torvale's first start.
    const QString home = path(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(home));
#ifdef Q_OS_WIN
    const QString quiz = QStringLiteral("c:/quiz");
    // The machine's own data folder: only a test that found it missing makes it, and removes it.
    if (QFileInfo::exists(quiz))
        QSKIP("c:\\quiz is there already: a teacher's questions are not imported into");
    // Removes c:/quiz when the test ends, even when a failed check returns early, because this
    // test is the one that made it.
    const auto removeQuiz = qScopeGuard([&] { QDir(quiz).removeRecursively(); });
#else
    const QString quiz = home + QStringLiteral("/quiz");
#endif
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the home folder into the temporary folder, so on Unix the default folder lands there
    // and not in the real home.
    environment.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(CONVERT_PROGRAM),
        {QStringLiteral("import"), path(QStringLiteral("good.gift")), QStringLiteral("--set"),
            QStringLiteral("new")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // The new set must hold the imported questions and be the only set, and the pool folder must
    // exist but be empty: no sample questions are added.
    QVERIFY(readFile(quiz + QStringLiteral("/sets/new")).startsWith("Who's buried"));
    QCOMPARE(QDir(quiz + QStringLiteral("/sets")).entryList(QDir::Files),
        QStringList {QStringLiteral("new")});
    QVERIFY(QFileInfo(quiz + QStringLiteral("/randomfolder")).isDir());
    QVERIFY(QDir(quiz + QStringLiteral("/randomfolder")).isEmpty());
}

void TstConvertProgram::poolImportTakenBackOnFailure()
{
#ifdef Q_OS_UNIX
    // Pool files of 24 bytes, then one that the file size limit below cuts short.
    writeFile(
        path(QStringLiteral("many.gift")), "Q {=a ~b}\n\nR {=a ~b}\n\nA longer one {=a ~b}\n");
    const QMap<QString, QByteArray> before = dataFiles();
    Run result;
    {
        // The program inherits the limit.
        const SimulatedFullDisk fullDisk(24);
        // The limit lasts only for this block, so the rest of the test runs without it.
        result = run(
            {QStringLiteral("import"), QStringLiteral("DIR/many.gift"), QStringLiteral("--pool")});
    }
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(
        result.errorLines.first().startsWith(QStringLiteral("torvale-convert: Could not save ")),
        qPrintable(result.errorLines.join(QLatin1Char('\n'))));
    // The pool files written before the cut one must be removed again, so the data folder matches
    // the snapshot exactly.
    QCOMPARE(dataFiles(), before);
#else
    QSKIP("needs a file size limit");
#endif
}

void TstConvertProgram::helpAndVersion()
{
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: torvale-convert [options] import FILE | export [SET]\n"));
    // Splitting empty standard error gives one empty line, so this means nothing at all was
    // printed there.
    QCOMPARE(help.errorLines, QStringList {QString()});
    const Run version = run({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // The expected text is joined from string literals at compile time.
    QCOMPARE(version.out, QByteArray("torvale-convert " TORVALE_TEST_VERSION "\n"));
}

// Two converters at once, as two teachers of a class importing into their shared folder: both
// append to one set, then both add to the pool. Every question lands whole and once, each pool
// question under a number of its own.
void TstConvertProgram::twoConvertersAtOnce()
{
    constexpr int PerConverter = 150;
    const QStringList converters {QStringLiteral("a"), QStringLiteral("b")};
    QStringList questions;
    for (const QString &converter : converters) {
        QByteArray gift;
        for (int i = 1; i <= PerConverter; ++i) {
            const QString question = QStringLiteral("Question %1 of %2?").arg(i).arg(converter);
            questions.append(question);
            gift += (question + QStringLiteral(" {=yes ~no}\n\n")).toUtf8();
        }
        writeFile(path(converter + QStringLiteral(".gift")), gift);
    }
    // Sorted because the two converters interleave in no fixed order; the first lines read back
    // are sorted the same way.
    questions.sort();

    // Starts both converters before waiting on either, so their work overlaps. A failed QVERIFY
    // here returns only from the lambda, which is why each call is followed by a currentTestFailed
    // check.
    const auto importBoth = [&](const QStringList &target) {
        // QProcess cannot be copied, so both are held in place in an array.
        std::array<QProcess, 2> processes;
        for (int i = 0; i < 2; ++i)
            processes[i].start(QString::fromUtf8(CONVERT_PROGRAM),
                QStringList {
                    QStringLiteral("import"), path(converters[i] + QStringLiteral(".gift"))}
                    + target
                    + QStringList {QStringLiteral("--data-folder"), path(QStringLiteral("data"))});
        for (QProcess &process : processes) {
            QVERIFY(process.waitForFinished(60000));
            QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        }
    };
    importBoth({QStringLiteral("--set"), QStringLiteral("existing"), QStringLiteral("--append")});
    if (QTest::currentTestFailed())
        return;
    importBoth({QStringLiteral("--pool")});
    if (QTest::currentTestFailed())
        return;

    const auto firstLines = [](const QList<QuestionRecord> &records) {
        QStringList lines;
        for (const QuestionRecord &record : records)
            lines.append(record.fields[0]);
        lines.sort();
        return lines;
    };
    const QuestionFiles::QuestionSets sets(path(QStringLiteral("data/sets")));
    const auto set = sets.readRecords(QStringLiteral("existing"));
    QVERIFY(set.ok());
    // The set's own first question stays first, and the 300 appended ones follow it.
    QCOMPARE(set.value().first(), record(1));
    QCOMPARE(firstLines(set.value().mid(1)), questions);

    const QuestionFiles::QuestionPool pool(path(QStringLiteral("data/randomfolder")));
    const auto numbers = pool.numbers();
    QVERIFY(numbers.ok());
    // The numbers must be exactly 1 to 301: the pool's question 1 plus 300 new ones, with no gap
    // and no number used twice.
    std::vector<int> expectedNumbers(2 * PerConverter + 1);
    std::iota(expectedNumbers.begin(), expectedNumbers.end(), 1);
    std::vector<int> taken = numbers.value();
    std::sort(taken.begin(), taken.end());
    QCOMPARE(taken, expectedNumbers);
    QList<QuestionRecord> added;
    // Number 1 is the pool's own question, so only 2 to 301 are read back.
    for (int number = 2; number <= 2 * PerConverter + 1; ++number) {
        const auto read = pool.read(number);
        QVERIFY2(read.ok(), qPrintable(QString::number(number)));
        added.append(read.value());
    }
    QCOMPARE(firstLines(added), questions);
}

QTEST_GUILESS_MAIN(TstConvertProgram)
#include "tst_convertprogram.moc"
