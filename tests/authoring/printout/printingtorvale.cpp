// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/printout/printingtorvale.h"

#include "printing/qtprinterpage.h"
#include "support/questionfixtures.h"

using Printing::QtPrinterPage;
using QuestionFiles::QuestionRecord;

PrintingTorvale::PrintingTorvale(Printer to)
{
    switch (to) {
    case Printer::Recording:
        // Each page the factory makes writes into this window's member recording, which the test
        // can read or reset between printouts.
        printer = [this] { return std::make_unique<RecordingPrinterPage>(recording); };
        break;
    case Printer::PdfFile:
        printer = [this] { return QtPrinterPage::pdfFile(printerPdfPath()); };
        break;
    // No factory is set here, so printer is left untouched.
    case Printer::SystemDefault:
        break;
    }
}

QString PrintingTorvale::printerPdfPath() const
{
    return scratchPath(QStringLiteral("printer.pdf"));
}

void PrintingTorvale::writeSet(const QString &name, int fieldCount, const QString &rightLetter)
{
    QByteArray bytes;
    for (int i = 0; i < fieldCount; ++i) {
        // Field i is field i % 10 of question i / 10 + 1, ten fields a question: a count of 25
        // gives questions 1 and 2 whole and the first five fields of question 3.
        const QuestionRecord question = QuestionFixtures::record(i / 10 + 1, rightLetter);
        // Each field goes in as a Latin-1 line ended with CR LF.
        bytes += question.fields[i % 10].toLatin1() + "\r\n";
    }
    QuestionFixtures::writeFile(setPath(name), bytes);
}
