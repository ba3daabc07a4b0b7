// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A set or the pool exported by the real torvale-convert and imported again gives back every
// record byte for byte, in each format for what that format holds: the code page's characters,
// text that looks like markup or escapes, and in CSV cells a spreadsheet would take for formulas.

#include "convertrun.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using QuestionFixtures::readFile;
using QuestionFixtures::recordsBytes;
using QuestionFixtures::writeFile;

class TstConvertRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The files of a data folder's sets and pool, by their path inside it.
    QMap<QString, QByteArray> questionFiles(const QString &dataFolder) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Records as the question files store them, in Windows-1252: what every format holds. Text
// within the boxes, characters that need escaping or quoting, the code page's own characters
// (é, €, curly quotes), full-length lines and answers, any right letter.
const QByteArrayList Common = {
    "What is 2+2?|||||3|4|5|22|B",
    "A line of exactly forty-five characters, yes.|~ = # { } : \\ // and \"quotes\", semi;colons"
    "|<b>not bold</b> &amp;|caf\xe9 \x80 \x93ok\x94||An answer of exactly forty characters..."
    "|<a>|&lt;|\"x\", y;z|D",
    "Only two?|||||yes|no|||A",
    "{T}|||||True|False|||A",
    "[html]<i>not html</i>|a  b|&amp;c|||%50%5|[plain]y|=%100%x|z|B",
    "|second||fourth||a|b|||A",
};

// Cells a spreadsheet would take for formulas, and cells that already start with an apostrophe
// before such a character (written with one more), or before anything else (left as they are).
const QByteArrayList FormulaLike = {
    "=1+1|+x|-|@a|'=b|''-c|'plain|\tt|=HYPERLINK(\"http://x\")|D",
    "-5 degrees|@home|'+1|'@|+|'-|''|'\t|=|A",
};

// Spaces at the ends of lines, empty lines between lines, empty answers between answers.
const QByteArrayList Spaces = {
    "  indented|||  |last line |a| |c||C",
    "|second|||fifth||b||d|B",
};

// One question line and answers without gaps, as Aiken holds them.
const QByteArrayList OneLine = {
    "What is 2+2?|||||3|4|5|22|B",
    "A. Looks like a choice: ANSWER: B|||||x|y|||A",
    "caf\xe9 \x80 \x93ok\x94 {x}|||||An answer of exactly forty characters...|b|||B",
};

} // namespace

void TstConvertRoundTrip::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QMap<QString, QByteArray> TstConvertRoundTrip::questionFiles(const QString &dataFolder) const
{
    QMap<QString, QByteArray> files;
    const QDir root(dataFolder);
    QDirIterator it(dataFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(root.relativeFilePath(file), readFile(file));
    }
    return files;
}

void TstConvertRoundTrip::roundTrip_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArrayList>("records");
    QTest::addColumn<bool>("pool"); // the pool, else a set

    QTest::newRow("csv") << QStringLiteral("csv") << Common + Spaces + FormulaLike << false;
    QTest::newRow("csv, the pool") << QStringLiteral("csv") << Common + FormulaLike << true;
    QTest::newRow("moodle-xml") << QStringLiteral("moodle-xml") << Common + Spaces + FormulaLike
                                << false;
    QTest::newRow("gift") << QStringLiteral("gift") << Common << false;
    QTest::newRow("gift, the pool") << QStringLiteral("gift") << Common << true;
    QTest::newRow("aiken") << QStringLiteral("aiken") << OneLine << false;
}

void TstConvertRoundTrip::roundTrip()
{
    QFETCH(QString, format);
    QFETCH(QByteArrayList, records);
    QFETCH(bool, pool);

    // The records into one data folder, exported, and imported into another.
    if (pool) {
        for (qsizetype i = 0; i < records.size(); ++i)
            writeFile(path(QStringLiteral("from/randomfolder/%1").arg(i + 1)),
                recordsBytes({records[i]}));
        QVERIFY(QDir().mkpath(path(QStringLiteral("from/sets"))));
    } else {
        writeFile(path(QStringLiteral("from/sets/quiz")), recordsBytes(records));
        QVERIFY(QDir().mkpath(path(QStringLiteral("from/randomfolder"))));
    }
    QVERIFY(QDir().mkpath(path(QStringLiteral("to"))));
    const QStringList what
        = pool ? QStringList {QStringLiteral("--pool")} : QStringList {QStringLiteral("quiz")};
    const QStringList into = pool ? QStringList {QStringLiteral("--pool")}
                                  : QStringList {QStringLiteral("--set"), QStringLiteral("quiz")};
    const QString count = QString::number(records.size());

    const ConvertRun::Outcome exported
        = ConvertRun::run(QStringList {QStringLiteral("export")} + what
                + QStringList {QStringLiteral("--to"), format, QStringLiteral("-o"),
                    QStringLiteral("DIR/file"), QStringLiteral("--data-folder"),
                    QStringLiteral("DIR/from")},
            m_dir->path());
    QCOMPARE(exported.errorLines, QStringList {count + QStringLiteral(" exported, 0 refused")});
    QCOMPARE(exported.exitCode, 0);
    const ConvertRun::Outcome imported
        = ConvertRun::run(QStringList {QStringLiteral("import"), QStringLiteral("DIR/file"),
                              QStringLiteral("--from"), format}
                + into + QStringList {QStringLiteral("--data-folder"), QStringLiteral("DIR/to")},
            m_dir->path());
    // GIFT notes that the titles the export wrote have no place in the set.
    QCOMPARE(imported.errorLines.last(), count + QStringLiteral(" imported, 0 refused"));
    QCOMPARE(imported.exitCode, 0);
    QCOMPARE(
        questionFiles(path(QStringLiteral("to"))), questionFiles(path(QStringLiteral("from"))));
}

QTEST_GUILESS_MAIN(TstConvertRoundTrip)
#include "tst_convertroundtrip.moc"
