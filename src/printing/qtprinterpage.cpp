// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/qtprinterpage.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace Printing {

namespace {

// Twips convert to device pixels through the logical DPI: at 600 dpi, 720 twips (half an inch) is
// 300 pixels.
constexpr double TwipsPerInch = 1440;

} // namespace

// An empty PDF path is what selects the printer in startDoc(), so pdfFile() with an empty path
// acts as defaultPrinter().
std::unique_ptr<QtPrinterPage> QtPrinterPage::defaultPrinter()
{
    return std::unique_ptr<QtPrinterPage>(new QtPrinterPage(QString()));
}

std::unique_ptr<QtPrinterPage> QtPrinterPage::pdfFile(const QString &path)
{
    return std::unique_ptr<QtPrinterPage>(new QtPrinterPage(path));
}

// The size starts as the desktop font's, so a document that never sets one prints at it; it
// reaches the painter only once startDoc() succeeds.
QtPrinterPage::QtPrinterPage(QString pdfPath)
    : m_pdfPath(std::move(pdfPath))
    , m_fontSize(QFontInfo(QGuiApplication::font()).pointSizeF())
{ }

QtPrinterPage::~QtPrinterPage() = default;

PrinterPage::StartOutcome QtPrinterPage::startDoc(const QString &title)
{
    const StartOutcome outcome
        = m_pdfPath.isEmpty() ? startOnDefaultPrinter(title) : startPdfFile(title);
    if (outcome == StartOutcome::Started)
        setFontSize(m_fontSize);
    return outcome;
}

PrinterPage::StartOutcome QtPrinterPage::startOnDefaultPrinter(const QString &title)
{
    // The default printer is looked up again at each start; none gives NoPrinter before any
    // QPrinter is made.
    m_destination = QPrinterInfo::defaultPrinterName();
    if (m_destination.isEmpty())
        return StartOutcome::NoPrinter;
    m_printer = std::make_unique<QPrinter>(
        QPrinterInfo::printerInfo(m_destination), QPrinter::HighResolution);
    m_printer->setDocName(title);
    m_device = m_printer.get();
    if (m_painter.begin(m_printer.get()))
        return StartOutcome::Started;
    // The printer may have been removed since it was looked up, leaving none.
    return QPrinterInfo::defaultPrinterName().isEmpty() ? StartOutcome::NoPrinter
                                                        : StartOutcome::Failed;
}

PrinterPage::StartOutcome QtPrinterPage::startPdfFile(const QString &title)
{
    m_destination = QDir::toNativeSeparators(m_pdfPath);
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // document leaves any earlier file as it was.
    m_file = std::make_unique<QSaveFile>(m_pdfPath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_file->errorString();
        return StartOutcome::Failed;
    }
    m_pdfWriter = std::make_unique<QPdfWriter>(m_file.get());
    m_pdfWriter->setTitle(title);
    m_device = m_pdfWriter.get();
    if (m_painter.begin(m_pdfWriter.get()))
        return StartOutcome::Started;
    m_file->cancelWriting();
    m_error = m_file->errorString();
    return StartOutcome::Failed;
}

void QtPrinterPage::setFontSize(double points)
{
    m_fontSize = points;
    if (!m_painter.isActive())
        return;
    // Only the size is chosen; the face is the one the desktop uses.
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    m_painter.setFont(font);
}

void QtPrinterPage::printLine(std::initializer_list<Item> items)
{
    Q_ASSERT(m_painter.isActive());
    beginPage();
    const QFontMetricsF metrics(m_painter.font(), m_device);
    const double lineHeight = pixelsToTwipsY(metrics.lineSpacing());
    // Nothing can be printed below the printable area: a line that would run past it goes to
    // the top of a new page instead of being lost.
    if (m_pageHasText && twipsToPixelsY(m_y + lineHeight) > m_device->height()) {
        // Reached only when the page already has text, so a line taller than the page still prints
        // on an empty one instead of breaking page after page; at 600 dpi, m_y 14400 plus a
        // 300-twip line is 14700 twips, 6125 pixels, past a 6000-pixel page.
        m_device->newPage();
        m_y = 0;
    }
    // drawText() takes the baseline, so the line's top at m_y is moved down by the font's ascent.
    m_painter.drawText(
        QPointF(twipsToPixelsX(m_x), twipsToPixelsY(m_y) + metrics.ascent()), lineText(items));
    m_pageHasText = true;
    m_x = 0;
    m_y += lineHeight;
}

void QtPrinterPage::newPage()
{
    // The break is only recorded; beginPage() makes it at the next printLine(), and endDoc() drops
    // it, so no empty page ends a document.
    m_pageBreakPending = true;
    m_x = 0;
    m_y = 0;
}

void QtPrinterPage::beginPage()
{
    if (!m_pageBreakPending)
        return;
    m_device->newPage();
    m_pageBreakPending = false;
    m_pageHasText = false;
}

bool QtPrinterPage::endDoc()
{
    m_pageBreakPending = false;
    const bool painted = m_painter.end();
    // For a PDF, a failed painter end cancels the save so that commit() fails and the earlier file
    // stays; the commit's error becomes errorString().
    if (m_file) {
        if (!painted)
            m_file->cancelWriting();
        if (!m_file->commit()) {
            m_error = m_file->errorString();
            return false;
        }
        return true;
    }
    // For a printer, success needs both the painter's end and a printer state other than Error.
    return painted && m_printer->printerState() != QPrinter::Error;
}

double QtPrinterPage::pixelsToTwipsY(double pixels) const
{
    return pixels * TwipsPerInch / m_device->logicalDpiY();
}

double QtPrinterPage::twipsToPixelsX(double twips) const
{
    return twips * m_device->logicalDpiX() / TwipsPerInch;
}

double QtPrinterPage::twipsToPixelsY(double twips) const
{
    return twips * m_device->logicalDpiY() / TwipsPerInch;
}

} // namespace Printing
