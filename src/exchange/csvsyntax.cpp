// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvsyntax.h"

#include <algorithm>

namespace {

// Reads a quoted cell from just after its opening quote into `cell`, counting the line ends it
// holds; gives the index after the closing quote.
qsizetype readQuoted(const QString &text, qsizetype i, QString &cell, int &line, bool &lineEnds)
{
    for (;;) {
        const qsizetype quote = text.indexOf(QLatin1Char('"'), i);
        const qsizetype end = quote < 0 ? text.size() : quote;
        const QStringView part = QStringView(text).sliced(i, end - i);
        const int ends = int(part.count(QLatin1Char('\n')) + part.count(QLatin1Char('\r'))
            - part.count(QLatin1String("\r\n")));
        line += ends;
        lineEnds = lineEnds || ends > 0;
        cell += part;
        if (quote < 0)
            return end;
        if (quote + 1 < text.size() && text[quote + 1] == QLatin1Char('"')) {
            cell += QLatin1Char('"');
            i = quote + 2;
        } else {
            return quote + 1;
        }
    }
}

} // namespace

namespace Exchange::CsvSyntax {

QChar separatorOf(const QString &text)
{
    int commas = 0;
    int semicolons = 0;
    bool inQuotes = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!inQuotes && c == QLatin1Char(','))
            ++commas;
        else if (!inQuotes && c == QLatin1Char(';'))
            ++semicolons;
    }
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

QList<Row> rowsOf(const QString &text, QChar separator)
{
    QList<Row> rows;
    Row row {1, {}};
    int line = 1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i <= size;) {
        QString cell;
        const bool quoted = i < size && text[i] == QLatin1Char('"');
        if (quoted)
            i = readQuoted(text, i + 1, cell, line, row.hasLineEnds);
        // The rest of the cell up to its separator or line end is taken as written.
        qsizetype end = i;
        while (end < size && text[end] != separator && text[end] != QLatin1Char('\n')
            && text[end] != QLatin1Char('\r'))
            ++end;
        if (quoted)
            cell += QStringView(text).sliced(i, end - i);
        else
            cell = text.sliced(i, end - i);
        row.cells.append(std::move(cell));
        if (end < size && text[end] == separator) {
            i = end + 1;
            continue;
        }
        if (row.cells.size() > 1 || !row.cells.first().isEmpty() || end < size)
            rows.append(row);
        if (end + 1 < size && text[end] == QLatin1Char('\r') && text[end + 1] == QLatin1Char('\n'))
            ++end;
        row = {++line, {}};
        row.cells.reserve(rows.isEmpty() ? 0 : rows.first().cells.size());
        i = end + 1;
    }
    return rows;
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
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace Exchange::CsvSyntax
