// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aikenformat.h"

#include "exchange/bounds.h"
#include "exchange/questionlayout.h"
#include "exchange/textdecoding.h"
#include "questionlayout.h"

using QuestionFiles::QuestionRecord;

namespace {

using namespace Exchange;

// A choice "A) text", "A. text", or as the platform also takes it "A)text" (the line trimmed).
bool isChoice(QStringView line)
{
    return line.size() >= 2 && line[0] >= u'A' && line[0] <= u'Z'
        && (line[1] == u'.' || line[1] == u')');
}

// Builds the questions line by line. A question ends with its ANSWER: line; one whose choices are
// followed by a line that is neither a choice nor ANSWER: is refused, and that line starts the
// next question, as the platform reads it.
class AikenReader
{
public:
    explicit AikenReader(ImportCollector &file)
        : m_file(file)
    { }

    void read(QStringView text)
    {
        m_file.expect(text.size() / 16); // no question is shorter
        LineReader lines(text);
        while (!m_stopped && lines.next())
            take(lines.line().trimmed(), lines.number());
        if (m_started && !m_stopped)
            finish(QStringLiteral("the question has no ANSWER: line"));
    }

private:
    void take(QStringView line, int number)
    {
        if (line.isEmpty())
            return;
        if (!m_started && line.startsWith(QLatin1String("ANSWER:"))) {
            m_file.note({number, 0,
                QStringLiteral("an ANSWER: line with no question before it, left out")});
        } else if (!m_started) {
            // The first line is the question's, also when it looks like a choice.
            start(line, number);
        } else if (isChoice(line)) {
            if (line[0] != letterOf(int(m_question.answers.size())) && m_problem.isEmpty())
                m_problem = QStringLiteral("line %1: the choices are not lettered A, B, C ...")
                                .arg(number);
            append(m_question.answers, line.sliced(2).trimmed());
        } else if (line.startsWith(QLatin1String("ANSWER:"))) {
            setRight(line.sliced(7).trimmed(), number);
            finish(m_problem);
        } else if (m_question.answers.isEmpty()) {
            append(m_question.textLines, line);
        } else {
            finish(QStringLiteral("no ANSWER: line before the next question starts on line %1")
                       .arg(number));
            if (!m_stopped)
                start(line, number);
        }
    }

    void start(QStringView line, int number)
    {
        m_started = true;
        m_question = {};
        m_question.line = number;
        m_size = 0;
        append(m_question.textLines, line);
    }

    // A question that has grown past any question's size is only measured from there on.
    void append(QStringList &lines, QStringView line)
    {
        m_size += line.size();
        if (m_size > Bounds::MaxQuestionChars) {
            if (m_problem.isEmpty())
                m_problem = QStringLiteral("more than %1 characters: longer than any question")
                                .arg(Bounds::MaxQuestionChars);
            return;
        }
        lines.append(line.toString());
    }

    void setRight(QStringView letters, int number)
    {
        // "B", "B)" and "B. Paris" name choice B; "A, B" several.
        const bool letter = !letters.isEmpty() && letters[0] >= u'A' && letters[0] <= u'Z'
            && (letters.size() == 1 || !letters[1].isLetterOrNumber());
        if (isLetterList(letters)) {
            if (m_problem.isEmpty())
                m_problem = refusedType(QStringLiteral("several right answers"));
        } else if (letter) {
            m_question.right = letters[0].unicode() - u'A';
        } else if (m_problem.isEmpty()) {
            m_problem = QStringLiteral("line %1: ANSWER: names no choice letter").arg(number);
        }
    }

    // "A, B", "A,B,D", "A; C": two letters or more, and separators.
    static bool isLetterList(QStringView letters)
    {
        int count = 0;
        for (const QChar c : letters) {
            if (c >= u'A' && c <= u'Z')
                ++count;
            else if (c != u',' && c != u';' && c != u' ' && c != u'&')
                return false;
        }
        return count > 1;
    }

    void finish(const QString &problem)
    {
        if (m_question.refusal.isEmpty())
            m_question.refusal = problem;
        m_stopped = !m_file.add(std::move(m_question));
        m_started = false;
        m_problem.clear();
    }

    ImportCollector &m_file;
    SourceQuestion m_question;
    QString m_problem;
    qsizetype m_size = 0;
    bool m_started = false;
    bool m_stopped = false;
};

} // namespace

namespace Exchange {

void readAiken(QStringView text, ImportCollector &file)
{
    AikenReader(file).read(text);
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
