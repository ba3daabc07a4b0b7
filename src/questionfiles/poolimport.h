// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionpool.h"
#include "questionfiles/questionrecord.h"
#include "questionfiles/result.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

namespace QuestionFiles {

class ImportJournal;
namespace PoolWriting {
class FreeNumbers;
}

// Many questions added to the pool as one: all of them land, or none does, also across a kill
// or a power cut. The pool is listed once, not once per question, and the questions are synced
// one by one but renamed and recorded in batches, so that it costs little more than writing the
// files. No existing file is ever replaced, also when another program adds at the same moment.
//
// Before a batch is renamed to its numbers, those numbers go into a journal in the pool folder
// and onto the disk. An import that ends without commit() or takeBack() (a kill, a power cut)
// leaves its journal, and takeBackUnfinished() later removes what it names, once nobody has
// touched it for StaleAge.
class PoolImport
{
public:
    // How many questions are renamed after one sync of the journal.
    static constexpr int BatchSize = 64;
    // How long a journal stays untouched before its import counts as ended: as long as a lock
    // stays stale, judged the same way by the folder's own clock.
    static constexpr std::chrono::milliseconds StaleAge {60 * 1000};

    explicit PoolImport(QuestionPool pool);
    PoolImport(const PoolImport &) = delete;
    PoolImport &operator=(const PoolImport &) = delete;
    // Takes back an import neither committed nor taken back.
    ~PoolImport();

    // Lists the pool, checks that `count` questions fit and starts the journal.
    Status begin(int count);
    // Adds a question: it is written now and given its number with its batch.
    Status add(const QuestionRecord &record);
    // Gives the last questions their numbers, makes the whole import durable and removes the
    // journal: when this succeeds, every question survives a power cut.
    Status commit();
    // Removes what the import added, its hidden files and its journal. The first error, if
    // any; it goes on with the rest regardless.
    Status takeBack();

    // How many questions have their number in the pool so far.
    int added() const { return int(m_added.size()); }

    // An import that did not end and was taken back: its journal and the questions removed.
    struct Unfinished
    {
        QString journal;
        int removed = 0;
    };
    // Takes back the imports into the pool whose journals nobody touched for StaleAge: each
    // file a journal names is removed only when it holds the bytes recorded for it. Done under
    // the pool's lock, so that two programs never both take back one import.
    static Result<std::vector<Unfinished>> takeBackUnfinished(const QuestionPool &pool);

private:
    struct Pending
    {
        QString hiddenPath;
        qint64 size = 0;
        QByteArray checksum;
    };

    Status numberPending();
    Status renameWithoutReplacing();
    Status fillReservations();

    QuestionPool m_pool;
    std::unique_ptr<ImportJournal> m_journal;
    std::unique_ptr<PoolWriting::FreeNumbers> m_free; // from the listing at the start
    std::vector<Pending> m_pending;
    std::vector<int> m_added;
    int m_written = 0; // the questions written under hidden names so far
    bool m_finished = true;
};

} // namespace QuestionFiles
