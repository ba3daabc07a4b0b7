// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Exchange {

enum class Format { Gift, Aiken, MoodleXml, Csv };

// The format's name on the command line: gift, aiken, moodle-xml, csv.
QString formatName(Format format);
std::optional<Format> formatNamed(const QString &name);

// The format of a file: .gift, .xml and .csv by their extension, any other by its text: ANSWER:
// lines mean Aiken, {...} answer blocks mean GIFT. No value when it is none of them, `reason`
// saying so.
std::optional<Format> detectFormat(const QString &fileName, const QString &text, QString &reason);

// Reads the questions of a file's text and fits them into records.
ImportedFile importText(Format format, const QString &text);

// Writes records in the format; `name` names the questions (the set's name and the number).
WrittenFile exportRecords(
    Format format, const QList<QuestionFiles::QuestionRecord> &records, const QString &name);

} // namespace Exchange
