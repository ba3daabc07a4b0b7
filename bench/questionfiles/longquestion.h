// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionrecord.h"

#include <QString>

// A question of full-length lines, as an author who uses every character of the text boxes.
inline QuestionFiles::QuestionRecord longQuestion(int n)
{
    QuestionFiles::QuestionRecord record;
    for (int field = 0; field < 5; ++field)
        record.fields[field] = QStringLiteral("Question %1, line %2: ")
                                   .arg(n)
                                   .arg(field + 1)
                                   .leftJustified(45, QLatin1Char('.'));
    for (int field = 5; field < 9; ++field)
        record.fields[field] = QStringLiteral("Answer %1 of %2 ")
                                   .arg(QChar(u'A' + field - 5))
                                   .arg(n)
                                   .leftJustified(40, QLatin1Char('.'));
    record.fields[9] = QStringLiteral("C");
    return record;
}
