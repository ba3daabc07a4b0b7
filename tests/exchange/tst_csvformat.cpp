// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importdescription.h"

#include <QTest>

using QuestionFiles::QuestionRecord;

using Exchange::Format;

// Checks CSV reading and writing. read_data pairs raw bytes with the lines describeImport gives,
// and read compares them through compareImport. write_data lists records as "field|...|right"
// strings, and write turns them into records with recordOf, exports them as set "s" and compares
// the written text plus its refusals and notes.
class TstCsvFormat : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write_data();
    void write();
};

namespace {

const QByteArray Header = "question line 1,question line 2,question line 3,question line 4,"
                          "question line 5,answer A,answer B,answer C,answer D,right answer\r\n";

} // namespace

void TstCsvFormat::read_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    // Leading and trailing spaces in cells are kept, and a lowercase right answer is read as B.
    QTest::newRow("every field, spaces kept")
        << Header + "  Q ,two,,,, a ,b,c,d,b\r\n"
        << QStringList {QStringLiteral("2:   Q |two|||| a |b|c|d|B")};
    // Comma delimiter: doubled quotes inside a quoted cell give one quote, and the quoted
    // semicolon stays text.
    QTest::newRow("quoting") << Header + "\"x, \"\"y\"\"\",,,,,a,\"b;c\",,,A\n"
                             << QStringList {QStringLiteral("2: x, \"y\"|||||a|b;c|||A")};
    QTest::newRow("columns by name, in any order, semicolons, empty rows skipped")
        << QByteArray("Right Answer;answer B;Answer A;question line 1;notes\n;;;;\nB;no;yes;Q?;x\n")
        << QStringList {QStringLiteral("3: Q?|||||yes|no|||B"),
               QStringLiteral("note 1:0: columns ignored: notes")};
    QTest::newRow("required column missing")
        << QByteArray("question line 1,answer A,answer B\nQ,a,b\n")
        << QStringList {QStringLiteral("error 1: the header row has no column \"right answer\"")};
    QTest::newRow("cell longer than its box")
        << Header + "1234567890123456789012345678901234567890123456,,,,,a,b,,,A\n"
        << QStringList {
               QStringLiteral("2: refused: question line 1 has 46 characters; its box holds 45")};
    QTest::newRow("cell with a line end")
        << Header + "\"Q\nR\",,,,,a,b,,,A\nS,,,,,a,b,,,A\n"
        << QStringList {QStringLiteral("2: refused: question line 1 holds a line end"),
               QStringLiteral("4: S|||||a|b|||A")};
    QTest::newRow("right answer not A to D")
        << Header + "Q,,,,,a,b,,,E\n"
        << QStringList {QStringLiteral("2: refused: the right answer \"E\" is not one of A to D")};
    QTest::newRow("right answer empty")
        << Header + "Q,,,,,a,b,,,C\n"
        << QStringList {QStringLiteral("2: refused: the right answer C is empty")};
    QTest::newRow("Windows-1252 with a BOM-less header")
        << Header + "Caf\xe9,,,,,\x80,b,,,A\n"
        << QStringList {QStringLiteral("2: Caf\u00e9|||||\u20ac|b|||A"),
               QStringLiteral(
                   "note 2:0: this line is not UTF-8: the file is read as Windows-1252")};
    QTest::newRow("UTF-16 with its byte order mark") << utf16(
        QString::fromLatin1(Header) + QStringLiteral("Caf\u00e9,,,,,a,b,,,A\r\n"),
        QStringConverter::Utf16LE) << QStringList {QStringLiteral("2: Caf\u00e9|||||a|b|||A")};
    // An apostrophe is taken off only before =, +, -, @ or a tab, or before more apostrophes that
    // lead to one of these. So ''=b loses one, while 'a and ''c stay.
    QTest::newRow("one apostrophe taken off a formula-like cell")
        << Header + "'=1+1,'+x,'-,'@a,'\tt,'a,''=b,''c,'x,A\n"
        << QStringList {QStringLiteral("2: =1+1|+x|-|@a|\tt|'a|'=b|''c|'x|A")};
    QTest::newRow("a quote never closed")
        << Header + "Q,,,,,a,b,,,A\n\"R,,,,,a,b,,,A\nS,,,,,a,b,,,A\n"
        << QStringList {QStringLiteral("2: Q|||||a|b|||A"),
               QStringLiteral("error 3: a quote opened on this line is never closed")};
    QTest::newRow("character the code page lacks")
        << QByteArray("\xef\xbb\xbf") + Header + "\xe2\x9c\x93,,,,,a,b,,,A\n"
        << QStringList {QStringLiteral("2: refused: Cannot save \"\u2713\" in question line 1.")};
    // Empty input has no header row at all.
    QTest::newRow("no header") << QByteArray()
                               << QStringList {
                                      QStringLiteral("error 1: the header row is missing")};
}

void TstCsvFormat::read()
{
    compareImport(Format::Csv);
}

void TstCsvFormat::write_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("expected");

    // A cell with a comma or quote is quoted with its quotes doubled, and ";" is quoted too. The
    // record with no right answer is refused and writes no row.
    QTest::newRow("quoting, refused")
        << QStringList {QStringLiteral(" a, \"b\"|;||||x|y|||B"), QStringLiteral("Q|||||x|y|||")}
        << QString::fromLatin1(Header)
            + QStringLiteral("\" a, \"\"b\"\"\",\";\",,,,x,y,,,B\r\n"
                             "refused 2: the right answer \"\" is not one of A to D\n");
    // The writer adds one apostrophe before a formula-like start, or before apostrophes leading to
    // one, which the reader takes off again. A leading carriage return is prefixed too, and cells
    // holding quotes or line ends are quoted.
    QTest::newRow("cells a spreadsheet would take for formulas")
        << QStringList {QStringLiteral("=1+1|+x|-|@a|\tt|'a|'=b|''-c|=HYPERLINK(\"x\")|A"),
               QStringLiteral("\rQ|||||a|b|||A")}
        << QString::fromLatin1(Header)
            + QStringLiteral("'=1+1,'+x,'-,'@a,'\tt,'a,''=b,'''-c,\"'=HYPERLINK(\"\"x\"\")\",A\r\n"
                             "\"'\rQ\",,,,,a,b,,,A\r\n");
}

void TstCsvFormat::write()
{
    QFETCH(QStringList, records);
    QFETCH(QString, expected);
    QList<QuestionRecord> list;
    for (const QString &record : records)
        list.append(recordOf(record));
    QCOMPARE(
        describeExport(Exchange::exportRecords(Format::Csv, list, QStringLiteral("s"))), expected);
}

QTEST_GUILESS_MAIN(TstCsvFormat)
#include "tst_csvformat.moc"
