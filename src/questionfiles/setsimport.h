// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionrecord.h"
#include "questionfiles/questionsets.h"
#include "questionfiles/result.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <vector>

namespace QuestionFiles {

// Questions appended to several sets as one: all of the sets get theirs, or none does, also
// across a kill or a power cut. Each set gets its questions in one append under its lock, as
// QuestionSets::append gives them.
//
// Before each append, a journal in the sets folder records the set's name, whether the set was
// made by it, its size before and the length and checksum of the bytes appended, and puts that on
// the disk. Taking back an append cuts those bytes off the set's end again (with the line end
// the append may have put before them), only while they are still its last bytes: another
// program's question appended since is never cut, and that set then stays as it is. A set that
// the import made goes when nothing but its bytes is in it. An import that ends without commit()
// or takeBack() leaves its journal, which takeBackUnfinished() later follows.
class SetsImport
{
public:
    explicit SetsImport(QuestionSets sets);
    SetsImport(const SetsImport &) = delete;
    SetsImport &operator=(const SetsImport &) = delete;
    // Takes back an import neither committed nor taken back.
    ~SetsImport();

    // Starts the journal.
    Status begin();
    // Appends the questions to the named set, making it when it is missing.
    Status add(const QString &name, const QList<QuestionRecord> &records);
    // Removes the journal: the appends, each synced, now stay.
    Status commit();
    // Takes back every append made so far and removes the journal. The first error, if any; it
    // goes on with the rest regardless.
    Status takeBack();

    // An import that did not end and was taken back: its journal and the sets it took back.
    struct Unfinished
    {
        QString journal;
        int sets = 0;
    };
    // Takes back the imports into the sets folder whose journals nobody touched for a minute
    // (PoolImport::StaleAge), each under a lock of its journal, so that two programs never both
    // take back one import.
    static Result<std::vector<Unfinished>> takeBackUnfinished(const QuestionSets &sets);

    // One append, as the journal records it.
    struct Append
    {
        bool created = false;
        qint64 sizeBefore = 0;
        qint64 length = 0;
        QByteArray checksum;
        QString name;
    };

private:
    QuestionSets m_sets;
    QFile m_journal;
    std::vector<Append> m_appends;
    bool m_finished = true;
};

} // namespace QuestionFiles
