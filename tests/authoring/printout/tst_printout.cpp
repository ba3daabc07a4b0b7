// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/printout/pdftools.h"
#include "authoring/printout/printingtorvale.h"
#include "authoring/support/torvalescreens.h"
#include "toolkit/filelistbox.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Printing::PrinterPage;

namespace {

const QString SetName = QStringLiteral("algebra");
// The message the window is expected to show when the page answers NoPrinter.
const QString NoPrinter = QStringLiteral("No printer is installed.");
// The controls each screen shows, compared with shownControls() after a printout.
const QStringList MainMenu = screenControls(QStringLiteral("main menu"));
const QStringList PrintPicker = screenControls(QStringLiteral("print picker"));

// On the recording page a line of 12 points is 240 twips tall.
constexpr double LineHeight = 240;

// The next printout, of six questions on the recording printer, as far as the counters that
// stopit resets shape it: the first number and where it goes, the page of the fifth question's
// last line, and the sixth question's number line and page.
QStringList nextPrintout(PrintingTorvale &torvale)
{
    // A fresh recording, so the lines read back belong to this printout alone.
    torvale.recording = PrintRecording();
    // 51 fields: five whole questions and the sixth's first line, so the sixth question starts
    // page two.
    torvale.writeSet(QStringLiteral("next"), 51);
    // A failure comes back as one string, which can never equal the five of FreshPrintout, and the
    // comparison then shows what went wrong.
    if (!torvale.printSet(QStringLiteral("next")))
        return {QStringLiteral("not printed")};
    const QList<PrintRecording::Line> &lines = torvale.recording.lines;
    if (lines.size() != 51)
        return {QStringLiteral("%1 lines printed").arg(lines.size())};
    // Index 0 is the first number line, 49 the fifth question's last line (its line of one space)
    // and 50 the sixth question's number line.
    return {lines.at(0).text, QString::number(lines.at(0).y), QString::number(lines.at(49).page),
        lines.at(50).text, QString::number(lines.at(50).page)};
}

// A printout that starts afresh: numbered from 1, 1000 twips down, five questions a page.
const QStringList FreshPrintout {QStringLiteral("[ 1 ] Q1 line 1"), QStringLiteral("1000"),
    QStringLiteral("1"), QStringLiteral("[ 6 ] Q6 line 1"), QStringLiteral("2")};

} // namespace

class TstPrintout : public QObject
{
    Q_OBJECT

private slots:
    void printsEveryFieldAsALine_data();
    void printsEveryFieldAsALine();
    void laysOutAQuestion();
    void emptySetNeedsNoPrinter();
    void printerThatFailsIsNamed_data();
    void printerThatFailsIsNamed();
    void withoutPrinterOffersAPdf();
    void withoutPrinterCancelPrintsNothing();
    void pdfThatCannotBeSavedSaysWhy();
    void pdfShowsTheQuestionsInOrder();
    void pdfHasFiveQuestionsAPage_data();
    void pdfHasFiveQuestionsAPage();
};

// lastY is where the last line was written: 1000 twips plus 240 for each line before it on page
// one, or counted from 0 on later pages.
void TstPrintout::printsEveryFieldAsALine_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<double>("lastY");

    // Field 25 is the fifth field of question 3, indented eight spaces, and 24 lines come before
    // it.
    QTest::newRow("two questions and most of a third")
        << 25 << QStringLiteral("        Q3 line 5") << 1 << 1000 + 24 * LineHeight;
    // Field 50 is the tenth of question 5, a line of one space.
    QTest::newRow("five questions fill one page")
        << 50 << QStringLiteral(" ") << 1 << 1000 + 49 * LineHeight;
    QTest::newRow("the sixth question starts page two at its top")
        << 51 << QStringLiteral("[ 6 ] Q6 line 1") << 2 << 0.0;
    // Page two starts at Y 0, so its fiftieth line lies 49 lines down.
    QTest::newRow("ten questions fill two pages")
        << 100 << QStringLiteral(" ") << 2 << 49 * LineHeight;
    QTest::newRow("question eleven starts page three")
        << 101 << QStringLiteral("[ 11 ] Q11 line 1") << 3 << 0.0;
    QTest::newRow("the field limit: 656 pages")
        << 32767 << QStringLiteral(" (B) Q3277 answer B") << 656 << 16 * LineHeight;
}

