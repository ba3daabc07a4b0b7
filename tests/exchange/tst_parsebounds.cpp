// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever a file holds, reading it stays within bounds: 50 MB of any of the formats, built to be
// as costly as can be, is read in well under 256 MiB, and an unclosed CSV quote of 3 MB is refused
// in well under a second of processor time. Each file is read in a child process of its own,
// whose peak memory and processor time are measured.

#include "exchange/bounds.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Checks that reading a question file stays within memory and time bounds however costly its
// contents are. Each data row describes a file as a head, a body repeated up to a byte size and a
// tail. boundedInput writes that file into a fresh temporary directory and runs the PARSE_PROBE
// program on it in a child process, so the parser's memory is measured apart from the test's own.
// It then checks the peak memory and processor time the child reports, and the result lines it
// prints. A probe that times out or exits with an error fails the row.
class TstParseBounds : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so each row writes into a new directory, and the previous
    // directory, with its file of up to 50 MB, goes away when m_dir is replaced.
    void init();
    void boundedInput_data();
    void boundedInput();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

constexpr qint64 FiftyMegabytes = 50 * 1000 * 1000;
// A file of this size must not be refused for its size alone, or these rows would test the size
// check rather than the parsers.
static_assert(FiftyMegabytes <= Exchange::Bounds::MaxFileBytes, "a file taken is read in bounds");
// 200 × 1024 KiB is 204,800 KiB, which is 200 MiB and leaves a 56 MiB margin under 256 MiB; it is
// compared with the probe's peak, which is also in KiB.
constexpr long WellUnder256MiB = 200 * 1024; // KiB

// A file of `head`, then `body` repeated until the file has `size` bytes, then `tail`.
void writeFile(const QString &path, const QByteArray &head, const QByteArray &body, qint64 size,
    const QByteArray &tail)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QVERIFY(file.write(head) == head.size());
    // The body is repeated into a block of at least 1 MiB so the file is written in large pieces;
    // "word " (5 bytes) gives 209,716 copies, or 1,048,580 bytes.
    QByteArray block;
    while (block.size() < (1 << 20))
        block += body;
    // Only the bytes between head and tail come from the block, so the file is exactly size bytes
    // long; the last write is cut to what is left and can end part way through a copy of the body.
    qint64 left = size - head.size() - tail.size();
    for (; left > 0; left -= block.size())
        QVERIFY(file.write(block.constData(), std::min<qint64>(left, block.size())) > 0);
    QVERIFY(file.write(tail) == tail.size());
}

struct Probe
{
    long peakKiB = -1;
    long milliseconds = -1;
    QStringList results; // questions, imported, errors
};

// The child prints a first line holding peak KiB and milliseconds separated by a space, then one
// line per result.
Probe probe(const QString &format, const QString &path)
{
    QProcess process;
    // The child's error output goes straight to this test's log, while its standard output is kept
    // for parsing.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(PARSE_PROBE), {format, path});
    // Waits up to 300 seconds; a timeout or a non-zero exit code gives a default Probe, whose
    // peakKiB of -1 fails the first check in boundedInput.
    if (!process.waitForFinished(300 * 1000) || process.exitCode() != 0)
        return {};
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // Drops empty strings, such as the one split yields after the trailing newline, so they are
    // not compared as results.
    lines.removeAll(QString());
    const QStringList cost = lines.takeFirst().split(u' ');
    return {cost.value(0).toLong(), cost.value(1).toLong(), lines};
}

} // namespace

