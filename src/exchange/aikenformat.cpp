// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aikenformat.h"

#include "exchange/textdecoding.h"
#include "questionlayout.h"

using QuestionFiles::QuestionRecord;

namespace {

using namespace Exchange;

// A choice "A) text" or "A. text" (the line trimmed).
bool isChoice(QStringView line)
{
    return line.size() >= 3 && line[0] >= QLatin1Char('A') && line[0] <= QLatin1Char('Z')
        && (line[1] == QLatin1Char('.') || line[1] == QLatin1Char(')'))
        && (line[2] == QLatin1Char(' ') || line[2] == QLatin1Char('\t'));
}

// Builds the questions line by line; a question ends with its ANSWER: line.
class AikenReader
{
public:
    ParsedFile read(const QString &text)
    {
        const QList<QStringView> lines = splitLines(text);
        for (qsizetype i = 0; i < lines.size(); ++i)
            take(lines[i].trimmed(), int(i + 1));
        if (m_started)
            finish(QStringLiteral("the question has no ANSWER: line"));
        return m_file;
    }

private:
    void take(QStringView line, int number)
    {
        if (line.isEmpty())
            return;
        if (!m_started) {
            // The first line is the question's, also when it looks like a choice.
            m_started = true;
            m_question = {};
            m_question.line = number;
            m_question.textLines.append(line.toString());
        } else if (isChoice(line)) {
            if (line[0] != letterOf(int(m_question.answers.size())))
                m_problem = QStringLiteral("line %1: the choices are not lettered A, B, C ...")
                                .arg(number);
            m_question.answers.append(line.sliced(3).toString());
        } else if (line.startsWith(QLatin1String("ANSWER:"))) {
            setRight(line.sliced(7).trimmed());
            finish(m_problem);
        } else if (m_question.answers.isEmpty()) {
            m_question.textLines.append(line.toString());
        } else {
            m_problem = QStringLiteral("line %1 is neither a choice nor ANSWER:").arg(number);
        }
    }

    void setRight(QStringView letters)
    {
        if (letters.size() == 1 && letters[0] >= QLatin1Char('A') && letters[0] <= QLatin1Char('Z'))
            m_question.right = letters[0].unicode() - u'A';
        else if (letters.size() > 1)
            m_problem = refusedType(QStringLiteral("several right answers"));
    }

    void finish(const QString &problem)
    {
        if (m_question.refusal.isEmpty())
            m_question.refusal = problem;
        m_file.questions.append(m_question);
        m_started = false;
        m_problem.clear();
    }

    ParsedFile m_file;
    SourceQuestion m_question;
    QString m_problem;
    bool m_started = false;
};

} // namespace

namespace Exchange {

ParsedFile readAiken(const QString &text)
{
    return AikenReader().read(text);
}

WrittenFile writeAiken(const QList<QuestionRecord> &records)
{
    WrittenFile file;
    QString text;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const int number = int(i + 1);
        // The reader trims each line; the spaces at their ends would only stand between words.
        QStringList lines;
        for (const QString &line : usedLines(records[i])) {
            if (!line.trimmed().isEmpty())
                lines.append(line.trimmed());
        }
        QString refusal = listedExportRefusal(records[i], QStringLiteral("Aiken"));
        if (refusal.isEmpty() && lines.isEmpty())
            refusal = QStringLiteral("Aiken needs question text");
        if (!refusal.isEmpty()) {
            file.refusals.append({0, number, refusal});
            continue;
        }
        const ListedAnswers answers = listedAnswers(records[i]);
        if (lines.size() > 1)
            file.notes.append(
                {0, number, QStringLiteral("Aiken holds one question line: lines joined")});
        if (answers.moved)
            file.notes.append({0, number,
                QStringLiteral("Aiken lists only the answers that are not empty: letters move")});
        text += lines.join(QLatin1Char(' ')) + QLatin1Char('\n');
        for (qsizetype a = 0; a < answers.texts.size(); ++a)
            text += QStringLiteral("%1. %2\n").arg(QString(letterOf(int(a))), answers.texts[a]);
        text += QStringLiteral("ANSWER: %1\n\n").arg(letterOf(answers.right));
    }
    file.bytes = text.toUtf8();
    return file;
}

} // namespace Exchange
