// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionlayout.h"

#include "questionfiles/windows1252.h"

#include <algorithm>
#include <cstring>

using QuestionFiles::QuestionRecord;
namespace Windows1252 = QuestionFiles::Windows1252;

namespace {

using Exchange::LineLength;
using Exchange::TextLines;

// Breaks one line of the source into question lines, handing each to `take`. Each break looks at
// no more than a question line's width, so a line of any length costs time in proportion to it.
template<typename Take> void breakLine(QStringView line, Take take)
{
    while (line.size() > LineLength) {
        const qsizetype space = line.first(LineLength + 1).lastIndexOf(u' ');
        const qsizetype cut = space > 0 ? space : LineLength;
        take(line.first(cut));
        line = line.sliced(space > 0 ? cut + 1 : cut);
    }
    take(line);
}

// The text broken into question lines, written into the record's first fields; how many lines it
// needs in all (empty lines at its end not counted).
qsizetype fitText(QStringList &source, bool keepSpaces, QuestionRecord &record)
{
    qsizetype count = 0;
    qsizetype needed = 0;
    for (QString &sourceLine : source) {
        breakLine(keepSpaces ? QStringView(sourceLine) : QStringView(sourceLine).trimmed(),
            [&](QStringView line) {
                // Most lines fit as they are: those move, uncopied.
                if (count < TextLines)
                    record.fields[std::size_t(count)] = line.size() == sourceLine.size()
                        ? std::move(sourceLine)
                        : line.toString();
                ++count;
                if (!line.isEmpty())
                    needed = count;
            });
    }
    return needed;
}

QString refusalOf(
    const Exchange::SourceQuestion &question, qsizetype lines, const QStringList &answers)
{
    using namespace Exchange;
    if (lines > TextLines)
        return QStringLiteral("the text needs %1 lines of %2 characters; a question has %3")
            .arg(lines)
            .arg(LineLength)
            .arg(TextLines);
    if (answers.size() > AnswerCount)
        return QStringLiteral("%1 choices; a question has at most %2")
            .arg(answers.size())
            .arg(AnswerCount);
    if (answers.size() < 2)
        return QStringLiteral("fewer than two choices");
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (answers[i].size() > AnswerLength)
            return QStringLiteral("answer %1 has %2 characters; an answer holds %3")
                .arg(letterOf(int(i)))
                .arg(answers[i].size())
                .arg(AnswerLength);
    }
    if (question.right < 0 || question.right >= answers.size())
        return QStringLiteral("no right answer among the choices");
    return {};
}

// Whether the text is all printable ASCII or spaces, as most fields are: the quick check, eight
// characters at a time.
bool isPlainAscii(QStringView text)
{
    constexpr quint64 Ones = 0x0001000100010001ULL;
    constexpr quint64 Highs = 0x8000800080008000ULL;
    const char16_t *characters = text.utf16();
    quint64 bits = 0;
    quint64 controls = 0;
    qsizetype i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        quint64 four[2] = {};
        std::memcpy(four, characters + i, sizeof four);
        bits |= four[0] | four[1];
        // A character below the space.
        controls |= ((four[0] - Ones * 0x20) & ~four[0]) | ((four[1] - Ones * 0x20) & ~four[1]);
    }
    for (; i < text.size(); ++i) {
        bits |= characters[i];
        controls |= characters[i] < 0x20 ? Highs : 0;
    }
    return (bits & 0xFF80FF80FF80FF80ULL) == 0 && (controls & Highs) == 0;
}

// Whether the question files can hold every field: the quick check before the one that names
// what they cannot hold.
bool storable(const QuestionRecord &record)
{
    // The slow check of the rest: a line end, or a character the code page lacks.
    const auto storableCharacter
        = [](QChar c) { return c != u'\r' && c != u'\n' && Windows1252::canEncode(c); };
    return std::all_of(record.fields.begin(), record.fields.end(), [&](const QString &field) {
        return isPlainAscii(field) || std::all_of(field.begin(), field.end(), storableCharacter);
    });
}

} // namespace

namespace Exchange {

QChar letterOf(int index)
{
    return QChar(u'A' + index);
}

QString refusedType(const QString &type)
{
    return QStringLiteral("%1: only multiple choice with one right answer and true/false "
                          "questions can be imported")
        .arg(type);
}

QString exportRefusal(const QuestionRecord &record)
{
    const QString &right = record.fields[QuestionRecord::RightAnswerField];
    if (right.size() != 1 || right[0] < QLatin1Char('A') || right[0] > QLatin1Char('D'))
        return QStringLiteral("the right answer \"%1\" is not one of A to D").arg(right);
    if (record.fields[std::size_t(TextLines + (right[0].unicode() - u'A'))].isEmpty())
        return QStringLiteral("the right answer %1 is empty").arg(right);
    return {};
}

ListedAnswers listedAnswers(const QuestionRecord &record)
{
    ListedAnswers listed;
    const QChar right = record.fields[QuestionRecord::RightAnswerField].front();
    for (int i = 0; i < AnswerCount; ++i) {
        const QString &answer = record.fields[std::size_t(TextLines + i)];
        if (answer.isEmpty())
            continue;
        if (letterOf(i) == right)
            listed.right = int(listed.texts.size());
        listed.moved = listed.moved || listed.texts.size() != i;
        listed.texts.append(answer);
    }
    return listed;
}

QString listedExportRefusal(const QuestionRecord &record, const QString &format)
{
    QString refusal = exportRefusal(record);
    if (refusal.isEmpty() && listedAnswers(record).texts.size() < 2)
        refusal = QStringLiteral("%1 needs at least two answers that are not empty").arg(format);
    return refusal;
}

QStringList usedLines(const QuestionRecord &record)
{
    QStringList lines;
    for (int i = 0; i < TextLines; ++i)
        lines.append(record.fields[std::size_t(i)]);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ImportedQuestion fitQuestion(SourceQuestion &&question)
{
    ImportedQuestion imported;
    imported.line = question.line;
    if (!question.refusal.isEmpty()) {
        imported.refusal = question.refusal;
        return imported;
    }
    QuestionRecord record;
    const qsizetype lines = fitText(question.textLines, question.keepSpaces, record);
    QStringList &answers = question.answers;
    if (!question.keepSpaces) {
        for (QString &answer : answers)
            answer = answer.trimmed();
    }
    imported.refusal = refusalOf(question, lines, answers);
    if (!imported.refusal.isEmpty())
        return imported;
    for (qsizetype i = 0; i < answers.size(); ++i)
        record.fields[std::size_t(TextLines + i)] = std::move(answers[i]);
    return importRecord(question.line, std::move(record), question.right);
}

ImportedQuestion importRecord(int line, QuestionRecord &&record, int right, bool plainAscii)
{
    ImportedQuestion imported;
    imported.line = line;
    if (record.fields[std::size_t(TextLines + right)].isEmpty()) {
        imported.refusal = QStringLiteral("the right answer %1 is empty").arg(letterOf(right));
        return imported;
    }
    // Shared letters: a set of thousands of questions needs no string per right answer.
    static const QString Letters[AnswerCount]
        = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    record.fields[QuestionRecord::RightAnswerField] = Letters[right];
    if (!plainAscii && !storable(record)) {
        // The code page's refusal names the character and the field, as the editor does.
        imported.refusal = record.toBytes().error().message();
        return imported;
    }
    imported.record = std::move(record);
    return imported;
}

} // namespace Exchange
