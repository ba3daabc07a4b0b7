// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real torvale-convert on the largest files it reads, built to cost as much as they can:
// 50 MB of any of them stays under 256 MiB of memory from start to end, and an unclosed CSV quote
// of 3 MB is refused in well under a second of processor time. Each run is measured on its own,
// as a child process.

#include "convertrun.h"
#include "exchange/bounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstConvertBounds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void bounded_data();
    void bounded();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Decimal megabytes: 50,000,000 bytes, the size of most generated inputs.
constexpr qint64 FiftyMegabytes = 50 * 1000 * 1000;
// 256 MiB written in KiB, 262,144, the unit of the measured peak.
constexpr long MemoryBoundKiB = 256 * 1024;
// Marks a row whose processor time is only logged, never compared.
constexpr long NoTimeBound = -1;

// Ten column names, one per field of the rows written after it, so the rows are read as data.
const QByteArray CsvHeader = "question line 1,question line 2,question line 3,question line 4,"
                             "question line 5,answer A,answer B,answer C,answer D,right answer\n";

// A file of `head`, then `body` repeated until the file has `size` bytes, then `tail`.
void writeFile(const QString &path, const QByteArray &head, const QByteArray &body, qint64 size,
    const QByteArray &tail)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(head), head.size());
    // Repeats body until the block holds at least 1 MiB, so the file is written in few large
    // writes instead of millions of small ones.
    QByteArray block;
    while (block.size() < (1 << 20))
        block += body;
    // Writes size minus head and tail bytes, the last write cut short, so the file ends at exactly
    // size. With head "Q ", tail "{=a ~b}" and body "word ", the block is 209,716 repeats
    // (1,048,580 bytes); 49,999,991 bytes go out as 47 full blocks and a final 716,731.
    for (qint64 left = size - head.size() - tail.size(); left > 0; left -= block.size())
        QVERIFY(file.write(block.constData(), std::min<qint64>(left, block.size())) > 0);
    QCOMPARE(file.write(tail), tail.size());
}

} // namespace

// Runs before every row, so each gets a fresh temporary folder; the previous one is dropped with
// its files when m_dir is replaced.
void TstConvertBounds::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The empty folder that --data-folder names, so every run writes its sets inside the temporary
    // folder.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
}

void TstConvertBounds::bounded_data()
{
    // Each row's arguments are split on spaces; bounded() appends --data-folder DIR/data to them
    // before the run.
    QTest::addColumn<QStringList>("arguments"); // DIR/file is the file made
    QTest::addColumn<bool>("standardInput"); // the file read as standard input
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("lastLine");
    // A processor-time limit in milliseconds, or NoTimeBound to check memory alone.
    QTest::addColumn<long>("maxMilliseconds");

    const auto args
        = [](const char *line) { return QString::fromUtf8(line).split(QLatin1Char(' ')); };
    const QString full = QString::number(Exchange::Bounds::MaxQuestions);
    QTest::newRow("GIFT: questions past a full pool")
        << args("import DIR/file --from gift --pool --dry-run") << false << QByteArray()
        << QByteArray("Q{=a ~b}\n\n") << FiftyMegabytes << QByteArray()
        << QStringLiteral("0 imported, 0 refused (dry run: nothing written)") << NoTimeBound;
    QTest::newRow("GIFT: one line of 50 MB")
        << args("import DIR/file --from gift --set new") << false << QByteArray("Q ")
        << QByteArray("word ") << FiftyMegabytes << QByteArray("{=a ~b}")
        << QStringLiteral("0 imported, 1 refused") << NoTimeBound;
    // The file is given as standard input and named "-" on the command line, so the size is not
    // known before reading.
    QTest::newRow("GIFT: 50 MB through standard input")
        << args("import - --from gift --pool --dry-run --keep-going") << true << QByteArray()
        << QByteArray("Q{=a ~b}\n\n") << FiftyMegabytes << QByteArray()
        << QStringLiteral("0 imported, 0 refused (dry run: nothing written)") << NoTimeBound;
    // A file of exactly the import size bound, written as "a\n" lines, with one question refused.
    QTest::newRow("GIFT: exactly the size an import reads")
        << args("import DIR/file --from gift --set new") << false << QByteArray()
        << QByteArray("a\n") << Exchange::Bounds::MaxFileBytes << QByteArray()
        << QStringLiteral("0 imported, 1 refused") << NoTimeBound;
    QTest::newRow("CSV: a cell of 50 MB")
        << args("import DIR/file --from csv --set new") << false << CsvHeader + '"'
        << QByteArray("word ") << FiftyMegabytes << QByteArray("\",,,,,a,b,,,A\n")
        << QStringLiteral("0 imported, 1 refused") << NoTimeBound;
    QTest::newRow("CSV: 50 MB of rows past a full pool")
        << args("import DIR/file --from csv --pool --dry-run") << false << CsvHeader
        << QByteArray("Q,,,,,a,b,,,A\n") << FiftyMegabytes << QByteArray()
        << QStringLiteral("0 imported, 0 refused (dry run: nothing written)") << NoTimeBound;
    // The good row before the quote and the quote opened right after it make the rest of the file
    // one field that never closes; only this row bounds processor time, at one second.
    QTest::newRow("CSV: an unclosed quote of 3 MB")
        << args("import DIR/file --from csv --set new") << false << CsvHeader + "Q,,,,,a,b,,,A\n\""
        << QByteArray("word ") << qint64(3 * 1000 * 1000) << QByteArray()
        << QStringLiteral("0 imported, 0 refused") << 1000L;
    QTest::newRow("Moodle XML: a text of 50 MB")
        << args("import DIR/file --from moodle-xml --set new") << false
        << QByteArray("<quiz><question type=\"multichoice\"><questiontext><text>")
        << QByteArray("word ") << FiftyMegabytes
        << QByteArray("</text></questiontext></question></quiz>")
        << QStringLiteral("0 imported, 1 refused") << NoTimeBound;
}

// The program ends by itself with its summary line, under the memory bound and in time.
void TstConvertBounds::bounded()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, standardInput);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(qint64, size);
    QFETCH(QByteArray, tail);
    QFETCH(QString, lastLine);
    QFETCH(long, maxMilliseconds);

    const QString file = m_dir->filePath(QStringLiteral("file"));
    writeFile(file, head, body, size, tail);
    // The written file is fed as standard input only for rows that ask for it; the others read an
    // empty one.
    const ConvertRun::Outcome run = ConvertRun::run(
        arguments << QStringLiteral("--data-folder") << QStringLiteral("DIR/data"), m_dir->path(),
        standardInput ? file : QStringLiteral("/dev/null"));
    // The program must end by itself, not be stopped by a signal.
    QCOMPARE(run.signal, 0);
    // The summary is the last line the program writes to standard error.
    QCOMPARE(run.errorLines.last(), lastLine);
    // Logged for every row, even where memory is not measured or time not bounded, so the costs
    // can be followed between runs.
    qInfo("peak memory %ld KiB, processor time %ld ms", run.peakKiB, run.cpuMilliseconds);
    // Memory is compared only where the run can measure it.
    if (ConvertRun::measuresMemory())
        QVERIFY2(run.peakKiB < MemoryBoundKiB, qPrintable(QString::number(run.peakKiB)));
    if (maxMilliseconds != NoTimeBound)
        QVERIFY2(run.cpuMilliseconds < maxMilliseconds,
            qPrintable(QString::number(run.cpuMilliseconds)));
}

// A main without a graphical application, running each slot for every data row.
QTEST_GUILESS_MAIN(TstConvertBounds)
#include "tst_convertbounds.moc"
