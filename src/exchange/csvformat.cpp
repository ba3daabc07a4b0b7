// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvformat.h"

#include "csvsyntax.h"
#include "exchange/formats.h"
#include "questionlayout.h"

using QuestionFiles::QuestionRecord;

namespace {

using namespace Exchange;

// The column of each field of a record; -1 for a column the file lacks.
using Columns = std::array<qsizetype, QuestionRecord::FieldCount>;

// Finds the columns by their names; the file's errors and notes say what is missing or unknown.
Columns columnsOf(const CsvSyntax::Row &header, ImportCollector &file)
{
    Columns columns;
    columns.fill(-1);
    QStringList unknown;
    for (qsizetype c = 0; c < header.cells.size(); ++c) {
        int field = 0;
        while (field < QuestionRecord::FieldCount
            && header.cells[c].trimmed().compare(fieldName(field), Qt::CaseInsensitive) != 0)
            ++field;
        if (field < QuestionRecord::FieldCount)
            columns[std::size_t(field)] = c;
        else if (!header.cells[c].trimmed().isEmpty())
            unknown.append(header.cells[c].trimmed());
    }
    if (!unknown.isEmpty())
        file.note({header.line, 0,
            QStringLiteral("columns ignored: %1").arg(unknown.join(QStringLiteral(", ")))});
    for (const int required : {0, 5, 6, int(QuestionRecord::RightAnswerField)}) {
        if (columns[std::size_t(required)] < 0)
            file.error(header.line,
                QStringLiteral("the header row has no column \"%1\"").arg(fieldName(required)));
    }
    return columns;
}

// The refusal of a cell that cannot fill its box; empty when it can.
QString cellRefusal(int field, const QString &cell, qsizetype size, bool lineEnds)
{
    const int box = field < TextLines ? LineLength : AnswerLength;
    if (lineEnds && (cell.contains(u'\n') || cell.contains(u'\r')))
        return QStringLiteral("%1 holds a line end").arg(fieldName(field));
    if (size > box)
        return QStringLiteral("%1 has %2 characters; its box holds %3")
            .arg(fieldName(field))
            .arg(size)
            .arg(box);
    return {};
}

// The question of a row: its cells are the record's fields.
ImportedQuestion questionOf(CsvSyntax::Row &row, const Columns &columns)
{
    QuestionRecord record;
    QString refusal;
    for (int field = 0; field < QuestionRecord::FieldCount; ++field) {
        const qsizetype column = columns[std::size_t(field)];
        if (column < 0 || column >= row.cells.size())
            continue;
        QString &cell = record.fields[std::size_t(field)];
        cell = std::move(row.cells[column]);
        qsizetype size = row.longCells.isEmpty() ? cell.size() : row.sizeOf(column);
        if (!cell.isEmpty() && cell.front() == u'\'') {
            const qsizetype written = cell.size();
            cell = CsvSyntax::fromFormulaSafe(std::move(cell));
            size -= written - cell.size();
        }
        const int box = field < TextLines ? LineLength : AnswerLength;
        if (refusal.isEmpty() && field != QuestionRecord::RightAnswerField
            && (size > box || row.hasLineEnds))
            refusal = cellRefusal(field, cell, size, row.hasLineEnds);
    }
    const QStringView right
        = QStringView(record.fields[QuestionRecord::RightAnswerField]).trimmed();
    // A to D, or a to d as a spreadsheet user may type them.
    const char16_t typed = right.size() == 1 ? right[0].unicode() : u'\0';
    const QChar letter = typed >= u'a' && typed <= u'd' ? QChar(typed - u'a' + u'A') : QChar(typed);
    if (refusal.isEmpty() && (letter < u'A' || letter > u'D'))
        refusal = QStringLiteral("the right answer \"%1\" is not one of A to D").arg(right);
    if (!refusal.isEmpty())
        return {row.line, std::nullopt, refusal};
    return importRecord(row.line, std::move(record), letter.unicode() - u'A', row.plainAscii);
}

} // namespace

namespace Exchange {

void readCsv(QStringView text, ImportCollector &file)
{
    CsvSyntax::RowReader rows(text, CsvSyntax::separatorOf(text));
    CsvSyntax::Row row;
    file.expect(text.size() / 16); // no row of a question is shorter
    if (rows.next(row)) {
        const Columns columns = columnsOf(row, file);
        while (!file.hasErrors() && rows.next(row) && file.add(questionOf(row, columns))) { }
    } else if (rows.unclosedQuoteLine() == 0) {
        file.error(1, QStringLiteral("the header row is missing"));
    }
    if (const int line = rows.unclosedQuoteLine(); line != 0)
        file.error(line, QStringLiteral("a quote opened on this line is never closed"));
}

WrittenFile writeCsv(const QList<QuestionRecord> &records)
{
    WrittenFile file;
    const QString lineEnd = QStringLiteral("\r\n");
    QStringList header;
    for (int field = 0; field < QuestionRecord::FieldCount; ++field)
        header.append(fieldName(field));
    QString text = header.join(QLatin1Char(',')) + lineEnd;
    // Room for rows of full boxes, so that the text of a whole set is not grown again and again.
    constexpr qsizetype FullRow
        = TextLines * (LineLength + 3) + AnswerCount * (AnswerLength + 3) + 4;
    text.reserve(text.size() + records.size() * FullRow);
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (const QString refusal = exportRefusal(records[i]); !refusal.isEmpty()) {
            file.refusals.append({0, int(i + 1), refusal});
            continue;
        }
        // Cell by cell into the text: a cell and its comma joined first would be one more string
        // per cell.
        for (const QString &field : records[i].fields) {
            text += CsvSyntax::quoted(CsvSyntax::formulaSafe(field));
            text += u',';
        }
        text.chop(1);
        text += lineEnd;
    }
    file.bytes = text.toUtf8();
    return file;
}

} // namespace Exchange
