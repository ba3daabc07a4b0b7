// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionrecord.h"

// The question that the pool adder process `adder` sends as its `index`-th add: its fields say
// who sent it, so that every file in the pool can be traced to exactly one add.
inline QuestionFiles::QuestionRecord concurrentQuestion(const QString &adder, int index)
{
    QuestionFiles::QuestionRecord record;
    for (int field = 0; field < QuestionFiles::QuestionRecord::FieldCount - 1; ++field)
        record.fields[field]
            = QStringLiteral("%1 %2 field %3").arg(adder).arg(index).arg(field + 1);
    record.fields[QuestionFiles::QuestionRecord::RightAnswerField] = QStringLiteral("C");
    return record;
}
