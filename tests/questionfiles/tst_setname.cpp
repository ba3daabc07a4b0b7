// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which names an author may give a new set.

#include "questionfiles/setname.h"

#include <QTest>

namespace SetName = QuestionFiles::SetName;

// Data-driven checks of SetName: isAcceptable for names an author types, staysInFolder for names
// already on disk, and mended for turning free text into a name that isAcceptable takes.
class TstSetName : public QObject
{
    Q_OBJECT

private slots:
    void typedNames_data();
    void typedNames();
    void namesThatStayInTheFolder_data();
    void namesThatStayInTheFolder();
    void mendedNames_data();
    void mendedNames();
};

// Each row pairs a name with whether isAcceptable must take it; the rejected names come first,
// then the accepted ones.
void TstSetName::typedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("parent folder path") << QStringLiteral("../x") << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("device name") << QStringLiteral("CON") << false;
    // A device name is rejected whatever its case and whatever follows the first dot, so "nul.txt"
    // and "Lpt9.set.old" fail like "CON".
    QTest::newRow("device name, lower case, extension") << QStringLiteral("nul.txt") << false;
    QTest::newRow("numbered device") << QStringLiteral("Lpt9.set.old") << false;
    QTest::newRow("colon") << QStringLiteral("x:y") << false;
    QTest::newRow("trailing dot") << QStringLiteral("name.") << false;
    QTest::newRow("trailing space") << QStringLiteral("name ") << false;
    QTest::newRow("empty") << QString() << false;
    // 300 bytes fail and 255 bytes pass further down, so the limit lies between them.
    QTest::newRow("300 bytes") << QString(300, QLatin1Char('a')) << false;
    // Counted in UTF-8 on every system: Windows would take these 128 or 256 UTF-16 units.
    QTest::newRow("256 bytes in two-byte letters") << QString(128, QChar(0x00E9)) << false;
    // U+1F600 takes four UTF-8 bytes but two UTF-16 units: 64 × 4 = 256 bytes, one over, while
    // only 128 units long.
    QTest::newRow("256 bytes in four-byte letters")
        << QStringView(u"\U0001F600").toString().repeated(64) << false;
    QTest::newRow("leading dot") << QStringLiteral(".hidden") << false;
    // One row per reserved character, each placed between "a" and "b" and named "reserved" plus
    // the character.
    for (const char c : {'*', '?', '"', '<', '>', '|'})
        QTest::addRow("reserved %c", c) << QStringLiteral("a%1b").arg(QLatin1Char(c)) << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    QTest::newRow("delete") << QStringLiteral("a\x7F") << false;
    // U+0085 is a C1 control character, rejected like the tab and DEL above it.
    QTest::newRow("C1 control") << QStringLiteral("a") + QChar(0x0085) << false;
    // With a single digit 0 after COM or LPT the name is still a device, while COM10 further down
    // is accepted.
    QTest::newRow("COM0") << QStringLiteral("COM0") << false;
    QTest::newRow("lpt0 with an extension") << QStringLiteral("lpt0.txt") << false;
    // Superscript digits after COM or LPT also make a device name.
    QTest::newRow("COM with superscript one") << QStringView(u"COM\u00B9").toString() << false;
    QTest::newRow("LPT with superscript three")
        << QStringView(u"LPT\u00B3.set").toString() << false;
    // Spaces before the extension do not hide a device name, but "CON 2.txt" further down is
    // accepted because more text follows the device.
    QTest::newRow("device name, spaces before the extension")
        << QStringLiteral("CON .txt") << false;
    // Invisible or direction-changing characters (U+202E, U+200B, U+FEFF) are rejected wherever
    // they stand.
    QTest::newRow("direction override") << QStringView(u"quiz\u202Etxt.exe").toString() << false;
    QTest::newRow("zero-width space") << QStringView(u"his\u200Btory").toString() << false;
    QTest::newRow("byte order mark") << QStringView(u"\uFEFFhistory").toString() << false;

    QTest::newRow("plain") << QStringLiteral("history") << true;
    QTest::newRow("spaces") << QStringLiteral("World history 2") << true;
    QTest::newRow("accents") << QStringView(u"G\u00E9ographie \u00E0 l'\u00E9cole").toString()
                             << true;
    QTest::newRow("dots in the middle") << QStringLiteral("v1.2.final") << true;
    QTest::newRow("device name inside a word") << QStringLiteral("CONCERT") << true;
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('a')) << true;
    // 127 two-byte letters plus one ASCII letter give 127 × 2 + 1 = 255 bytes, exactly at the
    // limit.
    QTest::newRow("255 bytes in two-byte letters and one")
        << QString(127, QChar(0x00E9)) + QLatin1Char('a') << true;
    // A leading space passes, unlike a trailing space or a leading dot.
    QTest::newRow("leading space") << QStringLiteral(" spaced") << true;
    QTest::newRow("COM10") << QStringLiteral("COM10") << true;
    QTest::newRow("device name and more before the extension")
        << QStringLiteral("CON 2.txt") << true;
    // An "e" followed by the combining acute U+0301 is accepted as it stands.
    QTest::newRow("decomposed accent") << QStringView(u"cafe\u0301").toString() << true;
}

