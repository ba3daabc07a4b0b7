// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionlayout.h"

#include "questionfiles/windows1252.h"

using QuestionFiles::QuestionRecord;
namespace Windows1252 = QuestionFiles::Windows1252;

namespace {

using Exchange::LineLength;

// One line of the source as it fills the question lines.
void breakLine(const QString &line, QStringList &out)
{
    if (line.size() <= LineLength) {
        out.append(line);
        return;
    }
    QString rest = line;
    while (rest.size() > LineLength) {
        const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), LineLength);
        if (space > 0) {
            out.append(rest.left(space));
            rest = rest.mid(space + 1);
        } else {
            out.append(rest.left(LineLength));
            rest = rest.mid(LineLength);
        }
    }
    out.append(rest);
}

QString refusalOf(
    const Exchange::SourceQuestion &question, const QStringList &lines, const QStringList &answers)
{
    using namespace Exchange;
    if (!question.refusal.isEmpty())
        return question.refusal;
    if (lines.size() > TextLines)
        return QStringLiteral("the text needs %1 lines of %2 characters; a question has %3")
            .arg(lines.size())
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
    if (answers[question.right].isEmpty())
        return QStringLiteral("the right answer %1 is empty").arg(letterOf(question.right));
    return {};
}

// Whether the question files can hold every field: the quick check before the one that names
// what they cannot hold.
bool storable(const QuestionRecord &record)
{
    for (const QString &field : record.fields) {
        // ASCII is the common case, storable but for line ends; these checks are vectorised.
        if (QtPrivate::isAscii(field) && !field.contains(QLatin1Char('\n'))
            && !field.contains(QLatin1Char('\r')))
            continue;
        for (const QChar c : field) {
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || !Windows1252::canEncode(c))
                return false;
        }
    }
    return true;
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

QStringList fitLines(const QStringList &lines)
{
    // Most texts fit as they are: they are shared, not copied.
    const bool fits = std::all_of(
        lines.begin(), lines.end(), [](const QString &line) { return line.size() <= LineLength; });
    if (fits && lines.size() <= TextLines)
        return lines; // empty lines at the end fill empty fields, as if dropped
    QStringList out;
    out.reserve(lines.size());
    for (const QString &line : lines)
        breakLine(line, out);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

ImportedQuestion fitQuestion(const SourceQuestion &question)
{
    QStringList lines = question.textLines;
    QStringList answers = question.answers;
    if (!question.keepSpaces) {
        for (QString &line : lines)
            line = line.trimmed();
        for (QString &answer : answers)
            answer = answer.trimmed();
    }
    lines = fitLines(lines);

    ImportedQuestion imported;
    imported.line = question.line;
    imported.refusal = refusalOf(question, lines, answers);
    if (!imported.refusal.isEmpty())
        return imported;
    QuestionRecord record;
    for (qsizetype i = 0; i < std::min(lines.size(), qsizetype(TextLines)); ++i)
        record.fields[std::size_t(i)] = lines[i];
    for (qsizetype i = 0; i < answers.size(); ++i)
        record.fields[std::size_t(TextLines + i)] = answers[i];
    // Shared letters: a set of thousands of questions needs no string per right answer.
    static const QString Letters[AnswerCount]
        = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    record.fields[QuestionRecord::RightAnswerField] = Letters[question.right];
    if (!storable(record)) {
        // The code page's refusal names the character and the field, as the editor does.
        imported.refusal = record.toBytes().error().message();
        return imported;
    }
    imported.record = std::move(record);
    return imported;
}

} // namespace Exchange
