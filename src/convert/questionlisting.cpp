// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionlisting.h"

#include "exchange/formats.h"

using QuestionFiles::QuestionRecord;

namespace Convert {

QString questionListing(int number, int line, const QuestionRecord &record, const QString &setName)
{
    // The values start after the longest name and its colon.
    qsizetype width = 0;
    // The width is the longest field name plus its colon, so each value starts one space past the
    // longest name's colon; with a longest name of 15 characters the width is 16, and an
    // 8-character name gets 8 spaces after its colon.
    for (int field = 0; field < QuestionRecord::FieldCount; ++field)
        width = std::max(width, Exchange::fieldName(field).size() + 1);

    QString listing = QStringLiteral("question %1 (line %2)").arg(number).arg(line);
    if (!setName.isEmpty())
        listing += QStringLiteral(" into set ") + setName;
    listing += QLatin1Char('\n');
    for (int field = 0; field < QuestionRecord::FieldCount; ++field) {
        const QString &value = record.fields[std::size_t(field)];
        listing += QStringLiteral("  ") + Exchange::fieldName(field) + QLatin1Char(':');
        // An empty value gets no padding, so its line ends right at the colon.
        if (!value.isEmpty())
            listing += QString(width - Exchange::fieldName(field).size(), u' ') + value;
        listing += QLatin1Char('\n');
    }
    // The extra line feed leaves a blank line after each question.
    return listing + QLatin1Char('\n');
}

} // namespace Convert
