// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows under the default palette and under dark ones: every control whose background
// the layout fixes must stay readable.
#include "authoring/layout.h"
#include "authoring/support/torvalewindow.h"
#include "player/ambrelonpool.h"
#include "player/layout.h"
#include "toolkit/contrast.h"
#include "toolkit/vbcolor.h"

#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QTest>

using Toolkit::ControlRow;
namespace Contrast = Toolkit::Contrast;
namespace VbColor = Toolkit::VbColor;

namespace {

enum class Program { Torvale, Ambrel };

QPalette paletteOf(
    const QColor &window, const QColor &text, const QColor &base, const QColor &highlight)
{
    QPalette palette(
        text, window, window.lighter(), window.darker(), window.darker(), text, text, base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Contrast::readableOn(highlight));
    return palette;
}

// The palette the application starts with, before any test changes it.
QPalette defaultPalette()
{
    static const QPalette palette = QApplication::palette();
    return palette;
}

// The default one, and as a dark desktop theme and a dark high-contrast one set them.
QPalette namedPalette(const QString &name)
{
    if (name == QLatin1String("dark"))
        return paletteOf(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2a, 0x2a, 0x2a),
            QColor(0x2a, 0x82, 0xda));
    if (name == QLatin1String("dark high contrast"))
        return paletteOf(Qt::black, Qt::white, Qt::black, QColor(0x1a, 0xeb, 0xff));
    return defaultPalette();
}

std::span<const ControlRow> layoutOf(Program program)
{
    return program == Program::Torvale ? Torvale::controlLayout() : Ambrel::controlLayout();
}

QColor colorOf(const char *notation)
{
    return VbColor::parse(QString::fromLatin1(notation));
}

} // namespace

class TstDarkPalettes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { defaultPalette(); }
    void cleanup();
    void cleanupTestCase();
    void fixedBackgroundsKeepTextReadable_data();
    void fixedBackgroundsKeepTextReadable();
    void followsAPaletteChangeWhileOpen();

private:
    QMap<QString, double> m_lowestRatios;
};

void TstDarkPalettes::cleanup()
{
    QApplication::setPalette(namedPalette(QStringLiteral("default")));
}

void TstDarkPalettes::cleanupTestCase()
{
    for (auto it = m_lowestRatios.cbegin(); it != m_lowestRatios.cend(); ++it)
        qInfo("lowest contrast ratio under the %s palette: %.2f", qPrintable(it.key()), it.value());
}

void TstDarkPalettes::fixedBackgroundsKeepTextReadable_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<Program>("program");
    QTest::addColumn<int>("row"); // of the program's layout table

    for (const char *palette : {"default", "dark", "dark high contrast"}) {
        for (const Program program : {Program::Torvale, Program::Ambrel}) {
            const std::span<const ControlRow> rows = layoutOf(program);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (!rows[row].look.background)
                    continue;
                QTest::addRow("%s: %s %s", palette,
                    program == Program::Torvale ? "Torvale" : "Ambrel", rows[row].name)
                    << QString::fromLatin1(palette) << program << int(row);
            }
        }
    }
}

// Under the default palette the layout's colours stand; under a dark one the text colour that
// the control paints contrasts with its background at least as the guidelines ask of text.
void TstDarkPalettes::fixedBackgroundsKeepTextReadable()
{
    QFETCH(QString, palette);
    QFETCH(Program, program);
    QFETCH(int, row);
    QApplication::setPalette(namedPalette(palette));
    const ControlRow &layoutRow = layoutOf(program)[std::size_t(row)];

    TorvaleWindow torvale;
    AmbrelOnPool ambrel;
    Toolkit::Form *form = nullptr;
    if (program == Program::Torvale) {
        QVERIFY(torvale.open());
        form = &*torvale;
    } else {
        ambrel.fillPool(1);
        ambrel.start();
        form = ambrel.form.get();
    }
    const QWidget *control = form->control(layoutRow.name);
    QVERIFY(control);
    QCOMPARE(control->foregroundRole(), QPalette::WindowText);
    const QColor background = control->palette().color(control->backgroundRole());
    const QColor text = control->palette().color(QPalette::WindowText);
    QCOMPARE(background, colorOf(layoutRow.look.background));

    if (palette == QLatin1String("default")) {
        QCOMPARE(text,
            layoutRow.look.foreground ? colorOf(layoutRow.look.foreground)
                                      : QApplication::palette().color(QPalette::WindowText));
        return;
    }
    const double ratio = Contrast::ratio(text, background);
    QVERIFY2(ratio >= 4.5,
        qPrintable(
            QStringLiteral("%1 on %2: %3:1").arg(text.name(), background.name()).arg(ratio)));
    if (!m_lowestRatios.contains(palette) || ratio < m_lowestRatios.value(palette))
        m_lowestRatios.insert(palette, ratio);
}

// A desktop switched to a dark theme and back while the window is open.
void TstDarkPalettes::followsAPaletteChangeWhileOpen()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    const QLabel *emblem = torvale->Label1; // black on blue by default
    const QColor lightText = QApplication::palette().color(QPalette::WindowText);
    QCOMPARE(emblem->palette().color(QPalette::WindowText), lightText);

    QApplication::setPalette(namedPalette(QStringLiteral("dark")));
    QTRY_COMPARE(emblem->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(emblem->palette().color(QPalette::Window), QColor(Qt::blue));

    QApplication::setPalette(namedPalette(QStringLiteral("default")));
    QTRY_COMPARE(emblem->palette().color(QPalette::WindowText), lightText);
}

QTEST_MAIN(TstDarkPalettes)
#include "tst_darkpalettes.moc"
