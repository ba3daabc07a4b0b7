// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/printout/pdftools.h"
#include "authoring/printout/printingtorvale.h"
#include "authoring/support/torvalescreens.h"
#include "printing/qtprinterpage.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Printing::PrinterPage;
using Printing::QtPrinterPage;

// The system's default printer where there is none: CTest points CUPS_SERVER at a socket that
// nobody listens on.
class TstPrintoutWithoutPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultPrinterPageFindsNone();
    void printoutGoesToThePdfTheAuthorPicks();
};

// With CUPS_SERVER unset, the default printer would be whatever the system has, so this skips
// every test of the class rather than run them against it.
void TstPrintoutWithoutPrinter::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        QSKIP("CUPS_SERVER is not set: run this through ctest, which points it at no CUPS");
}

void TstPrintoutWithoutPrinter::defaultPrinterPageFindsNone()
{
    // The page is made even with no printer; only starting a document tells that none is there.
    const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::defaultPrinter();
    QCOMPARE(page->startDoc(QStringLiteral("nothing")), PrinterPage::StartOutcome::NoPrinter);
}

void TstPrintoutWithoutPrinter::printoutGoesToThePdfTheAuthorPicks()
{
    if (!PdfTools::available())
        QSKIP("pdfinfo is not installed (package poppler-utils)");
    PrintingTorvale torvale(PrintingTorvale::Printer::SystemDefault);
    QVERIFY(torvale.open());
    // The path handed back when the fallback asks where to save the PDF, set before printing so
    // the dialog can answer.
    torvale.pdfAnswer = torvale.scratchPath(QStringLiteral("geometry.pdf"));
    torvale.writeSet(QStringLiteral("geometry"), 51);
    QVERIFY(torvale.printSet(QStringLiteral("geometry")));

    QCOMPARE(torvale.messages.messages, QStringList {QStringLiteral("No printer is installed.")});
    // The suggestion is the set's name with ".pdf" in the home folder: set "geometry" gives
    // geometry.pdf there.
    QCOMPARE(torvale.suggestedPdfPaths,
        QStringList {QDir::home().filePath(QStringLiteral("geometry.pdf"))});
    QCOMPARE(PdfTools::pageCount(torvale.pdfAnswer), 2);
    // After the fallback, the window is back on the main menu, as after a printed job.
    QCOMPARE(torvale.shownControls(), screenControls(QStringLiteral("main menu")));
}

QTEST_MAIN(TstPrintoutWithoutPrinter)
#include "tst_printoutwithoutprinter.moc"
