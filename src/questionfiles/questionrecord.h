// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

namespace QuestionFiles {

// One question: five question lines, the answers A to D and the right letter, stored as ten
// lines. The right letter is stored as given; callers upper-case what the author typed.
struct QuestionRecord
{
    static constexpr int FieldCount = 10;
    static constexpr int RightAnswerField = 9; // index of the right letter

    std::array<QString, FieldCount> fields;

    // What field `index` (0 to 9) holds, as messages name it: "question line 1" ... "answer A"
    // ... "the right answer".
    static QString fieldDescription(int index);

    // The ten lines, each ended by CR LF, in the code page of the question files. Refuses a
    // field with a character the code page cannot hold, or with a line end inside it, naming the
    // character and the field.
    Result<QByteArray> toBytes() const;
    // The records one after the other, as a set holds them; the first refusal if one has any.
    static Result<QByteArray> toBytes(const QList<QuestionRecord> &records);

    friend bool operator==(const QuestionRecord &, const QuestionRecord &) = default;
};

} // namespace QuestionFiles
