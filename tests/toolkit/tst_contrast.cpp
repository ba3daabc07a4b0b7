// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/contrast.h"

#include <QPalette>
#include <QTest>
#include <cmath>

namespace Contrast = Toolkit::Contrast;

class TstContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratioFollowsTheGuidelinesFormula_data();
    void ratioFollowsTheGuidelinesFormula();
    void darkPaletteIsToldFromALightOne();
};

// Each row gives a colour pair, the contrast ratio rounded to two places, and which of black or
// white reads better on the background: yellow and green take black, the darker red and blue take
// white.
void TstContrast::ratioFollowsTheGuidelinesFormula_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio"); // as the guidelines' own examples and checkers give it
    QTest::addColumn<QColor>("readable"); // black or white on the background

    QTest::newRow("black on white")
        << QColor(Qt::black) << QColor(Qt::white) << 21.0 << QColor(Qt::black);
    QTest::newRow("the lightest grey that passes on white")
        << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54 << QColor(Qt::black);
    QTest::newRow("white on yellow")
        << QColor(Qt::white) << QColor(Qt::yellow) << 1.07 << QColor(Qt::black);
    QTest::newRow("white on green")
        << QColor(Qt::white) << QColor(Qt::green) << 1.37 << QColor(Qt::black);
    QTest::newRow("white on dark red")
        << QColor(Qt::white) << QColor(0xc0, 0, 0) << 6.48 << QColor(Qt::white);
    QTest::newRow("white on blue")
        << QColor(Qt::white) << QColor(Qt::blue) << 8.59 << QColor(Qt::white);
}

void TstContrast::ratioFollowsTheGuidelinesFormula()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(QColor, readable);

    // The ratio is rounded to two places before comparing, so 4.54 stands for anything from about
    // 4.535 to 4.545; black on white gives the top of the scale, 21, which is (1 + 0.05) / (0 +
    // 0.05) in the guidelines' formula.
    QCOMPARE(std::round(Contrast::ratio(text, background) * 100) / 100, ratio);
    // The ratio must come out the same whichever colour is passed first.
    QCOMPARE(Contrast::ratio(background, text), Contrast::ratio(text, background));
    QCOMPARE(Contrast::readableOn(background), readable);
    // Whichever colour readableOn picks must also reach 4.5, the least ratio the guidelines ask of
    // normal text.
    QVERIFY(Contrast::ratio(Contrast::readableOn(background), background) >= 4.5);
}

// A light window with black text must not count as dark, and a dark grey window with white text
// must.
void TstContrast::darkPaletteIsToldFromALightOne()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::WindowText, Qt::black);
    QVERIFY(!Contrast::isDark(palette));
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, Qt::white);
    QVERIFY(Contrast::isDark(palette));
}

QTEST_MAIN(TstContrast)
#include "tst_contrast.moc"
