#include "csvsyntax.h"

#include <algorithm>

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
    Row row {1, {QString()}};
    int line = 1;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (lineEnd
            && !(c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')))
            ++line;
        if (inQuotes && c == QLatin1Char('"')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                row.cells.last() += text[++i];
            else
                inQuotes = false;
        } else if (inQuotes) {
            row.cells.last() += c;
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
        } else if (c == separator) {
            row.cells.append(QString());
        } else if (lineEnd) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                continue; // the \n ends the row
            rows.append(row);
            row = {line, {QString()}};
        } else {
            row.cells.last() += c;
        }
    }
    if (row.cells.size() > 1 || !row.cells.first().isEmpty())
        rows.append(row);
    return rows;
}

QString quoted(const QString &cell)
{
    static const QString needsQuotes = QStringLiteral(",;\"\r\n");
    if (std::none_of(cell.begin(), cell.end(), [](QChar c) { return needsQuotes.contains(c); }))
        return cell;
    QString out = cell;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace Exchange::CsvSyntax
