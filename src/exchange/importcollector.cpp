// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importcollector.h"

#include "exchange/bounds.h"
#include "exchange/questionlayout.h"

namespace Exchange {

bool ImportCollector::add(SourceQuestion &&question)
{
    // Read before the move, because fitQuestion consumes the question and the note still needs its
    // changes and line afterwards.
    const HtmlChanges changes = question.htmlChanges;
    const int line = question.line;
    if (!add(fitQuestion(std::move(question))))
        return false;
    // The question just appended is last; a refused one has no record, so what its HTML lost goes
    // unnoted.
    if (m_file.questions.last().record)
        noteHtmlChanges(changes, line);
    return true;
}

bool ImportCollector::add(ImportedQuestion &&question)
{
    // Checked before appending, so the list never grows past MaxQuestions; the question that would
    // overflow it is dropped with a file error.
    if (count() >= Bounds::MaxQuestions) {
        error(question.line,
            QStringLiteral("more than %1 questions, more than the pool holds: the file is not "
                           "read further")
                .arg(Bounds::MaxQuestions));
        return false;
    }
    m_file.questions.append(std::move(question));
    return true;
}

void ImportCollector::expect(qsizetype questions)
{
    // Capped, so a large guess such as the reader's text size / 128 reserves no more than the
    // bound lets in.
    m_file.questions.reserve(std::min<qsizetype>(questions, Bounds::MaxQuestions + 1));
}

void ImportCollector::noteOnce(int line, const QString &text)
{
    // Keyed on the text alone: a repeat at a later line is dropped, so the note keeps the first
    // line it concerns.
    if (m_notedOnce.contains(text))
        return;
    m_notedOnce.insert(text);
    note({line, 0, text});
}

void ImportCollector::noteHtmlChanges(HtmlChanges changes, int line)
{
    // Walked in this fixed order, so the notes come out in the same order whichever flags are set.
    for (const HtmlChange change :
        {HtmlChange::Formatting, HtmlChange::Links, HtmlChange::Tables, HtmlChange::Scripts}) {
        if (changes.testFlag(change))
            noteOnce(line, htmlChangeNote(change));
    }
}

void ImportCollector::category(int line, const QString &path)
{
    // firstQuestion is the index the next question will take: after three questions it is 3, the
    // fourth question.
    m_file.categories.append({line, path, m_file.questions.size()});
}

} // namespace Exchange
