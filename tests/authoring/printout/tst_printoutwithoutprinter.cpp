#include "pdftools.h"
#include "printingtorvale.h"
#include "qtprinterpage.h"
#include "torvalescreens.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The system's default printer where there is none: CTest points CUPS_SERVER at a socket that
// nobody listens on.
class TestPrintoutWithoutPrinter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultPrinterPageFindsNone();
    void printoutGoesToThePdfTheAuthorPicks();
};

void TestPrintoutWithoutPrinter::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        QSKIP("CUPS_SERVER is not set: run this through ctest, which points it at no CUPS");
}

void TestPrintoutWithoutPrinter::defaultPrinterPageFindsNone()
{
    const std::unique_ptr<QtPrinterPage> page = QtPrinterPage::defaultPrinter();
    QCOMPARE(page->startDoc(QStringLiteral("nothing")), PrinterPage::StartOutcome::NoPrinter);
}

void TestPrintoutWithoutPrinter::printoutGoesToThePdfTheAuthorPicks()
{
    if (!PdfTools::available())
        QSKIP("pdfinfo is not installed (package poppler-utils)");
    PrintingTorvale torvale(PrintingTorvale::Printer::SystemDefault);
    QVERIFY(torvale.open());
    torvale.pdfAnswer = torvale.scratchPath(QStringLiteral("geometry.pdf"));
    torvale.writeSet(QStringLiteral("geometry"), 51);
    QVERIFY(torvale.printSet(QStringLiteral("geometry")));

    QCOMPARE(torvale.messages.messages, QStringList {QStringLiteral("No printer is installed.")});
    QCOMPARE(torvale.suggestedPdfPaths,
        QStringList {QDir::home().filePath(QStringLiteral("geometry.pdf"))});
    QCOMPARE(PdfTools::pageCount(torvale.pdfAnswer), 2);
    QCOMPARE(torvale.shownControls(), screenControls(QStringLiteral("main menu")));
}

QTEST_MAIN(TestPrintoutWithoutPrinter)
#include "tst_printoutwithoutprinter.moc"
