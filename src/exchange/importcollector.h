// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/htmltext.h"
#include "exchange/question.h"

#include <QSet>

namespace Exchange {

// Gathers what a format's reader finds into the file's import. Each question is fitted into a
// record (or refused) as soon as it is read, so that no more than one question's source is held
// at a time; reading stops when a file holds more questions than any import takes.
class ImportCollector
{
public:
    // Takes the question read, noting what making its HTML plain changed when it is imported;
    // false when the file has more questions than any import takes, which refuses it, and the
    // reader then stops.
    bool add(SourceQuestion &&question);
    // Takes a question a reader fitted itself.
    bool add(ImportedQuestion &&question);

    // Makes room at once for the questions a reader expects, as no more than any import takes,
    // rather than as they come: the list of a big file is not moved again and again.
    void expect(qsizetype questions);

    // The number of questions taken so far.
    int count() const { return int(m_file.questions.size()); }

    void note(const Diagnostic &note) { m_file.notes.append(note); }
    // A note the file gets once, at the first line it concerns.
    void noteOnce(int line, const QString &text);
    void error(int line, const QString &text) { m_file.errors.append({line, 0, text}); }
    bool hasErrors() const { return !m_file.errors.isEmpty(); }
    void category(int line, const QString &path);

    // Forgets the questions taken, for a file that turns out to be broken: it is refused whole.
    void discardQuestions()
    {
        m_file.questions.clear();
        m_file.categories.clear();
    }

    ImportedFile take() { return std::move(m_file); }

private:
    void noteHtmlChanges(HtmlChanges changes, int line);

    ImportedFile m_file;
    QSet<QString> m_notedOnce;
};

} // namespace Exchange
