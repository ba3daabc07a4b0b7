// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/twips.h"
#include "toolkit/vbcolor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

namespace Twips = Toolkit::Twips;
namespace VbColor = Toolkit::VbColor;

// Table-driven checks of the twip-to-pixel conversion and of the &H...& colour notation; each
// _data slot builds the rows that its partner slot fetches.
class TstUnits : public QObject
{
    Q_OBJECT

private slots:
    void twipsBecomePixels_data();
    void twipsBecomePixels();
    void colorsAreParsed_data();
    void colorsAreParsed();
};

void TstUnits::twipsBecomePixels_data()
{
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QRect>("pixels");

    // At 15 twips a pixel, each expected value is the twips divided by 15 with the remainder
    // dropped: 600 gives 40, 4335 gives 289, and 14, 29, 44 and 16 give 0, 1, 2 and 1.
    QTest::newRow("origin") << QRect(0, 0, 15, 15) << QRect(0, 0, 1, 1);
    QTest::newRow("a question line") << QRect(600, 240, 4335, 255) << QRect(40, 16, 289, 17);
    QTest::newRow("an answer label") << QRect(840, 2880, 4095, 495) << QRect(56, 192, 273, 33);
    QTest::newRow("the player's window") << QRect(0, 0, 5505, 4785) << QRect(0, 0, 367, 319);
    // Less than a whole pixel is dropped, never rounded up past the next control.
    QTest::newRow("part of a pixel") << QRect(14, 29, 44, 16) << QRect(0, 1, 2, 1);
}

void TstUnits::twipsBecomePixels()
{
    QFETCH(QRect, twips);
    QFETCH(QRect, pixels);

    // The rect overload and the size overload are both checked, so they must agree on width and
    // height.
    QCOMPARE(Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()), pixels);
    QCOMPARE(Twips::toPixels(twips.size()), pixels.size());
    // A pixel width turned into twips and back must come out unchanged, so the truncation in
    // toPixels must not take it below the width it started from.
    QCOMPARE(Twips::toPixels(Twips::fromPixels(pixels.width())), pixels.width());
}

void TstUnits::colorsAreParsed_data()
{
    QTest::addColumn<QString>("notation");
    QTest::addColumn<QColor>("color");

    // The expected system colours come from the Active group of the application palette as it
    // stands when the rows are built.
    const QPalette palette = QGuiApplication::palette();
    const QColor invalid;

    // The digits are read with red in the lowest byte and blue in the highest of the three, so C0
    // alone gives dark red.
    QTest::newRow("dark red") << "&H000000C0&" << QColor(0xC0, 0, 0);
    QTest::newRow("blue") << "&H00FF0000&" << QColor(0, 0, 0xFF);
    QTest::newRow("green") << "&H0000FF00&" << QColor(0, 0xFF, 0);
    QTest::newRow("yellow") << "&H0000FFFF&" << QColor(0xFF, 0xFF, 0);
    QTest::newRow("dark olive") << "&H00004040&" << QColor(0x40, 0x40, 0);
    QTest::newRow("light cyan") << "&H00FFFF80&" << QColor(0x80, 0xFF, 0xFF);
    QTest::newRow("lower case") << "&h00ff0000&" << QColor(0, 0, 0xFF);
    // With the 80000000 bit set, the value names a palette role: 8 gives WindowText and 9 gives
    // HighlightedText, while 5 must come out invalid.
    QTest::newRow("window text") << "&H80000008&"
                                 << palette.color(QPalette::Active, QPalette::WindowText);
    QTest::newRow("title bar text")
        << "&H80000009&" << palette.color(QPalette::Active, QPalette::HighlightedText);

    QTest::newRow("empty") << "" << invalid;
    QTest::newRow("a colour name") << "red" << invalid;
    QTest::newRow("no closing ampersand") << "&H00FF0000" << invalid;
    QTest::newRow("no &H") << "00FF0000&" << invalid;
    QTest::newRow("no digits") << "&H&" << invalid;
    QTest::newRow("not hexadecimal") << "&H00GG0000&" << invalid;
    QTest::newRow("negative") << "&H-1&" << invalid;
    QTest::newRow("too long") << "&H100000000&" << invalid;
    QTest::newRow("system colour without a meaning here") << "&H80000005&" << invalid;
}

void TstUnits::colorsAreParsed()
{
    QFETCH(QString, notation);
    QFETCH(QColor, color);

    const QColor parsed = VbColor::parse(notation);
    // Validity is compared first because rgb() of an invalid colour means nothing; comparing rgb()
    // then lets a parsed colour match a palette colour held in another colour spec.
    QCOMPARE(parsed.isValid(), color.isValid());
    if (color.isValid())
        QCOMPARE(parsed.rgb(), color.rgb());
}

QTEST_MAIN(TstUnits)
#include "tst_units.moc"
