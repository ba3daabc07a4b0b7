// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printerpage.h"

#include <QPainter>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;

namespace Printing {

// The printer page on real paper: the system's default printer, reached without a dialog, or a
// PDF file in its place.
class QtPrinterPage final : public PrinterPage
{
public:
    // A page on the printer that is the system's default when the document starts.
    static std::unique_ptr<QtPrinterPage> defaultPrinter();
    // A page written to a PDF file (A4). The file appears whole when the document ends, or is
    // left as it was.
    static std::unique_ptr<QtPrinterPage> pdfFile(const QString &path);

    ~QtPrinterPage() override;

    StartOutcome startDoc(const QString &title) override;
    QString destination() const override { return m_destination; }
    QString errorString() const override { return m_error; }

    double currentX() const override { return m_x; }
    void setCurrentX(double twips) override { m_x = twips; }
    double currentY() const override { return m_y; }
    void setCurrentY(double twips) override { m_y = twips; }
    double fontSize() const override { return m_fontSize; }
    void setFontSize(double points) override;

    void printLine(std::initializer_list<Item> items) override;
    void newPage() override;
    bool endDoc() override;

private:
    explicit QtPrinterPage(QString pdfPath);

    StartOutcome startOnDefaultPrinter(const QString &title);
    StartOutcome startPdfFile(const QString &title);
    void beginPage();

    double pixelsToTwipsY(double pixels) const;
    double twipsToPixelsX(double twips) const;
    double twipsToPixelsY(double twips) const;

    QString m_pdfPath; // empty when printing on the default printer
    QString m_destination;
    QString m_error;
    double m_x = 0;
    double m_y = 0;
    double m_fontSize;
    bool m_pageBreakPending = false;
    bool m_pageHasText = false;

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    QPagedPaintDevice *m_device = nullptr; // the printer or the PDF writer
    // Declared last so that it is destroyed first, while the device it paints on still exists.
    QPainter m_painter;
};

} // namespace Printing
