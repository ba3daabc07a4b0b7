// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printerpage.h"

#include <QList>
#include <QStringList>

// What recording printer pages were asked to do. It outlives the pages, which their user
// usually destroys when the document ends.
struct PrintRecording
{
    struct Line
    {
        QString text;
        double x = 0; // CurrentX and CurrentY where the line was written, in twips
        double y = 0;
        double fontSize = 0;
        int page = 0; // counted from 1 within its document
    };

    // How the pages answer: whether a document starts, the printer they name, whether ending
    // the document fails.
    Printing::PrinterPage::StartOutcome startOutcome = Printing::PrinterPage::StartOutcome::Started;
    QString printerName = QStringLiteral("Recording printer");
    bool endFails = false;

    QStringList titles; // of every document started
    QList<Line> lines;
    int documentsEnded = 0;
};

// A printer page that prints nothing and records every line instead. A line is as tall as its
// font size: 20 twips per point.
class RecordingPrinterPage final : public Printing::PrinterPage
{
public:
    explicit RecordingPrinterPage(PrintRecording &recording);

    StartOutcome startDoc(const QString &title) override;
    QString destination() const override { return m_recording.printerName; }
    QString errorString() const override;

    double currentX() const override { return m_x; }
    void setCurrentX(double twips) override { m_x = twips; }
    double currentY() const override { return m_y; }
    void setCurrentY(double twips) override { m_y = twips; }
    double fontSize() const override { return m_fontSize; }
    void setFontSize(double points) override { m_fontSize = points; }

    void printLine(std::initializer_list<Item> items) override;
    void newPage() override;
    bool endDoc() override;

private:
    PrintRecording &m_recording;
    double m_x = 0;
    double m_y = 0;
    double m_fontSize = 10;
    int m_page = 1;
    bool m_pageBreakPending = false;
};
