// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importdescription.h"

#include <QTest>

using QuestionFiles::QuestionRecord;

using Exchange::Format;

Q_DECLARE_METATYPE(Exchange::Format)

class TstRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
};

namespace {

// What every format holds: text within the boxes, characters that need escaping or quoting, the
// code page's characters, full-length lines and answers, any right letter.
const QStringList Common = {
    QStringLiteral("What is 2+2?|||||3|4|5|22|B"),
    QStringLiteral(
        "A line of exactly forty-five characters, yes.|~ = # { } : \\ // and"
        " \"quotes\", semi;colons|<b>not bold</b> &amp;|caf\u00e9 \u20ac \u201cok\u201d||"
        "An answer of exactly forty characters...|<a>|&lt;|\"x\", y;z|D"),
    QStringLiteral("Only two?|||||yes|no|||A"),
    QStringLiteral("{T}|||||True|False|||A"),
    QStringLiteral("[html]<i>not html</i>|a  b|&amp;c|||%50%5|[plain]y|=%100%x|z|B"),
    QStringLiteral("|second||fourth||a|b|||A"),
};

// Cells a spreadsheet would take for formulas, some already guarded by an apostrophe, which CSV
// writes with one more apostrophe; and what Moodle XML holds as it is.
const QStringList FormulaLike = {
    QStringLiteral("=1+1|+x|-|@a|'=b|''-c|'plain|\tt|=HYPERLINK(\"x\")|D"),
};

// What only Moodle XML and CSV keep: spaces at the ends of lines, empty lines between lines,
// empty answers between answers.
const QStringList Spaces = {
    QStringLiteral("  indented|||  |last line |a| |c||C"),
    QStringLiteral("|second|||fifth||b||d|B"),
};

// One question line and answers without gaps, as Aiken holds them.
const QStringList OneLine = {
    QStringLiteral("What is 2+2?|||||3|4|5|22|B"),
    QStringLiteral("A. Looks like a choice: ANSWER: B|||||x|y|||A"),
    QStringLiteral(
        "caf\u00e9 \u20ac \u201cok\u201d {x}|||||An answer of exactly forty characters...|b|||B"),
};

QList<QuestionRecord> recordsOf(const QStringList &fields)
{
    QList<QuestionRecord> records;
    for (const QString &record : fields)
        records.append(recordOf(record));
    return records;
}

} // namespace

void TstRoundTrip::roundTrip_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("csv") << Format::Csv << Common + Spaces + FormulaLike;
    QTest::newRow("moodle-xml") << Format::MoodleXml << Common + Spaces + FormulaLike;
    QTest::newRow("gift") << Format::Gift << Common;
    QTest::newRow("aiken") << Format::Aiken << OneLine;
}

void TstRoundTrip::roundTrip()
{
    QFETCH(Format, format);
    QFETCH(QStringList, records);

    const QList<QuestionRecord> original = recordsOf(records);
    const Exchange::WrittenFile written
        = Exchange::exportRecords(format, original, QStringLiteral("round trip"));
    QVERIFY(written.refusals.isEmpty());
    QVERIFY(written.notes.isEmpty());
    const Exchange::ImportedFile imported
        = Exchange::importText(format, Exchange::decodeText(written.bytes));
    QVERIFY(imported.errors.isEmpty());

    QByteArray originalBytes;
    QByteArray importedBytes;
    QCOMPARE(imported.questions.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i) {
        QVERIFY2(imported.questions[i].record, qPrintable(imported.questions[i].refusal));
        originalBytes += original[i].toBytes().value();
        importedBytes += imported.questions[i].record->toBytes().value();
    }
    QCOMPARE(importedBytes, originalBytes);
}

QTEST_GUILESS_MAIN(TstRoundTrip)
#include "tst_roundtrip.moc"
