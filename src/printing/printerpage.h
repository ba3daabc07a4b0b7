// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <initializer_list>
#include <variant>

namespace Printing {

// A page of the printer, as the printout is written against it: text placed at CurrentX and
// CurrentY, in twips from the top left corner of the printable area.
class PrinterPage
{
public:
    // An item of a printed line: text as it stands, or an integer, printed as its digits with
    // one space before (the place of the sign) and one after.
    using Item = std::variant<QString, int>;

    enum class StartOutcome {
        Started,
        NoPrinter, // there is no printer to print on
        Failed, // the printer or file would not take the document
    };

    virtual ~PrinterPage() = default;

    // Starts a document under that title, the name print queues show for it.
    virtual StartOutcome startDoc(const QString &title) = 0;

    // Where the document goes, for messages: the printer's name or the file's path. Known once
    // startDoc() has found the printer.
    virtual QString destination() const = 0;

    // Why the document could not start or end, where the system says; otherwise empty.
    virtual QString errorString() const = 0;

    virtual double currentX() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentY(double twips) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;

    // Writes the items one after another at CurrentX and CurrentY, then moves to the start of
    // the next line: CurrentX back to 0, CurrentY down by one line of the current font.
    virtual void printLine(std::initializer_list<Item> items) = 0;

    // Ends the page; the next one starts at CurrentX 0, CurrentY 0. The new page begins with
    // the next printed line, so that a newPage() straight before endDoc() adds no empty page.
    virtual void newPage() = 0;

    // Ends the document and sends it; false when that failed (see errorString()).
    virtual bool endDoc() = 0;

protected:
    // The text of a line of items, as printLine() writes it.
    static QString lineText(std::initializer_list<Item> items);
};

} // namespace Printing
