// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "printing/printerpage.h"
#include "printing/qtprinterpage.h"
#include "toolkit/filelistbox.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

using Printing::PrinterPage;
using Printing::QtPrinterPage;
using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;

namespace Torvale {

void Form1::Command25_Click()
{
    // The picked name goes through Text11, the naming screen's box, and stays in it; with nothing
    // picked, filename ends up empty.
    Text11->setText(File2->fileName());
    filename = Text11->text();
    // With nothing picked, the print picker stays on show so the author can choose again.
    if (filename.isEmpty()) {
        message(QStringLiteral("Please locate file on list"));
        return;
    }
    prnt();
}

void Form1::prnt()
{
    // The set is read whole, and counted by that, before anything is printed: a set that
    // vanished or cannot be read leaves no half printout behind.
    const Result<QStringList> set = m_sets.readFields(filename);
    if (!set) {
        refusePickedSet(set.error());
        return;
    }
    // While the set prints, the emblem alone stays on show.
    File2->hide();
    Command25->hide();
    // printcount counts fields, not questions: a set of three questions gives 30.
    printcount = int(set.value().size());

    // An empty set prints nothing, so it needs no printer either.
    QString pdfPath;
    // The path is only filled when the printout falls back to a PDF file; printoutFailed uses it
    // to word the failure.
    const std::unique_ptr<PrinterPage> page = printcount > 0 ? startPrintout(&pdfPath) : nullptr;
    if (page) {
        printFields(*page, set.value());
        if (!page->endDoc())
            printoutFailed(*page, pdfPath);
    }
    printstart = 1;
    stopit();
}

void Form1::printFields(PrinterPage &page, const QStringList &fields)
{
    page.setFontSize(12);
    page.setCurrentY(1000);
    for (int i = 1; i <= printcount; ++i) {
        page.setCurrentX(500);
        printField(page, i - printstart, fields.at(i - 1));
        if (i == nextpage) {
            page.newPage();
            nextpage = nextpage + 50;
        }
    }
}

void Form1::printField(PrinterPage &page, int line, const QString &field)
{
    static const QString answerLetters[] = {QStringLiteral(" (A) "), QStringLiteral(" (B) "),
        QStringLiteral(" (C) "), QStringLiteral(" (D) ")};
    switch (line) {
    case 0:
        // For example, the third question prints as "[3] " followed by its first line.
        page.printLine(
            {QStringLiteral("["), printnumber, QStringLiteral("]"), QStringLiteral(" "), field});
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        // The remaining question lines are indented by eight spaces, under the first line's text.
        page.printLine({QString(8, QLatin1Char(' ')), field});
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        page.printLine({answerLetters[line - 5], field});
        break;
    case 9:
        // The right letter is not printed: its line stays blank.
        page.printLine({QStringLiteral(" ")});
        printnumber = printnumber + 1;
        printstart = printstart + QuestionRecord::FieldCount;
        break;
    }
}

std::unique_ptr<PrinterPage> Form1::startPrintout(QString *pdfPath)
{
    std::unique_ptr<PrinterPage> page
        = m_seams.printer ? m_seams.printer() : QtPrinterPage::defaultPrinter();
    // The set's name is handed to startDoc as the document's name.
    switch (page->startDoc(filename)) {
    case PrinterPage::StartOutcome::Started:
        return page;
    case PrinterPage::StartOutcome::Failed:
        // The empty path makes printoutFailed name the printer rather than a file.
        printoutFailed(*page, QString());
        return nullptr;
    case PrinterPage::StartOutcome::NoPrinter:
        break;
    }

    message(QStringLiteral("No printer is installed."));
    // For a set called "history", the suggested path is history.pdf in the home folder.
    const QString suggestedPath = QDir::home().filePath(filename + QStringLiteral(".pdf"));
    *pdfPath = m_seams.savePdfPath
        ? m_seams.savePdfPath(suggestedPath)
        : QFileDialog::getSaveFileName(this, QStringLiteral("Save the Printout as PDF"),
            suggestedPath, QStringLiteral("PDF files (*.pdf)"));
    // An empty path means Cancel, and nothing more is said.
    if (pdfPath->isEmpty())
        return nullptr;
    page = QtPrinterPage::pdfFile(*pdfPath);
    if (page->startDoc(filename) != PrinterPage::StartOutcome::Started) {
        printoutFailed(*page, *pdfPath);
        return nullptr;
    }
    return page;
}

void Form1::printoutFailed(const PrinterPage &page, const QString &pdfPath)
{
    // An empty path means the printout was going to a printer; otherwise the failure is reported
    // as a file that could not be written.
    if (pdfPath.isEmpty())
        message(QStringLiteral("Could not print to %1.").arg(page.destination()));
    else
        showError(QuestionFileError::cannotWrite(pdfPath, page.errorString()));
}

} // namespace Torvale
