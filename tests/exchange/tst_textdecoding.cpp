// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/textdecoding.h"

#include <QTest>

// Checks decodeBytes, which turns file bytes into text and reports the line of the first byte that
// is not UTF-8, and LineReader, which splits text into numbered lines.
class TstTextDecoding : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void lines_data();
    void lines();
};

void TstTextDecoding::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nonUtf8Line");

    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x98\x80")
                           << QStringLiteral("caf\u00e9 \U0001F600") << 0;
    QTest::newRow("UTF-8 with its byte order mark")
        << QByteArray("\xef\xbb\xbf\xc3\xa9") << QStringLiteral("\u00e9") << 0;
    QTest::newRow("UTF-16 little endian")
        << QByteArray("\xff\xfe\xe9\x00\x0a\x00", 6) << QStringLiteral("\u00e9\n") << 0;
    QTest::newRow("UTF-16 big endian")
        << QByteArray("\xfe\xff\x00\xe9\x20\xac", 6) << QStringLiteral("\u00e9\u20ac") << 0;
    QTest::newRow("Windows-1252 from the line of the first other byte")
        << QByteArray("a\r\nb\rc\nd\r\n\xc3\xa9 \x80")
        << QStringLiteral("a\r\nb\rc\nd\r\n\u00c3\u00a9 \u20ac") << 5;
    QTest::newRow("an overlong form is no UTF-8")
        << QByteArray("ok\n\xc0\xaf") << QStringLiteral("ok\n\u00c0\u00af") << 2;
    QTest::newRow("a surrogate is no UTF-8")
        << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u20ac") << 1;
    QTest::newRow("a sequence cut at the end")
        << QByteArray("x\n\n\xe2\x82") << QStringLiteral("x\n\n\u00e2\u201a") << 3;
}

void TstTextDecoding::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, nonUtf8Line);

    const Exchange::DecodedText decoded = Exchange::decodeBytes(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.nonUtf8Line, nonUtf8Line);
    // A note exists exactly when some line was not UTF-8, zero meaning none.
    QCOMPARE(decoded.note().has_value(), nonUtf8Line != 0);
}

void TstTextDecoding::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("every line end") << QStringLiteral("a\r\nb\rc\nd")
                                    << QStringList {QStringLiteral("a"), QStringLiteral("b"),
                                           QStringLiteral("c"), QStringLiteral("d")};
    // Empty text still yields one empty line, as does the tail after a final line end in the next
    // row.
    QTest::newRow("empty") << QString() << QStringList {QString()};
    QTest::newRow("a line end at the end")
        << QStringLiteral("x\n") << QStringList {QStringLiteral("x"), QString()};
    // After 4 the LF ends one line and the following CR LF ends an empty one, so that pair counts
    // as a single line end.
    QTest::newRow("lone CRs among LFs")
        << QStringLiteral("1\r2\r3\n4\n\r\n5")
        << QStringList {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
               QStringLiteral("4"), QString(), QStringLiteral("5")};
}

void TstTextDecoding::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    Exchange::LineReader reader(text);
    QStringList read;
    while (reader.next()) {
        // number() is one-based and counts the lines read so far, the one just returned included.
        QCOMPARE(reader.number(), read.size() + 1);
        read.append(reader.line().toString());
    }
    QCOMPARE(read, lines);
}

QTEST_GUILESS_MAIN(TstTextDecoding)
#include "tst_textdecoding.moc"
