// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "authoring/printout/recordingprinterpage.h"
#include "authoring/support/torvalewindow.h"

// Torvale's window whose printouts go where the test says.
class PrintingTorvale : public TorvaleWindow
{
public:
    enum class Printer {
        Recording, // pages that record into `recording`
        PdfFile, // the real page, writing to printerPdfPath() as if that were the printer
        SystemDefault, // the system's default printer
    };

    explicit PrintingTorvale(Printer to = Printer::Recording);

    QString printerPdfPath() const;

    // Writes a set of `fieldCount` fields: the questions of QuestionFixtures::record(1), (2), ...
    // with the right letter `rightLetter`, the last one cut short where the count ends.
    void writeSet(
        const QString &name, int fieldCount, const QString &rightLetter = QStringLiteral("B"));

    PrintRecording recording;
};
