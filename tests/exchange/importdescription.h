// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/formats.h"
#include "exchange/textdecoding.h"

#include <QStringEncoder>
#include <QStringList>
#include <QTest>

// How the refusal of a question type ends.
const QString RefusedTail = QStringLiteral(
    ": only multiple choice with one right answer and true/false questions can be imported");

// What reading a file gave, one line per question, note, error and category, so that a table row
// states it in a few words: "LINE: field|field|...|right", "LINE: refused: why",
// "note LINE:N: text", "error LINE: text", "category LINE: path from question N".
inline QStringList describeImport(Exchange::Format format, const QByteArray &bytes)
{
    const Exchange::ImportedFile file = Exchange::importText(format, Exchange::decodeBytes(bytes));
    QStringList lines;
    for (const Exchange::ImportedQuestion &question : file.questions) {
        const QString what = question.record
            ? QStringList(question.record->fields.begin(), question.record->fields.end())
                  .join(QLatin1Char('|'))
            : QStringLiteral("refused: ") + question.refusal;
        lines.append(QStringLiteral("%1: %2").arg(question.line).arg(what));
    }
    for (const Exchange::Diagnostic &note : file.notes)
        lines.append(
            QStringLiteral("note %1:%2: %3").arg(note.line).arg(note.question).arg(note.text));
    for (const Exchange::Diagnostic &error : file.errors)
        lines.append(QStringLiteral("error %1: %2").arg(error.line).arg(error.text));
    for (const Exchange::Category &category : file.categories)
        lines.append(QStringLiteral("category %1: %2 from question %3")
                         .arg(category.line)
                         .arg(category.path)
                         .arg(category.firstQuestion + 1));
    return lines;
}

// Compares what reading the row's "input" gives with its "expected" description.
inline void compareImport(Exchange::Format format)
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    // Compared as one text, so that a failure shows every line.
    QCOMPARE(describeImport(format, input).join(u'\n'), expected.join(u'\n'));
}

// What writing gave: the text, then one line per refusal and note: "refused N: why",
// "note N: text".
inline QString describeExport(const Exchange::WrittenFile &file)
{
    QString text = QString::fromUtf8(file.bytes);
    for (const Exchange::Diagnostic &refusal : file.refusals)
        text += QStringLiteral("refused %1: %2\n").arg(refusal.question).arg(refusal.text);
    for (const Exchange::Diagnostic &note : file.notes)
        text += QStringLiteral("note %1: %2\n").arg(note.question).arg(note.text);
    return text;
}

// The text in UTF-16 with its byte order mark, as a Windows editor saves "Unicode".
inline QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// A record from "field|field|...|right".
inline QuestionFiles::QuestionRecord recordOf(const QString &fields)
{
    QuestionFiles::QuestionRecord record;
    const QStringList parts = fields.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size() && i < QuestionFiles::QuestionRecord::FieldCount; ++i)
        record.fields[std::size_t(i)] = parts[i];
    return record;
}