void TstPrintout::printsEveryFieldAsALine()
{
    QFETCH(int, fields);
    QFETCH(QString, lastLine);
    QFETCH(int, lastPage);
    QFETCH(double, lastY);

    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    torvale.writeSet(SetName, fields);
    QVERIFY(torvale.printSet(SetName));

    const QList<PrintRecording::Line> &lines = torvale.recording.lines;
    QCOMPARE(lines.size(), fields);
    QCOMPARE(lines.last().text, lastLine);
    QCOMPARE(lines.last().page, lastPage);
    QCOMPARE(lines.last().y, lastY);
    // Every line starts at X 500 in 12 points.
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).x, 500.0);
        QCOMPARE(lines.at(i).fontSize, 12.0);
        // Five questions to a page: page p holds lines 50(p - 1) + 1 to 50p.
        QCOMPARE(lines.at(i).page, i / 50 + 1);
    }
    QCOMPARE(torvale.recording.titles, QStringList {SetName});
    QCOMPARE(torvale.recording.documentsEnded, 1);
    QVERIFY(torvale.messages.messages.isEmpty());
    QCOMPARE(torvale.shownControls(), MainMenu);
    // After a printout that ends, printcount is back at 0.
    QCOMPARE(torvale->windowState().printcount, 0);
    QCOMPARE(torvale->windowState().filename, SetName);
    QCOMPARE(torvale->Text11->text(), SetName);
    // A second printout in the same window starts again from question 1, 1000 twips down on page
    // one.
    QCOMPARE(nextPrintout(torvale), FreshPrintout);
}

void TstPrintout::laysOutAQuestion()
{
    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    // Eleven fields: one whole question and the next one's first line, with "Zq" as the right
    // letter.
    torvale.writeSet(SetName, 11, QStringLiteral("Zq"));
    QVERIFY(torvale.printSet(SetName));

    // A question is a number line, four lines indented eight spaces, four answer lines and a line
    // of one space.
    const QStringList expected {
        QStringLiteral("[ 1 ] Q1 line 1"),
        QStringLiteral("        Q1 line 2"),
        QStringLiteral("        Q1 line 3"),
        QStringLiteral("        Q1 line 4"),
        QStringLiteral("        Q1 line 5"),
        QStringLiteral(" (A) Q1 answer A"),
        QStringLiteral(" (B) Q1 answer B"),
        QStringLiteral(" (C) Q1 answer C"),
        QStringLiteral(" (D) Q1 answer D"),
        QStringLiteral(" "),
        QStringLiteral("[ 2 ] Q2 line 1"),
    };
    const QList<PrintRecording::Line> &lines = torvale.recording.lines;
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).text, expected.at(i));
        // All eleven lines are on page one, each 240 twips below the last, from 1000.
        QCOMPARE(lines.at(i).y, 1000 + i * LineHeight);
    }
}

void TstPrintout::emptySetNeedsNoPrinter()
{
    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    // NoPrinter would stop a printout, yet with no fields the test expects no message, no PDF
    // offer and no lines.
    torvale.recording.startOutcome = PrinterPage::StartOutcome::NoPrinter;
    torvale.writeSet(SetName, 0);
    QVERIFY(torvale.printSet(SetName));

    QVERIFY(torvale.messages.messages.isEmpty());
    QVERIFY(torvale.suggestedPdfPaths.isEmpty());
    QVERIFY(torvale.recording.lines.isEmpty());
    QCOMPARE(torvale.shownControls(), MainMenu);
    QCOMPARE(torvale->windowState().printcount, 0);
    QCOMPARE(nextPrintout(torvale), FreshPrintout);
}

