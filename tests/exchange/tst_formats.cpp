// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/formats.h"

#include <QTest>

using Exchange::Format;

// QTest::addColumn and QFETCH carry only types known to the meta-type system, so the optional
// format column needs this declaration; an empty optional marks a row where no format is expected.
Q_DECLARE_METATYPE(std::optional<Exchange::Format>)

class TstFormats : public QObject
{
    Q_OBJECT

private slots:
    void detect_data();
    void detect();
    void categoryName_data();
    void categoryName();
    void fieldName_data();
    void fieldName();
};

void TstFormats::detect_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Format>>("format");

    // The extension is enough on its own here: the text is empty and the upper-case XML still
    // gives Moodle XML.
    QTest::newRow("by extension") << QStringLiteral("a.XML") << QString()
                                  << std::optional(Format::MoodleXml);
    QTest::newRow("Aiken by its ANSWER: lines")
        << QStringLiteral("a.txt") << QStringLiteral("Q\nA. a\nB. b\nANSWER: A")
        << std::optional(Format::Aiken);
    QTest::newRow("GIFT by a block") << QStringLiteral("a.txt") << QStringLiteral("Q {\n=a\n~b\n}")
                                     << std::optional(Format::Gift);
    // A } before the only { closes no block, so the text reads as no format and a reason is
    // expected.
    QTest::newRow("a } before the only {")
        << QStringLiteral("a.txt") << QStringLiteral("} x {") << std::optional<Format>();
    // 1 << 20 is 1048576 characters, each a { with no } after it; detection has to end and give no
    // format.
    QTest::newRow("many { and no }")
        << QStringLiteral("a.txt") << QString(1 << 20, u'{') << std::optional<Format>();
}

void TstFormats::detect()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(std::optional<Format>, format);
    // It starts empty, so any text in it after the call was put there by detectFormat.
    QString reason;
    QCOMPARE(Exchange::detectFormat(fileName, text, reason), format);
    // A reason is written exactly when no format is found, and never beside a found one.
    QCOMPARE(reason.isEmpty(), format.has_value());
}

void TstFormats::categoryName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("the last part")
        << QStringLiteral("$course$/top/Biology/Cells") << QStringLiteral("Cells");
    // A doubled / stands for a / inside the name, and the trailing space is trimmed:
    // "$course$/top/Either//or " gives "Either/or".
    QTest::newRow("a / written //")
        << QStringLiteral("$course$/top/Either//or ") << QStringLiteral("Either/or");
    // A path with no / is its own name.
    QTest::newRow("one part") << QStringLiteral("Quiz") << QStringLiteral("Quiz");
}

void TstFormats::categoryName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(Exchange::categoryName(path), name);
}

void TstFormats::fieldName_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");

    // Fields 0 to 4 are the five question lines, 5 to 8 the answers A to D, and 9 the right
    // letter, ten in all.
    QTest::newRow("first line") << 0 << QStringLiteral("question line 1");
    QTest::newRow("last line") << 4 << QStringLiteral("question line 5");
    QTest::newRow("first answer") << 5 << QStringLiteral("answer A");
    QTest::newRow("last answer") << 8 << QStringLiteral("answer D");
    QTest::newRow("right letter") << 9 << QStringLiteral("right answer");
}

// The names are the CSV header's, which spreadsheets made by hand use.
void TstFormats::fieldName()
{
    QFETCH(int, field);
    QFETCH(QString, name);
    QCOMPARE(Exchange::fieldName(field), name);
}

QTEST_GUILESS_MAIN(TstFormats)
#include "tst_formats.moc"
