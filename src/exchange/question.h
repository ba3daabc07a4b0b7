// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/htmltext.h"
#include "questionfiles/questionrecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Exchange {

// A question as a format holds it, before it is fitted into the ten fields of a record.
struct SourceQuestion
{
    int line = 0; // where it starts in the file
    QString refusal; // why it cannot become a question (its type, embedded media ...); or empty
    QStringList textLines; // the question text, split where the source breaks its lines
    QStringList answers; // the choices in order
    int right = -1; // index of the right choice
    bool keepSpaces = false; // false: each line and answer loses its leading and trailing spaces
    HtmlChanges htmlChanges; // what making its HTML plain changed, noted when it is imported
};

// One problem or note about a question (`question` counts from 1) or about the whole file
// (`question` 0).
struct Diagnostic
{
    int line = 0;
    int question = 0;
    QString text;

    friend bool operator==(const Diagnostic &, const Diagnostic &) = default;
};

// A question of the file after fitting: its record, or why it was refused.
struct ImportedQuestion
{
    int line = 0;
    std::optional<QuestionFiles::QuestionRecord> record;
    QString refusal;
};

// Where a file starts a category of questions (GIFT's $CATEGORY:, Moodle XML's category
// questions): the questions from `firstQuestion` (an index into the questions) on belong to it,
// up to the next category.
struct Category
{
    int line = 0;
    QString path; // as the file writes it, such as "$course$/top/Biology/Cells"
    qsizetype firstQuestion = 0;

    friend bool operator==(const Category &, const Category &) = default;
};

struct ImportedFile
{
    QList<ImportedQuestion> questions; // question N is at index N - 1
    QList<Diagnostic> notes;
    QList<Diagnostic> errors; // problems that refuse the whole file
    QList<Category> categories;
};

// What a format's writer gives: the bytes of the questions it could write, the numbers (from 1)
// of those it refused with the reason, and notes on what the format changed.
struct WrittenFile
{
    QByteArray bytes;
    QList<Diagnostic> refusals;
    QList<Diagnostic> notes;
};

} // namespace Exchange