void TstPrintout::printerThatFailsIsNamed_data()
{
    QTest::addColumn<bool>("failsAtStart");
    QTest::addColumn<int>("linesPrinted");

    // A failed start prints no line; a failed end comes only after all ten lines are recorded.
    QTest::newRow("the document does not start") << true << 0;
    QTest::newRow("the document cannot be sent") << false << 10;
}

void TstPrintout::printerThatFailsIsNamed()
{
    QFETCH(bool, failsAtStart);
    QFETCH(int, linesPrinted);

    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    torvale.recording.printerName = QStringLiteral("Office Laser");
    if (failsAtStart)
        torvale.recording.startOutcome = PrinterPage::StartOutcome::Failed;
    else
        torvale.recording.endFails = true;
    torvale.writeSet(SetName, 10);
    QVERIFY(torvale.printSet(SetName));

    // Both ways of failing give the same message, naming the printer the page reports as its
    // destination.
    QCOMPARE(torvale.messages.messages,
        QStringList {QStringLiteral("Could not print to Office Laser.")});
    QCOMPARE(torvale.recording.lines.size(), linesPrinted);
    QVERIFY(torvale.suggestedPdfPaths.isEmpty());
    QCOMPARE(torvale.shownControls(), MainMenu);
    QCOMPARE(torvale->windowState().printcount, 0);
    QCOMPARE(nextPrintout(torvale), FreshPrintout);
}

void TstPrintout::withoutPrinterOffersAPdf()
{
    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    torvale.recording.startOutcome = PrinterPage::StartOutcome::NoPrinter;
    // The path given when a PDF is offered in place of the printer.
    torvale.pdfAnswer = torvale.scratchPath(QStringLiteral("algebra printout.pdf"));
    torvale.writeSet(SetName, 51);
    QVERIFY(torvale.printSet(SetName));

    QCOMPARE(torvale.messages.messages, QStringList {NoPrinter});
    // The path offered is the set's name with ".pdf" in the home folder.
    QCOMPARE(torvale.suggestedPdfPaths,
        QStringList {QDir::home().filePath(QStringLiteral("algebra.pdf"))});
    // Nothing reaches the recording page; the 51 fields go to the PDF instead, two pages of it.
    QVERIFY(torvale.recording.lines.isEmpty());
    QCOMPARE(torvale.shownControls(), MainMenu);
    QVERIFY(QFile(torvale.pdfAnswer).size() > 0);
    QCOMPARE(torvale->windowState().printcount, 0);
    QCOMPARE(nextPrintout(torvale), FreshPrintout);
    if (!PdfTools::available())
        QSKIP("pdfinfo is not installed (package poppler-utils)");
    // Checked last, so a missing pdfinfo skips only the page count.
    QCOMPARE(PdfTools::pageCount(torvale.pdfAnswer), 2);
}

void TstPrintout::withoutPrinterCancelPrintsNothing()
{
    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    // With no pdfAnswer given, the offer is turned down: one path is suggested and nothing is
    // written.
    torvale.recording.startOutcome = PrinterPage::StartOutcome::NoPrinter;
    torvale.writeSet(SetName, 10);
    QVERIFY(torvale.printSet(SetName));

    QCOMPARE(torvale.messages.messages, QStringList {NoPrinter});
    QCOMPARE(torvale.suggestedPdfPaths.size(), 1);
    QCOMPARE(torvale.shownControls(), MainMenu);
    // Not a file, PDF or otherwise, is left in the scratch folder.
    QCOMPARE(QDir(torvale.scratchPath({})).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList());
    QCOMPARE(torvale->windowState().printcount, 0);
    QCOMPARE(nextPrintout(torvale), FreshPrintout);
}

