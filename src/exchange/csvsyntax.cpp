// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvsyntax.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool startsFormula(QChar c)
{
    switch (c.unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    default:
        return false;
    }
}

// The apostrophes at the start of a cell, when a formula character follows them.
qsizetype formulaGuard(const QString &cell)
{
    const qsizetype apostrophes
        = std::find_if(cell.begin(), cell.end(), [](QChar c) { return c != u'\''; }) - cell.begin();
    return apostrophes < cell.size() && startsFormula(cell[apostrophes]) ? apostrophes : -1;
}

void appendCapped(QString &cell, qsizetype &size, QStringView part)
{
    const qsizetype room = std::max<qsizetype>(0, Exchange::CsvSyntax::MaxCellChars - cell.size());
    cell += part.first(std::min(room, part.size()));
    size += part.size();
}

} // namespace

namespace Exchange::CsvSyntax {

QChar separatorOf(QStringView text)
{
    int commas = 0;
    int semicolons = 0;
    bool inQuotes = false;
    for (const QChar c : text) {
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && isLineEnd(c))
            break;
        else if (!inQuotes && c == u',')
            ++commas;
        else if (!inQuotes && c == u';')
            ++semicolons;
    }
    return semicolons > commas ? u';' : u',';
}

void RowReader::addLineEnds(QStringView part, Row &row)
{
    const int ends = int(part.count(u'\n') + part.count(u'\r') - part.count(QLatin1String("\r\n")));
    m_line += ends;
    row.hasLineEnds = row.hasLineEnds || ends > 0;
}

// Reads a quoted cell from just after its opening quote, to just after its closing quote.
void RowReader::readQuoted(QString &cell, qsizetype &size, Row &row)
{
    const int openingLine = m_line;
    for (;;) {
        const qsizetype quote = m_text.indexOf(u'"', m_position);
        if (quote < 0) {
            m_unclosedQuoteLine = openingLine;
            m_position = m_text.size();
            return;
        }
        const QStringView part = m_text.sliced(m_position, quote - m_position);
        addLineEnds(part, row);
        appendCapped(cell, size, part);
        if (quote + 1 < m_text.size() && m_text[quote + 1] == u'"') {
            appendCapped(cell, size, u"\"");
            m_position = quote + 2;
        } else {
            m_position = quote + 1;
            return;
        }
    }
}

// Where the cell at the position ends: at its separator, its line end or the end of the text.
// Looked for eight characters at a time, which costs less than a search call for each short
// cell. The characters seen are ORed into `bits`, a control character as 0x8000, so that the
// caller knows a row of plain ASCII (in all but a few rows) without looking at it again.
qsizetype RowReader::cellEnd(quint64 &bits) const
{
    const char16_t *characters = m_text.utf16();
    const qsizetype size = m_text.size();
    const char16_t separator = m_separator.unicode();
    quint64 seen = 0;
    qsizetype end = m_position;
    for (;;) {
        // The first character of the group of eight that is the separator or below the space;
        // the text's end when no group has one.
        qsizetype found = size;
#if defined(__SSE2__)
        // A signed comparison takes the characters from U+8000 for such too: the check below
        // lets them pass.
        const __m128i separators = _mm_set1_epi16(short(separator));
        const __m128i spaces = _mm_set1_epi16(0x20);
        __m128i seenEight = _mm_setzero_si128();
        for (; end + 8 <= size; end += 8) {
            const __m128i eight
                = _mm_loadu_si128(reinterpret_cast<const __m128i *>(characters + end));
            const int hits = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi16(eight, separators), _mm_cmplt_epi16(eight, spaces)));
            if (hits != 0) {
                // Those after what it found belong to what follows, which is looked at in
                // turn: seen here, they make a row of plain ASCII at worst look like another.
                seenEight = _mm_or_si128(seenEight, eight);
                end += std::countr_zero(unsigned(hits)) / 2;
                found = end;
                break;
            }
            seenEight = _mm_or_si128(seenEight, eight);
        }
        quint64 halves[2] = {};
        _mm_storeu_si128(reinterpret_cast<__m128i *>(halves), seenEight);
        seen |= halves[0] | halves[1];