void TstParseBounds::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstParseBounds::boundedInput_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<long>("maxMilliseconds");

    const QString full = QString::number(Exchange::Bounds::MaxQuestions);
    const QString pastFull = QStringLiteral("more than %1 questions, more than the pool holds: the "
                                            "file is not read further")
                                 .arg(full);
    const QByteArray csvHeader
        = "question line 1,question line 2,question line 3,question line 4,"
          "question line 5,answer A,answer B,answer C,answer D,right answer\n";
    const QByteArray xmlQuestion = "<question type=\"multichoice\"><questiontext format=\"html\">"
                                   "<text>&lt;p&gt;Q&lt;/p&gt;</text></questiontext>"
                                   "<answer fraction=\"100\"><text>a</text></answer>"
                                   "<answer fraction=\"0\"><text>b</text></answer></question>\n";
    // A negative bound makes boundedInput skip the processor-time check, so only memory is bounded
    // in these rows.
    const long noTimeBound = -1;

    QTest::newRow("GIFT: questions past a full pool")
        << QStringLiteral("gift") << QByteArray() << QByteArray("Q{=a ~b}\n\n") << FiftyMegabytes
        << QByteArray() << QStringList {full, full, QStringLiteral("65535: ") + pastFull}
        << noTimeBound;
    QTest::newRow("GIFT: one line of 50 MB")
        << QStringLiteral("gift") << QByteArray("Q ") << QByteArray("word ") << FiftyMegabytes
        << QByteArray("{=a ~b}") << QStringList {QStringLiteral("1"), QStringLiteral("0")}
        << noTimeBound;
    QTest::newRow("GIFT: 50 MB of lines and no blank one")
        << QStringLiteral("gift") << QByteArray() << QByteArray("a\n") << FiftyMegabytes
        << QByteArray() << QStringList {QStringLiteral("1"), QStringLiteral("0")} << noTimeBound;
    QTest::newRow("GIFT: 50 MB of NUL bytes")
        << QStringLiteral("gift") << QByteArray() << QByteArray(1, '\0') << FiftyMegabytes
        << QByteArray() << QStringList {QStringLiteral("1"), QStringLiteral("0")} << noTimeBound;
    QTest::newRow("GIFT: 50 MB of braces")
        << QStringLiteral("gift") << QByteArray() << QByteArray("{") << FiftyMegabytes
        << QByteArray() << QStringList {QStringLiteral("1"), QStringLiteral("0")} << noTimeBound;
    QTest::newRow("Aiken: 50 MB of question text")
        << QStringLiteral("aiken") << QByteArray() << QByteArray("a line of the question\n")
        << FiftyMegabytes << QByteArray("A. a\nB. b\nANSWER: A\n")
        << QStringList {QStringLiteral("1"), QStringLiteral("0")} << noTimeBound;
    // The head opens a quote in the first column and the tail closes it. The tail then fills the
    // other nine columns: four empty question lines, answers a and b, two empty answers and right
    // answer A. One quoted cell thus holds nearly 50 MB.
    QTest::newRow("CSV: a cell of 50 MB")
        << QStringLiteral("csv") << csvHeader + '"' << QByteArray("word ") << FiftyMegabytes
        << QByteArray("\",,,,,a,b,,,A\n") << QStringList {QStringLiteral("1"), QStringLiteral("0")}
        << noTimeBound;
    QTest::newRow("CSV: an unclosed quote of 3 MB")
        << QStringLiteral("csv") << csvHeader + "Q,,,,,a,b,,,A\n\"" << QByteArray("word ")
        << qint64(3 * 1000 * 1000) << QByteArray()
        << QStringList {QStringLiteral("1"), QStringLiteral("1"),
               QStringLiteral("3: a quote opened on this line is never closed")}
        << 1000L;
    QTest::newRow("Moodle XML: a text of 50 MB")
        << QStringLiteral("moodle-xml")
        << QByteArray("<quiz><question type=\"multichoice\"><questiontext><text>")
        << QByteArray("word ") << FiftyMegabytes
        << QByteArray("</text></questiontext></question></quiz>")
        << QStringList {QStringLiteral("1"), QStringLiteral("0")} << noTimeBound;
    // Each run cut short on its way to the XML reader, a comment and a question's text.
    const QByteArray longRuns = "<!-- " + QByteArray(1 << 20, 'x') + " --><question type=\"x\">"
        + "<questiontext><text>" + QByteArray(1 << 20, 'y') + "</text></questiontext></question>\n";
    // The size is the 6 bytes of "<quiz>", 24 whole copies of longRuns and the 7 bytes of
    // "</quiz>", so the file holds exactly 24 questions, each with a 1 MiB comment and a 1 MiB
    // text, and none is expected to import.
    QTest::newRow("Moodle XML: texts of a megabyte and more, one after the other")
        << QStringLiteral("moodle-xml") << QByteArray("<quiz>") << longRuns
        << qint64(6 + 24 * longRuns.size() + 7) << QByteArray("</quiz>")
        << QStringList {QStringLiteral("24"), QStringLiteral("0")} << noTimeBound;
    // Each xmlQuestion takes one line after the "<quiz>" line, so question n sits on line n + 1,
    // and 32769 is question 32768, as in the GIFT row above.
    QTest::newRow("Moodle XML: questions past a full pool")
        << QStringLiteral("moodle-xml") << QByteArray("<quiz>\n") << xmlQuestion << FiftyMegabytes
        << QByteArray() << QStringList {full, full, QStringLiteral("32769: ") + pastFull}
        << noTimeBound;
}

void TstParseBounds::boundedInput()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(qint64, size);
    QFETCH(QByteArray, tail);
    QFETCH(QStringList, results);
    QFETCH(long, maxMilliseconds);

    const QString path = m_dir->filePath(QStringLiteral("input"));
    writeFile(path, head, body, size, tail);
    // QVERIFY inside writeFile returns only from writeFile, so a failed write is caught here
    // before a partial file is probed.
    if (QTest::currentTestFailed())
        return;
    const Probe read = probe(format, path);
    QVERIFY2(read.peakKiB >= 0, "the probe did not end well");
    QVERIFY2(read.peakKiB < WellUnder256MiB,
        qPrintable(QStringLiteral("peak %1 KiB").arg(read.peakKiB)));
    if (maxMilliseconds >= 0)
        QVERIFY2(read.milliseconds < maxMilliseconds,
            qPrintable(QStringLiteral("%1 ms").arg(read.milliseconds)));
    qInfo("peak %ld KiB, %ld ms", read.peakKiB, read.milliseconds);
    QCOMPARE(read.results, results);
}

QTEST_GUILESS_MAIN(TstParseBounds)
#include "tst_parsebounds.moc"
