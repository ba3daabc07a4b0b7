// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/printout/pdftools.h"
#include "authoring/printout/recordingprinterpage.h"
#include "printing/qtprinterpage.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Printing::PrinterPage;
using Printing::QtPrinterPage;

// Registers Item as a metatype, so Items can be a column of the test data table.
Q_DECLARE_METATYPE(PrinterPage::Item)

namespace {

using Items = QList<PrinterPage::Item>;

// A document's lines and page breaks, played on a page: a string prints a line of that text;
// an empty list entry stands for a page break.
void play(PrinterPage &page, const QStringList &script)
{
    // An empty step always stands for a break, so a script cannot print an empty line.
    for (const QString &step : script) {
        if (step.isEmpty())
            page.newPage();
        else
            page.printLine({step});
    }
}

} // namespace

class TstPrinterPages : public QObject
{
    Q_OBJECT

private slots:
    void lineJoinsItsItems_data();
    void lineJoinsItsItems();
    void recordingPageMovesLikePaper();
    void pdfPagesBeginWithTheirFirstLine_data();
    void pdfPagesBeginWithTheirFirstLine();
    void pdfKeepsTheTextOfEachLine();
    void pdfLineIsAsTallAsItsFont();
    void pdfLineBelowThePrintableAreaGoesToANewPage();
    void pdfAppearsOnlyWhenTheDocumentEnds();
    void pdfThatCannotBeWrittenSaysWhy();
};

// Each row gives one line's items and the text they are joined into: a number gets a space on
// either side, a minus sign takes the leading space, and strings go in as they are.
void TstPrinterPages::lineJoinsItsItems_data()
{
    QTest::addColumn<Items>("items");
    QTest::addColumn<QString>("text");

    // Wraps a C string into a string Item; the bare numbers in the lists make number Items.
    const auto text = [](const char *s) { return PrinterPage::Item(QString::fromUtf8(s)); };
    QTest::newRow("number line") << Items {text("["), 1, text("]"), text(" "), text("Why?")}
                                 << QStringLiteral("[ 1 ] Why?");
    QTest::newRow("two digits") << Items {text("["), 12, text("]")} << QStringLiteral("[ 12 ]");
    QTest::newRow("zero") << Items {0} << QStringLiteral(" 0 ");
    QTest::newRow("the sign takes the leading space") << Items {-7} << QStringLiteral("-7 ");
    QTest::newRow("spaces kept") << Items {text("        "), text(" x ")}
                                 << QStringLiteral("         x ");
    // A line of one empty string is recorded with empty text.
    QTest::newRow("nothing") << Items {text("")} << QString();
}

void TstPrinterPages::lineJoinsItsItems()
{
    QFETCH(Items, items);
    QFETCH(QString, text);

    PrintRecording recording;
    RecordingPrinterPage page(recording);
    // printLine takes a braced list; the table's lists have at most five items.
    Items padded = items;
    // Empty strings add nothing to the joined text, as the "nothing" row shows, so padding leaves
    // each row's text as it is.
    while (padded.size() < 5)
        padded.append(QString());
    page.printLine({padded[0], padded[1], padded[2], padded[3], padded[4]});
    QCOMPARE(recording.lines.size(), 1);
    QCOMPARE(recording.lines.first().text, text);
}

void TstPrinterPages::recordingPageMovesLikePaper()
{
    PrintRecording recording;
    RecordingPrinterPage page(recording);
    QCOMPARE(page.startDoc(QStringLiteral("title")), PrinterPage::StartOutcome::Started);
    page.setFontSize(12);
    page.setCurrentX(500);
    page.setCurrentY(1000);
    page.printLine({QStringLiteral("first")});
    QCOMPARE(page.currentX(), 0.0);
    // 1000 plus one 12-point line of 240 twips.
    QCOMPARE(page.currentY(), 1240.0);
    page.newPage();
    // newPage puts Y back at the top at once, though the page number moves only with the next
    // line.
    QCOMPARE(page.currentY(), 0.0);
    page.setCurrentX(500);
    page.printLine({QStringLiteral("second")});
    page.newPage();
    QVERIFY(page.endDoc());

    QCOMPARE(recording.lines.size(), 2);
    QCOMPARE(recording.lines.at(0).page, 1);
    // The second newPage has no line after it and so adds no third page.
    QCOMPARE(recording.lines.at(1).page, 2);
    // An X set after the break holds for the line, and Y starts at 0 on the new page.
    QCOMPARE(recording.lines.at(1).x, 500.0);
    QCOMPARE(recording.lines.at(1).y, 0.0);
    QCOMPARE(recording.titles, QStringList {QStringLiteral("title")});
    QCOMPARE(recording.documentsEnded, 1);
}