#else
        // Four lanes of 16 bits in a word: the high bit of a lane that is zero, or below the
        // space.
        constexpr quint64 Ones = 0x0001000100010001ULL;
        constexpr quint64 Highs = 0x8000800080008000ULL;
        const auto zero = [](quint64 x) { return (x - Ones) & ~x; };
        const auto control = [](quint64 x) { return (x - Ones * 0x20) & ~x; };
        for (; end + 4 <= size; end += 4) {
            quint64 four = 0;
            std::memcpy(&four, characters + end, sizeof four);
            if ((zero(four ^ (Ones * separator)) | control(four)) & Highs)
                break;
            seen |= four;
        }
#endif
        // The last few characters, and those of a group before what it found.
        for (; end < std::min(found, size); ++end) {
            const char16_t c = characters[end];
            if (c == separator || c < 0x20)
                break;
            seen |= c;
        }
        if (end >= size || characters[end] == separator || isLineEnd(characters[end])) {
            bits |= seen;
            return end;
        }
        // A control character (or one the signed comparison took for one) in the cell.
        seen |= characters[end] < 0x20 ? 0x8000 : characters[end];
        ++end;
    }
}

bool RowReader::next(Row &row)
{
    const qsizetype size = m_text.size();
    while (m_position <= size && m_unclosedQuoteLine == 0) {
        // The row's lists keep their room from row to row.
        row.line = m_line;
        qsizetype cells = 0; // the row's cells so far; those after them are the last row's
        row.longCells.clear();
        bool empty = true;
        row.hasLineEnds = false;
        quint64 bits = 0;
        bool quoted = false;
        for (;;) {
            // Each cell goes where the last row's cell of its column was: making room for it
            // costs more than the cell itself.
            if (cells == row.cells.size())
                row.cells.emplaceBack();
            QString &cell = row.cells[cells];
            qsizetype cellSize = 0;
            const bool quotedCell = m_position < size && m_text[m_position] == u'"';
            if (quotedCell) {
                ++m_position;
                quoted = true;
                cell.clear();
                readQuoted(cell, cellSize, row);
                if (m_unclosedQuoteLine != 0)
                    return false;
            }
            // The rest of the cell up to its separator or line end is taken as written.
            const qsizetype end = m_position < size ? cellEnd(bits) : size;
            const QStringView rest = m_text.sliced(m_position, end - m_position);
            if (quotedCell) {
                appendCapped(cell, cellSize, rest);
            } else {
                cell = rest.first(std::min(rest.size(), MaxCellChars)).toString();
                cellSize = rest.size();
            }
            if (cellSize > cell.size())
                row.longCells.append({cells, cellSize});
            empty = empty && cellSize == 0;
            ++cells;
            m_position = end + 1;
            if (end < size && m_text[end] == m_separator)
                continue;
            if (end + 1 < size && m_text[end] == u'\r' && m_text[end + 1] == u'\n')
                ++m_position;
            ++m_line;
            break;
        }
        row.cells.resize(cells);
        row.plainAscii = !quoted && (bits & 0xFF80FF80FF80FF80ULL) == 0;
        if (!empty)
            return true; // spreadsheets leave empty rows behind
    }
    return false;
}

QString quoted(const QString &cell)
{
    const auto needsQuotes = [](QChar c) {
        switch (c.unicode()) {
        case u',':
        case u';':
        case u'"':
        case u'\r':
        case u'\n':
            return true;
        default:
            return false;
        }
    };
    if (std::none_of(cell.begin(), cell.end(), needsQuotes))
        return cell;
    QString out = cell;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString formulaSafe(const QString &cell)
{
    return formulaGuard(cell) >= 0 ? u'\'' + cell : cell;
}

QString fromFormulaSafe(QString cell)
{
    if (!cell.isEmpty() && cell[0] == u'\'' && formulaGuard(cell) > 0)
        cell.remove(0, 1);
    return cell;
}

} // namespace Exchange::CsvSyntax
