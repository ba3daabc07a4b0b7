// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"
#include "exchange/textdecoding.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Exchange {

enum class Format { Gift, Aiken, MoodleXml, Csv };

// The format of its name on the command line: gift, aiken, moodle-xml, csv.
std::optional<Format> formatNamed(const QString &name);

// The format of a file: .gift, .xml and .csv by their extension, any other by its text: ANSWER:
// lines mean Aiken, {...} answer blocks mean GIFT. No value when it is none of them, `reason`
// saying so.
std::optional<Format> detectFormat(const QString &fileName, const QString &text, QString &reason);

// Reads the questions of a file's text and fits them into records; the note on how the text was
// decoded, if any, comes first among the notes. Time grows in proportion to the text, memory stays
// a small multiple of it: questions are fitted one at a time, no more of them are read than the
// pool holds (Bounds::MaxQuestions), and no question's text is copied past
// Bounds::MaxQuestionChars.
ImportedFile importText(Format format, const DecodedText &text);

// The name of a category as its path writes it: its last part (a / written // belongs to the name),
// such as "Cells" for "$course$/top/Biology/Cells".
QString categoryName(const QString &path);

// The name of a record's field (0 to 9) as CSV columns and listings of questions write it:
// "question line 1" ... "question line 5", "answer A" ... "answer D", "right answer".
QString fieldName(int field);

// Writes records in the format; `name` names the questions (the set's name and the number).
WrittenFile exportRecords(
    Format format, const QList<QuestionFiles::QuestionRecord> &records, const QString &name);

} // namespace Exchange