// Each row's page count is the number of stretches of lines between breaks, so a break with no
// line after it must make no empty page.
void TstPrinterPages::pdfPagesBeginWithTheirFirstLine_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("pages");

    QTest::newRow("one line") << QStringList {QStringLiteral("a")} << 1;
    QTest::newRow("page break before the end") << QStringList {QStringLiteral("a"), QString()} << 1;
    QTest::newRow("line after the break")
        << QStringList {QStringLiteral("a"), QString(), QStringLiteral("b")} << 2;
    QTest::newRow("break, line, break")
        << QStringList {QStringLiteral("a"), QString(), QStringLiteral("b"), QString()} << 2;
}

void TstPrinterPages::pdfPagesBeginWithTheirFirstLine()
{
    QFETCH(QStringList, script);
    QFETCH(int, pages);

    // Without poppler's tools pageCount would give -1, so the row is skipped rather than failed.
    if (!PdfTools::available())
        QSKIP("pdfinfo is not installed (package poppler-utils)");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("breaks.pdf"));
    const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::pdfFile(path);
    QCOMPARE(page->startDoc(QStringLiteral("breaks")), PrinterPage::StartOutcome::Started);
    play(*page, script);
    // When the document cannot end, the page's own error text is the failure message.
    QVERIFY2(page->endDoc(), qPrintable(page->errorString()));
    QCOMPARE(PdfTools::pageCount(path), pages);
}

void TstPrinterPages::pdfKeepsTheTextOfEachLine()
{
    if (!PdfTools::available())
        QSKIP("pdftotext is not installed (package poppler-utils)");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("text.pdf"));
    const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::pdfFile(path);
    QCOMPARE(page->startDoc(QStringLiteral("text")), PrinterPage::StartOutcome::Started);
    page->setFontSize(12);
    page->setCurrentX(500);
    // The last item holds a non-ASCII letter, quotes, a comma and angle brackets, all of which
    // must come out of the PDF exactly as written.
    page->printLine({QStringLiteral("["), 1, QStringLiteral("]"), QStringLiteral(" "),
        QStringLiteral("Caf\u00e9 \"quoted\", <b>x</b>")});
    page->setCurrentX(500);
    page->printLine({QStringLiteral(" (A) "), QStringLiteral("one answer")});
    QVERIFY(page->endDoc());

    // Blank lines in pdftotext's output are dropped; trimmed in the comparisons drops the indent
    // that CurrentX 500 gives.
    const QStringList lines = PdfTools::text(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 2, qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.at(0).trimmed(), QStringLiteral("[ 1 ] Caf\u00e9 \"quoted\", <b>x</b>"));
    QCOMPARE(lines.at(1).trimmed(), QStringLiteral("(A) one answer"));
}

