// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// RFC 4180 rows, with the separator a spreadsheet chose, and cells that a spreadsheet never takes
// for a formula.
namespace Exchange::CsvSyntax {

struct Row
{
    int line = 0; // where the row starts
    QStringList cells; // each at most MaxCellChars long
    QList<std::pair<qsizetype, qsizetype>> longCells; // each longer one: its index, its length
    bool hasLineEnds = false; // a quoted cell holds a line end
    bool plainAscii = false; // every cell is printable ASCII and spaces, and none was quoted

    // The cell's whole length.
    qsizetype sizeOf(qsizetype cell) const
    {
        for (const auto &[index, size] : longCells) {
            if (index == cell)
                return size;
        }
        return cells[cell].size();
    }
};

// A cell of more characters than this is kept only as its length: no box holds it anyway.
constexpr qsizetype MaxCellChars = 4096;

// The separator of the header row: a semicolon when it has more of them than commas.
QChar separatorOf(QStringView text);

// The rows of a text one after the other. A quoted cell may hold separators, quotes (doubled)
// and line ends; a quote that is never closed ends the reading.
class RowReader
{
public:
    RowReader(QStringView text, QChar separator)
        : m_text(text)
        , m_separator(separator)
    { }

    // The next row that is not wholly empty; false at the end, or at a quote never closed.
    bool next(Row &row);

    // The line of a quote that is never closed; 0 while there is none.
    int unclosedQuoteLine() const { return m_unclosedQuoteLine; }

private:
    void readQuoted(QString &cell, qsizetype &size, Row &row);
    void addLineEnds(QStringView part, Row &row);
    qsizetype cellEnd(quint64 &bits) const;

    QStringView m_text;
    QChar m_separator;
    qsizetype m_position = 0;
    int m_line = 1;
    int m_unclosedQuoteLine = 0;
};

// The cell as a row holds it: quoted when it has a separator, a quote or a line end.
QString quoted(const QString &cell);

// A cell that a spreadsheet would take for a formula (one starting with =, +, -, @, a tab or a
// CR) gets a leading apostrophe, and one that already starts with apostrophes before one of those
// one more; fromFormulaSafe() takes exactly one off, so that the two give back the cell as it was.
QString formulaSafe(const QString &cell);
QString fromFormulaSafe(QString cell);

} // namespace Exchange::CsvSyntax
