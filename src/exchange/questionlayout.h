// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"

namespace Exchange {

// The sizes of the editor's boxes, which the windows show whole.
constexpr int LineLength = 45;
constexpr int AnswerLength = 40;
constexpr int TextLines = 5;
constexpr int AnswerCount = 4;

// The question as a record, or refused with the reason: text of more than five lines, an answer
// longer than its box, fewer than two or more than four choices, a right answer that is missing
// or empty, or a character the question files cannot hold. The text is broken into lines of at
// most LineLength characters: the source's own breaks are kept, a longer line breaks at its last
// space that fits (the space dropped) and a word longer than a line is cut. Fitting takes time in
// proportion to the text, however long its lines.
// The question's texts are moved into the record.
ImportedQuestion fitQuestion(SourceQuestion &&question);

// A question whose fields are already the record's, as a spreadsheet's cells are, with the index
// of its right answer: imported, or refused when that answer is empty or the question files
// cannot hold a character of it. `plainAscii` says that every field is known to be printable
// ASCII, which the question files hold.
ImportedQuestion importRecord(
    int line, QuestionFiles::QuestionRecord &&record, int right, bool plainAscii = false);

// The refusal of a question of another type than multiple choice and true/false.
QString refusedType(const QString &type);

// Why the record cannot be written to another format: its right answer is not one of A to D, or
// it points at an empty answer. Empty when it can be written.
QString exportRefusal(const QuestionFiles::QuestionRecord &record);

// The answers of a record that are not empty, for the formats that list only those.
struct ListedAnswers
{
    QStringList texts;
    int right = -1; // index in texts
    bool moved = false; // an answer moved to another letter
};
ListedAnswers listedAnswers(const QuestionFiles::QuestionRecord &record);

// exportRefusal() for formats that list only the answers that are not empty: these also need
// two of them, or the question would read back as another type.
QString listedExportRefusal(const QuestionFiles::QuestionRecord &record, const QString &format);

// The question lines up to the last one that is not empty.
QStringList usedLines(const QuestionFiles::QuestionRecord &record);

// The choice's letter as messages and records write it: A for 0.
QChar letterOf(int index);

} // namespace Exchange