// Needs no poppler tools: it reads CurrentY back from the page itself.
void TstPrinterPages::pdfLineIsAsTallAsItsFont()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::unique_ptr<QtPrinterPage> page
        = QtPrinterPage::pdfFile(folder.filePath(QStringLiteral("sizes.pdf")));
    QCOMPARE(page->startDoc(QStringLiteral("sizes")), PrinterPage::StartOutcome::Started);
    page->setCurrentX(700);
    page->setCurrentY(1000);
    page->setFontSize(12);
    page->printLine({QStringLiteral("twelve points")});
    QCOMPARE(page->currentX(), 0.0);
    // How far CurrentY rose from 1000 over the 12-point line.
    const double twelvePoints = page->currentY() - 1000;
    page->setFontSize(24);
    page->printLine({QStringLiteral("twenty-four points")});
    // Taking away both the start and the first line leaves the 24-point line's own height.
    const double twentyFourPoints = page->currentY() - 1000 - twelvePoints;
    QCOMPARE(page->fontSize(), 24.0);
    QVERIFY(page->endDoc());

    // A line holds at least its font size (20 twips a point) and grows with it.
    QVERIFY2(twelvePoints >= 12 * 20 && twelvePoints < 12 * 20 * 2,
        qPrintable(QString::number(twelvePoints)));
    // Only the ratio is held near 2, within 0.1; the exact heights are left free beyond the bounds
    // above.
    QVERIFY2(qAbs(twentyFourPoints / twelvePoints - 2) < 0.1,
        qPrintable(QString::number(twentyFourPoints)));
}

void TstPrinterPages::pdfLineBelowThePrintableAreaGoesToANewPage()
{
    if (!PdfTools::available())
        QSKIP("pdfinfo is not installed (package poppler-utils)");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("tall.pdf"));
    const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::pdfFile(path);
    QCOMPARE(page->startDoc(QStringLiteral("tall")), PrinterPage::StartOutcome::Started);
    // Lines of 72 points: an A4 page has room for about ten.
    page->setFontSize(72);
    // Thirty lines at roughly ten a page; the test asks for at least three pages, not an exact
    // count.
    const int lineCount = 30;
    for (int line = 1; line <= lineCount; ++line)
        page->printLine({QStringLiteral("line"), line});
    QVERIFY(page->endDoc());

    QVERIFY(PdfTools::pageCount(path) >= 3);
    const QString text = PdfTools::text(path);
    // Every numbered line must reach the PDF, so none may be lost at a page edge.
    for (int line = 1; line <= lineCount; ++line)
        QVERIFY2(text.contains(QStringLiteral("line %1").arg(line)), qPrintable(text));
}

void TstPrinterPages::pdfAppearsOnlyWhenTheDocumentEnds()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("printout.pdf"));
    // A file already at the path stands for an earlier printout.
    QuestionFixtures::writeFile(path, "earlier printout");

    // A document abandoned before its end leaves the file as it was.
    {
        const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::pdfFile(path);
        QCOMPARE(page->startDoc(QStringLiteral("abandoned")), PrinterPage::StartOutcome::Started);
        page->printLine({QStringLiteral("never sent")});
        // Still inside the document: printing lines does not touch the file.
        QCOMPARE(QuestionFixtures::readFile(path), QByteArray("earlier printout"));
    }
    // The page was destroyed without endDoc, and the old bytes are still there.
    QCOMPARE(QuestionFixtures::readFile(path), QByteArray("earlier printout"));

    const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::pdfFile(path);
    QCOMPARE(page->startDoc(QStringLiteral("ended")), PrinterPage::StartOutcome::Started);
    page->printLine({QStringLiteral("sent")});
    QVERIFY(page->endDoc());
    // Once the document ends, the file has been replaced by a PDF.
    QVERIFY(QuestionFixtures::readFile(path).startsWith("%PDF-"));
    // Hidden files are listed too, so any leftover file beside the printout fails the test.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList {QStringLiteral("printout.pdf")});
}

void TstPrinterPages::pdfThatCannotBeWrittenSaysWhy()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder "missing" is never made, so the file cannot be created.
    const QString path = folder.filePath(QStringLiteral("missing/printout.pdf"));
    const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::pdfFile(path);

    // The failure shows at startDoc, before any line is printed.
    QCOMPARE(page->startDoc(QStringLiteral("nowhere")), PrinterPage::StartOutcome::Failed);
    // The destination is the path with native separators.
    QCOMPARE(page->destination(), QDir::toNativeSeparators(path));
    QVERIFY(!page->errorString().isEmpty());
    // A failed start leaves no file behind.
    QVERIFY(!QFile::exists(path));
}

// Makes main, which runs every private slot in turn.
QTEST_MAIN(TstPrinterPages)
#include "tst_printerpages.moc"
