#pragma once

#include <QString>

#include <initializer_list>
#include <variant>

// A page of the printer, as the printout is written against it: text placed at CurrentX and
// CurrentY, in twips from the top left corner of the printable area.
class PrinterPage
{
public:
    // An item of a printed line: text as it stands, or an integer, printed as its digits with
    // one space before (the place of the sign) and one after.
    using Item = std::variant<QString, int>;

    virtual ~PrinterPage() = default;

    virtual int currentX() const = 0;
    virtual void setCurrentX(int twips) = 0;
    virtual int currentY() const = 0;
    virtual void setCurrentY(int twips) = 0;
    virtual void setFontSize(double points) = 0;

    // Writes the items one after another at CurrentX and CurrentY, then moves to the start of
    // the next line: CurrentX back to 0, CurrentY down by one line of the current font.
    virtual void printLine(std::initializer_list<Item> items) = 0;

    // Ends the page; the next one starts at CurrentX 0, CurrentY 0.
    virtual void newPage() = 0;

    // Ends the document and sends it. A newPage() straight before adds no empty page.
    virtual void endDoc() = 0;
};
