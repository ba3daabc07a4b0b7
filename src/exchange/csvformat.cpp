// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/csvformat.h"

#include "exchange/csvsyntax.h"
#include "exchange/questionlayout.h"

using QuestionFiles::QuestionRecord;

namespace {

using namespace Exchange;

// The column of each field of a record; -1 for a column the file lacks.
using Columns = std::array<qsizetype, QuestionRecord::FieldCount>;

QString columnName(int field)
{
    return field == QuestionRecord::RightAnswerField ? QStringLiteral("right answer")
                                                     : QuestionRecord::fieldDescription(field);
}

// Finds the columns by their names; the file's errors and notes say what is missing or unknown.
Columns columnsOf(const CsvSyntax::Row &header, ImportCollector &file)
{
    Columns columns;
    columns.fill(-1);
    QStringList unknown;
    for (qsizetype c = 0; c < header.cells.size(); ++c) {
        int field = 0;
        while (field < QuestionRecord::FieldCount
            && header.cells[c].trimmed().compare(columnName(field), Qt::CaseInsensitive) != 0)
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
                QStringLiteral("the header row has no column \"%1\"").arg(columnName(required)));
    }
    return columns;
}

// A record's fields as the row's cells give them, and each cell's whole length.
struct Cells
{
    std::array<QString, QuestionRecord::FieldCount> texts;
    std::array<qsizetype, QuestionRecord::FieldCount> sizes {};
};

// The first cell of the row that cannot fill its box; empty when they all can.
QString cellRefusal(const Cells &cells, bool lineEnds)
{
    for (int field = 0; field < QuestionRecord::RightAnswerField; ++field) {
        const QString &cell = cells.texts[std::size_t(field)];
        const qsizetype size = cells.sizes[std::size_t(field)];
        const int box = field < TextLines ? LineLength : AnswerLength;
        if (lineEnds && (cell.contains(u'\n') || cell.contains(u'\r')))
            return QStringLiteral("%1 holds a line end").arg(columnName(field));
        if (size > box)
            return QStringLiteral("%1 has %2 characters; its box holds %3")
                .arg(columnName(field))
                .arg(size)
                .arg(box);
    }
    return {};
}

SourceQuestion questionOf(const CsvSyntax::Row &row, const Columns &columns)
{
    Cells cells;
    for (std::size_t field = 0; field < cells.texts.size(); ++field) {
        if (columns[field] >= 0 && columns[field] < row.cells.size()) {
            const QString &cell = row.cells[columns[field]];
            cells.texts[field] = CsvSyntax::fromFormulaSafe(cell);
            cells.sizes[field]
                = row.sizes[columns[field]] - (cell.size() - cells.texts[field].size());
        }
    }
    SourceQuestion question;
    question.line = row.line;
    question.keepSpaces = true;
    question.textLines.reserve(TextLines);
    question.answers.reserve(AnswerCount);
    for (int field = 0; field < QuestionRecord::RightAnswerField; ++field)
        (field < TextLines ? question.textLines : question.answers)
            .append(cells.texts[std::size_t(field)]);
    question.refusal = cellRefusal(cells, row.hasLineEnds);
    const QString right = cells.texts[QuestionRecord::RightAnswerField].trimmed();
    const QChar letter = right.size() == 1 ? right[0].toUpper() : QChar();
    if (letter >= QLatin1Char('A') && letter <= QLatin1Char('D'))
        question.right = letter.unicode() - u'A';
    else if (question.refusal.isEmpty())
        question.refusal
            = QStringLiteral("the right answer \"%1\" is not one of A to D").arg(right);
    return question;
}

} // namespace

namespace Exchange {

void readCsv(QStringView text, ImportCollector &file)
{
    CsvSyntax::RowReader rows(text, CsvSyntax::separatorOf(text));
    CsvSyntax::Row row;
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
        header.append(columnName(field));
    QString text = header.join(QLatin1Char(',')) + lineEnd;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (const QString refusal = exportRefusal(records[i]); !refusal.isEmpty()) {
            file.refusals.append({0, int(i + 1), refusal});
            continue;
        }
        for (const QString &field : records[i].fields)
            text += CsvSyntax::quoted(CsvSyntax::formulaSafe(field)) + u',';
        text.chop(1);
        text += lineEnd;
    }
    file.bytes = text.toUtf8();
    return file;
}

} // namespace Exchange
