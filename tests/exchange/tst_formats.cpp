// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/formats.h"

#include <QTest>

using Exchange::Format;

Q_DECLARE_METATYPE(std::optional<Exchange::Format>)

class TstFormats : public QObject
{
    Q_OBJECT

private slots:
    void detect_data();
    void detect();
    void categoryName_data();
    void categoryName();
};

void TstFormats::detect_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Format>>("format");

    QTest::newRow("by extension") << QStringLiteral("a.XML") << QString()
                                  << std::optional(Format::MoodleXml);
    QTest::newRow("Aiken by its ANSWER: lines")
        << QStringLiteral("a.txt") << QStringLiteral("Q\nA. a\nB. b\nANSWER: A")
        << std::optional(Format::Aiken);
    QTest::newRow("GIFT by a block") << QStringLiteral("a.txt") << QStringLiteral("Q {\n=a\n~b\n}")
                                     << std::optional(Format::Gift);
    QTest::newRow("a } before the only {")
        << QStringLiteral("a.txt") << QStringLiteral("} x {") << std::optional<Format>();
    QTest::newRow("many { and no }")
        << QStringLiteral("a.txt") << QString(1 << 20, u'{') << std::optional<Format>();
}

void TstFormats::detect()
{
    QFETCH(QString, fileName);
    QFETCH(QString, text);
    QFETCH(std::optional<Format>, format);
    QString reason;
    QCOMPARE(Exchange::detectFormat(fileName, text, reason), format);
    QCOMPARE(reason.isEmpty(), format.has_value());
}

void TstFormats::categoryName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("the last part")
        << QStringLiteral("$course$/top/Biology/Cells") << QStringLiteral("Cells");
    QTest::newRow("a / written //")
        << QStringLiteral("$course$/top/Either//or ") << QStringLiteral("Either/or");
    QTest::newRow("one part") << QStringLiteral("Quiz") << QStringLiteral("Quiz");
}

void TstFormats::categoryName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(Exchange::categoryName(path), name);
}

QTEST_GUILESS_MAIN(TstFormats)
#include "tst_formats.moc"