void TstPrintout::pdfThatCannotBeSavedSaysWhy()
{
    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    torvale.recording.startOutcome = PrinterPage::StartOutcome::NoPrinter;
    // The path lies in a folder that does not exist, so saving fails.
    torvale.pdfAnswer = torvale.scratchPath(QStringLiteral("no such folder/algebra.pdf"));
    torvale.writeSet(SetName, 10);
    QVERIFY(torvale.printSet(SetName));

    QCOMPARE(torvale.messages.messages.size(), 2);
    QCOMPARE(torvale.messages.messages.first(), NoPrinter);
    const QString saying = torvale.messages.messages.last();
    const QString prefix
        = QStringLiteral("Could not save %1: ").arg(QDir::toNativeSeparators(torvale.pdfAnswer));
    // There must be some reason after the colon, though its wording is not fixed.
    QVERIFY2(saying.startsWith(prefix) && saying.size() > prefix.size(), qPrintable(saying));
    QVERIFY(!QFile::exists(torvale.pdfAnswer));
    QCOMPARE(torvale.shownControls(), MainMenu);
}

void TstPrintout::pdfShowsTheQuestionsInOrder()
{
    if (!PdfTools::available())
        QSKIP("pdftotext is not installed (package poppler-utils)");
    // The real page writes to printerPdfPath() as if that were the printer.
    PrintingTorvale torvale(PrintingTorvale::Printer::PdfFile);
    QVERIFY(torvale.open());
    torvale.writeSet(SetName, 20, QStringLiteral("Zq"));
    QVERIFY(torvale.printSet(SetName));
    QVERIFY(torvale.messages.messages.isEmpty());

    const QString text = PdfTools::text(torvale.printerPdfPath());
    const QStringList inOrder {
        QStringLiteral("[ 1 ] Q1 line 1"),
        QStringLiteral("Q1 line 2"),
        QStringLiteral("Q1 line 5"),
        QStringLiteral("(A) Q1 answer A"),
        QStringLiteral("(B) Q1 answer B"),
        QStringLiteral("(D) Q1 answer D"),
        QStringLiteral("[ 2 ] Q2 line 1"),
        QStringLiteral("(D) Q2 answer D"),
    };
    qsizetype from = 0;
    for (const QString &token : inOrder) {
        // Each search starts after the end of the last match, so the tokens must come in this
        // order, with any text between them.
        const qsizetype at = text.indexOf(token, from);
        QVERIFY2(at >= 0,
            qPrintable(
                QStringLiteral("\"%1\" is missing or out of order in:\n%2").arg(token, text)));
        from = at + token.size();
    }
    // The right letter "Zq" must appear nowhere in the printout.
    QVERIFY2(!text.contains(QStringLiteral("Zq")), "the right letter is printed");
}

void TstPrintout::pdfHasFiveQuestionsAPage_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("pages");

    // The same counts the recording page gives: fifty lines, five questions, to a page.
    QTest::newRow("one question") << 10 << 1;
    QTest::newRow("five questions, one page") << 50 << 1;
    QTest::newRow("a line more, a page more") << 51 << 2;
    QTest::newRow("ten questions") << 100 << 2;
    // 32767 lines make 655 full pages and 17 lines on page 656.
    QTest::newRow("the field limit") << 32767 << 656;
}

void TstPrintout::pdfHasFiveQuestionsAPage()
{
    QFETCH(int, fields);
    QFETCH(int, pages);

    if (!PdfTools::available())
        QSKIP("pdfinfo is not installed (package poppler-utils)");
    PrintingTorvale torvale(PrintingTorvale::Printer::PdfFile);
    QVERIFY(torvale.open());
    torvale.writeSet(SetName, fields);
    QVERIFY(torvale.printSet(SetName));

    QVERIFY(torvale.messages.messages.isEmpty());
    QCOMPARE(PdfTools::pageCount(torvale.printerPdfPath()), pages);
}

QTEST_MAIN(TstPrintout)
#include "tst_printout.moc"