void TstSetName::typedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, acceptable);
    // Runs once per row above, comparing isAcceptable with that row's expected flag.
    QCOMPARE(SetName::isAcceptable(name), acceptable);
}

// Names found on disk are checked more loosely: only path separators, "." and "..", and the empty
// name fail.
void TstSetName::namesThatStayInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stays");

    // Names of files already in the folder are used as they are, even ones nobody could type.
    QTest::newRow("device name") << QStringLiteral("con") << true;
    QTest::newRow("trailing dot") << QStringLiteral("name.") << true;
    QTest::newRow("hidden") << QStringLiteral(".hidden") << true;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("self") << QStringLiteral(".") << false;
    QTest::newRow("empty") << QString() << false;
}

void TstSetName::namesThatStayInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, stays);
    QCOMPARE(SetName::staysInFolder(name), stays);
}

// Each row gives free text and the exact name mended must return for it.
void TstSetName::mendedNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    // 239 characters is the length mended cuts long text to; with " (32767)" added that is 247
    // characters.
    const QString longest = QString(239, QLatin1Char('x'));
    QTest::newRow("acceptable already") << QStringLiteral("Cells 2") << QStringLiteral("Cells 2");
    // Each of the eleven characters a name cannot hold, the tab and the zero-width space included,
    // becomes one underscore.
    QTest::newRow("characters a name cannot hold") << QStringLiteral(
        "a/b\\c:d*e?f\"g<h>i|j\tk\u200Bl") << QStringLiteral("a_b_c_d_e_f_g_h_i_j_k_l");
    // Dots and spaces are stripped from both ends, which also removes the leading dot that made
    // ".hidden" unacceptable.
    QTest::newRow("dots and spaces at the ends")
        << QStringLiteral(" . .hidden. . ") << QStringLiteral("hidden");
    // A device name is kept but prefixed with an underscore, so it no longer matches.
    QTest::newRow("a device name") << QStringLiteral("COM1.txt") << QStringLiteral("_COM1.txt");
    // When stripping leaves nothing, as with empty text, the fallback name "category" is used.
    QTest::newRow("nothing left") << QStringLiteral(" ... ") << QStringLiteral("category");
    QTest::newRow("empty") << QString() << QStringLiteral("category");
    QTest::newRow("too long") << QString(300, QLatin1Char('x')) << longest;
    // Cut where a character ends, never inside a pair of surrogates or before a trailing space.
    QTest::newRow("too long, cut at a character")
        << QString(238, QLatin1Char('x')) + QStringLiteral("\U0001F600\U0001F600")
        << QString(238, QLatin1Char('x'));
    // Cutting 238 "x" plus " yy" at 239 characters would end on the space, which is then dropped,
    // leaving 238.
    QTest::newRow("too long, cut before a space")
        << QString(238, QLatin1Char('x')) + QStringLiteral(" yy") << QString(238, QLatin1Char('x'));
}

// Beyond the exact result, the mended name must be acceptable on its own and also with the longest
// " (N)" suffix.
void TstSetName::mendedNames()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    const QString mended = SetName::mended(text);
    QCOMPARE(mended, name);
    QVERIFY(SetName::isAcceptable(mended));
    // With room for " (N)" after it.
    QVERIFY(SetName::isAcceptable(mended + QStringLiteral(" (32767)")));
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication only, since nothing here needs
// widgets.
QTEST_GUILESS_MAIN(TstSetName)
#include "tst_setname.moc"
