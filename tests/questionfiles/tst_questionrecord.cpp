// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question record as stored: the code page of the question files and the ten lines written.

#include "questionfiles/fieldreader.h"
#include "questionfiles/questionrecord.h"
#include "questionfiles/windows1252.h"
#include "support/questionfixtures.h"

#include <QBuffer>
#include <QTest>

using QuestionFiles::FieldReader;
using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;
namespace Windows1252 = QuestionFiles::Windows1252;

class TstQuestionRecord : public QObject
{
    Q_OBJECT

private slots:
    void everyByteButLineEndsRoundTrips();
    void undefinedBytesStandForControlCharacters();
    void writesTenLinesEndedByCrLf();
    void fieldsReadBackExactly_data();
    void fieldsReadBackExactly();
    void refusesWhatTheCodePageCannotHold_data();
    void refusesWhatTheCodePageCannotHold();
    void upperCaseStaysInTheCodePage_data();
    void upperCaseStaysInTheCodePage();
};

namespace {

// Every byte value except CR and LF, in ascending order.
QByteArray allFieldBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes += char(b);
    }
    return bytes;
}

} // namespace

void TstQuestionRecord::everyByteButLineEndsRoundTrips()
{
    // Read from a file as ten fields, then written back: the same bytes, byte for byte.
    const QByteArray field = allFieldBytes();
    QByteArray file;
    for (int i = 0; i < QuestionRecord::FieldCount; ++i)
        file += field + "\r\n";

    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    FieldReader reader(buffer);
    QuestionRecord record;
    for (QString &text : record.fields)
        text = reader.readField();
    QVERIFY(reader.atEnd());
    QCOMPARE(record.fields[0].size(), field.size());

    const Result<QByteArray> written = record.toBytes();
    QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.error().message()));
    QCOMPARE(written.value(), file);
}

void TstQuestionRecord::undefinedBytesStandForControlCharacters()
{
    // The five bytes the code page leaves undefined decode to the control characters of the same
    // value and encode back; the defined bytes of that block decode to their own characters.
    const QByteArray bytes("\x80\x81\x8d\x8f\x90\x9d\x9f");
    const QString expected = QStringView(u"\u20AC\u0081\u008D\u008F\u0090\u009D\u0178").toString();
    QCOMPARE(Windows1252::decode(bytes), expected);
    QByteArray encoded;
    Windows1252::encodeInto(expected, encoded);
    QCOMPARE(encoded, bytes);
    QVERIFY(!Windows1252::canEncode(QChar(0x0080)));
    QVERIFY(!Windows1252::canEncode(QChar(0x009F)));
}

void TstQuestionRecord::writesTenLinesEndedByCrLf()
{
    QuestionRecord record = QuestionFixtures::record(3);
    record.fields[6] = QStringView(u"Gr\u00FC\u00DFe \u20AC").toString();
    const Result<QByteArray> bytes = record.toBytes();
    QVERIFY(bytes.ok());
    const QByteArray expected = "Q3 line 1\r\nQ3 line 2\r\nQ3 line 3\r\nQ3 line 4\r\nQ3 line 5\r\n"
                                "Q3 answer A\r\nGr\xFC\xDF"
                                "e \x80\r\nQ3 answer C\r\nQ3 answer D\r\nB\r\n";
    QCOMPARE(bytes.value(), expected);
}

void TstQuestionRecord::fieldsReadBackExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("commas") << QStringLiteral("one, two,, three,");
    QTest::newRow("quotes") << QStringLiteral("\"quoted\" and 'single' \"");
    QTest::newRow("leading and trailing spaces") << QStringLiteral("   spaced   ");
    QTest::newRow("empty") << QString();
    QTest::newRow("tab and nul") << QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c");
    QTest::newRow("accents") << QStringView(u"caf\u00E9 na\u00EFve \u00C5").toString();
}

void TstQuestionRecord::fieldsReadBackExactly()
{
    QFETCH(QString, text);
    QuestionRecord record = QuestionFixtures::record(1);
    record.fields[0] = text; // first, middle and last field: each is read back in its place
    record.fields[5] = text;
    record.fields[9] = text;
    const Result<QByteArray> bytes = record.toBytes();
    QVERIFY(bytes.ok());

    const QList<QByteArray> raw = QuestionFixtures::rawFieldsOf(bytes.value());
    QCOMPARE(raw.size(), QuestionRecord::FieldCount);
    for (int i = 0; i < QuestionRecord::FieldCount; ++i)
        QCOMPARE(Windows1252::decode(raw[i]), record.fields[i]);
}

void TstQuestionRecord::refusesWhatTheCodePageCannotHold_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("latin extended")
        << 2 << QStringView(u"x\u0100y\u0101").toString()
        << QStringView(u"Cannot save \"\u0100\" in question line 3.").toString();
    QTest::newRow("outside the basic plane")
        << 6 << QStringView(u"ok \U0001F600").toString()
        << QStringView(u"Cannot save \"\U0001F600\" in answer B.").toString();
    QTest::newRow("undefined control character")
        << 8 << QStringView(u"\u0080").toString()
        << QStringLiteral("Cannot save \"U+0080\" in answer D.");
    QTest::newRow("line feed would split the field")
        << 9 << QStringLiteral("A\nB")
        << QStringLiteral("Cannot save \"U+000A\" in the right answer.");
    QTest::newRow("carriage return would split the field")
        << 4 << QStringLiteral("A\r")
        << QStringLiteral("Cannot save \"U+000D\" in question line 5.");
    QTest::newRow("lone surrogate") << 0 << QString(QChar(0xD800))
                                    << QStringLiteral("Cannot save \"U+D800\" in question line 1.");
}

void TstQuestionRecord::refusesWhatTheCodePageCannotHold()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    QuestionRecord record = QuestionFixtures::record(1);
    record.fields[field] = text;
    // A later field holding another refused character is not the one named.
    if (field < 9)
        record.fields[9] = QStringView(u"\u4E00").toString();
    const Result<QByteArray> bytes = record.toBytes();
    QVERIFY(!bytes.ok());
    QCOMPARE(bytes.error().kind(), QuestionFileError::Kind::Unencodable);
    QCOMPARE(bytes.error().message(), message);
}

void TstQuestionRecord::upperCaseStaysInTheCodePage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("upper");

    QTest::newRow("letter") << QStringLiteral("b") << QStringLiteral("B");
    QTest::newRow("accented letter")
        << QStringView(u"\u00E9").toString() << QStringView(u"\u00C9").toString();
    // The capitals of these are in the code page, above the Latin-1 range or two letters.
    QTest::newRow("y with diaeresis")
        << QStringView(u"\u00FF").toString() << QStringView(u"\u0178").toString();
    QTest::newRow("sharp s") << QStringView(u"\u00DF").toString() << QStringLiteral("SS");
    // The capital of the micro sign is a Greek letter the code page lacks: kept as typed.
    QTest::newRow("micro sign") << QStringView(u"\u00B5").toString()
                                << QStringView(u"\u00B5").toString();
    QTest::newRow("micro sign among letters")
        << QStringView(u"a\u00B5c").toString() << QStringView(u"A\u00B5C").toString();
    QTest::newRow("not a letter") << QStringLiteral("1?") << QStringLiteral("1?");
}

void TstQuestionRecord::upperCaseStaysInTheCodePage()
{
    QFETCH(QString, typed);
    QFETCH(QString, upper);
    QCOMPARE(Windows1252::upperCase(typed), upper);
}

QTEST_GUILESS_MAIN(TstQuestionRecord)
#include "tst_questionrecord.moc"
