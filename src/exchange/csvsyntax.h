// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// RFC 4180 rows, with the separator a spreadsheet chose.
namespace Exchange::CsvSyntax {

struct Row
{
    int line = 0; // where the row starts
    QStringList cells;
    bool hasLineEnds = false; // a quoted cell holds a line end
};

// The separator of the header row: a semicolon when it has more of them than commas.
QChar separatorOf(const QString &text);

// The rows of the text; a quoted cell may hold separators, quotes (doubled) and line ends.
QList<Row> rowsOf(const QString &text, QChar separator);

// The cell as a row holds it: quoted when it has a separator, a quote or a line end.
QString quoted(const QString &cell);

} // namespace Exchange::CsvSyntax
