// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/printout/recordingprinterpage.h"

using Printing::PrinterPage;

namespace {

// At 12 points a line moves CurrentY down by 12 × 20 = 240 twips.
constexpr double TwipsPerPoint = 20;

} // namespace

RecordingPrinterPage::RecordingPrinterPage(PrintRecording &recording)
    : m_recording(recording)
{ }

PrinterPage::StartOutcome RecordingPrinterPage::startDoc(const QString &title)
{
    // Only a document that starts has its title kept; any other outcome is handed back without a
    // record.
    if (m_recording.startOutcome == StartOutcome::Started)
        m_recording.titles.append(title);
    return m_recording.startOutcome;
}

QString RecordingPrinterPage::errorString() const
{
    return m_recording.endFails ? QStringLiteral("The recording printer was told to fail")
                                : QString();
}

void RecordingPrinterPage::printLine(std::initializer_list<Item> items)
{
    // A break asked for by newPage counts only when a line follows it, so a break with nothing
    // after it adds no page.
    if (m_pageBreakPending) {
        ++m_page;
        m_pageBreakPending = false;
    }
    m_recording.lines.append({lineText(items), m_x, m_y, m_fontSize, m_page});
    m_x = 0;
    // After each line X goes back to 0 and Y moves down one line: from 1000 at 12 points to 1240.
    m_y += m_fontSize * TwipsPerPoint;
}

void RecordingPrinterPage::newPage()
{
    m_pageBreakPending = true;
    m_x = 0;
    m_y = 0;
}

bool RecordingPrinterPage::endDoc()
{
    // A break still pending at the end is dropped, so a later document's first line does not start
    // a page.
    m_pageBreakPending = false;
    if (m_recording.endFails)
        return false;
    ++m_recording.documentsEnded;
    return true;
}
