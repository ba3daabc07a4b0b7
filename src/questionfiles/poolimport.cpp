// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/poolimport.h"

#include "filesystem.h"
#include "folderentries.h"
#include "folderlock.h"
#include "importjournal.h"
#include "poolwriting.h"
#include "regularfile.h"
#include "shareclock.h"

#include <QFile>
#include <tuple>

namespace QuestionFiles {

using namespace PoolWriting;

namespace {

// Whether the file holds exactly the bytes the entry recorded: only then it is the import's.
bool holdsRecordedQuestion(const QString &path, const ImportJournal::Entry &entry)
{
    const FileSystem::EntryStatus status = FileSystem::entryStatus(path);
    if (status.type != FileSystem::EntryStatus::Type::RegularFile)
        return false;
    QFile file;
    if (!RegularFile::openForReading(file, path) || file.size() != entry.size)
        return false;
    const QByteArray bytes = file.read(entry.size + 1);
    return bytes.size() == entry.size && ImportJournal::checksumOf(bytes) == entry.checksum;
}

// Takes back one import whose journal is older than the stale age: the questions removed.
Result<int> takeBackJournal(const QuestionPool &pool, const QString &journal)
{
    const Result<std::vector<ImportJournal::Entry>> entries = ImportJournal::read(journal);
    if (!entries)
        return entries.error();
    int removed = 0;
    for (const ImportJournal::Entry &entry : entries.value()) {
        if (!holdsRecordedQuestion(pool.pathOf(entry.number), entry))
            continue;
        if (const Status gone = pool.remove(entry.number); !gone)
            return gone.error();
        ++removed;
    }
    // What the kill left before the renames goes too.
    for (const QString &hidden : ImportJournal::hiddenQuestionsOf(journal)) {
        if (const int error = FileSystem::tryRemoveFile(hidden); error != 0)
            return QuestionFileError::cannotWrite(hidden, FileSystem::systemReason(error));
    }
    // The journal goes only once its questions are gone for good.
    if (removed > 0) {
        if (const Status synced = FileSystem::syncFolder(pool.folder()); !synced)
            return synced.error();
    }
    if (const int error = FileSystem::tryRemoveFile(journal); error != 0)
        return QuestionFileError::cannotWrite(journal, FileSystem::systemReason(error));
    std::ignore = FileSystem::syncFolder(pool.folder());
    return removed;
}

} // namespace

PoolImport::PoolImport(QuestionPool pool)
    : m_pool(std::move(pool))
{ }

PoolImport::~PoolImport()
{
    if (!m_finished)
        std::ignore = takeBack();
}

Status PoolImport::begin(int count)
{
    const QString folder = m_pool.folder();
    QStringList ownHiddenFiles;
    const Result<std::vector<int>> listed = listPool(folder, &ownHiddenFiles);
    if (!listed)
        return listed.error();
    if (std::size_t(count) + listed.value().size() > std::size_t(QuestionPool::MaxQuestions))
        return QuestionFileError::poolFull();
    FolderEntries::removeLeftovers(folder, ownHiddenFiles);
    m_free = std::make_unique<FreeNumbers>(listed.value());
    m_journal = std::make_unique<ImportJournal>();
    if (const Status created = m_journal->create(folder); !created)
        return created;
    m_finished = false;
    return success();
}

Status PoolImport::add(const QuestionRecord &record)
{
    const Result<QByteArray> bytes = record.toBytes();
    if (!bytes)
        return bytes.error();
    QFile file;
    if (const Status written = writeHiddenQuestion(
            file, m_pool.folder(), bytes.value(), m_journal->hiddenQuestionDigits(m_written++));
        !written)
        return QuestionFileError::cannotWrite(
            m_pool.pathOf(m_free->first()), written.error().reason());
    m_pending.push_back(
        {file.fileName(), bytes.value().size(), ImportJournal::checksumOf(bytes.value())});
    if (m_pending.size() < std::size_t(BatchSize))
        return success();
    return numberPending();
}

Status PoolImport::commit()
{
    if (const Status numbered = numberPending(); !numbered)
        return numbered;
    // Every question is there; a folder that cannot be synced loses nothing now, as with one add.
    std::ignore = FileSystem::syncFolder(m_pool.folder());
    // Without its journal the import can no longer be taken back: a journal that stays would
    // have a later run take back questions reported saved.
    if (const Status removed = m_journal->remove(); !removed) {
        std::ignore = takeBack();
        return removed;
    }
    m_finished = true;
    std::ignore = FileSystem::syncFolder(m_pool.folder());
    return success();
}

Status PoolImport::takeBack()
{
    Status outcome = success();
    const auto keepFirstError = [&outcome](const Status &status) {
        if (outcome && !status)
            outcome = status;
    };
    for (const Pending &pending : std::as_const(m_pending)) {
        if (const int error = FileSystem::tryRemoveFile(pending.hiddenPath); error != 0)
            keepFirstError(QuestionFileError::cannotWrite(
                pending.hiddenPath, FileSystem::systemReason(error)));
    }
    m_pending.clear();
    for (const int number : std::as_const(m_added))
        keepFirstError(m_pool.remove(number));
    m_added.clear();
    if (m_journal && m_journal->isOpen()) {
        // The removals go on the disk before the journal that would redo them goes.
        keepFirstError(FileSystem::syncFolder(m_pool.folder()));
        if (outcome)
            keepFirstError(m_journal->remove());
        std::ignore = FileSystem::syncFolder(m_pool.folder());
    }
    m_finished = true;
    return outcome;
}

Status PoolImport::numberPending()
{
    while (!m_pending.empty()) {
        const Status numbered
            = lacksNoReplaceRename(m_pool.folder()) ? fillReservations() : renameWithoutReplacing();
        if (!numbered)
            return numbered;
    }
    return success();
}

// Gives each waiting question the next free number of the listing, with a rename that never
// replaces; a question whose number another program took meanwhile waits for the next round.
Status PoolImport::renameWithoutReplacing()
{
    std::vector<ImportJournal::Entry> entries;
    for (const Pending &pending : std::as_const(m_pending)) {
        const int number = m_free->take();
        if (number > QuestionPool::MaxQuestions)
            return QuestionFileError::poolFull();
        entries.push_back({number, pending.size, pending.checksum});
    }
    if (const Status recorded = m_journal->record(entries); !recorded)
        return recorded;

    std::vector<Pending> waiting;
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        const QString target = m_pool.pathOf(entries[i].number);
        const Result<FileSystem::NoReplaceRename> renamed
            = FileSystem::renameNoReplace(m_pending[i].hiddenPath, target);
        if (!renamed) {
            m_pending.erase(m_pending.begin(), m_pending.begin() + qsizetype(i));
            m_pending.insert(m_pending.end(), waiting.begin(), waiting.end());
            return renamed.error();
        }
        switch (renamed.value()) {
        case FileSystem::NoReplaceRename::Renamed:
            m_added.push_back(entries[i].number);
            break;
        case FileSystem::NoReplaceRename::Unsupported:
            rememberLackOfNoReplaceRename(m_pool.folder());
            [[fallthrough]];
        case FileSystem::NoReplaceRename::TargetExists:
            waiting.push_back(m_pending[i]);
            break;
        }
    }
    m_pending = std::move(waiting);
    return success();
}

// Without a rename that never replaces, each number is reserved by creating its file
// exclusively and then filled by a rename over it, under the pool's lock and with the pool
// listed again under it, as a single add does (QuestionPool::fillReservedNumber says why).
Status PoolImport::fillReservations()
{
    FolderLock lock = FolderLock::forPool(m_pool.folder(), m_pool.lockWait());
    if (const Status locked = lock.lock(m_pool.folder()); !locked)
        return locked;
    const Result<std::vector<int>> listed = listPool(m_pool.folder());
    if (!listed)
        return listed.error();
    FreeNumbers free(listed.value());
    std::vector<ImportJournal::Entry> entries;
    const auto unreserve = [&] {
        for (const ImportJournal::Entry &entry : entries)
            std::ignore = m_pool.remove(entry.number);
    };
    for (const Pending &pending : std::as_const(m_pending)) {
        int number = free.first();
        for (; number <= QuestionPool::MaxQuestions; number = free.next()) {
            const Result<bool> reserved = FileSystem::createEmptyFile(m_pool.pathOf(number));
            if (!reserved) {
                unreserve();
                return reserved.error();
            }
            if (reserved.value())
                break;
        }
        if (number > QuestionPool::MaxQuestions) {
            unreserve();
            return QuestionFileError::poolFull();
        }
        std::ignore = free.take();
        entries.push_back({number, pending.size, pending.checksum});
    }
    if (const Status recorded = m_journal->record(entries); !recorded) {
        unreserve();
        return recorded;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString target = m_pool.pathOf(entries[i].number);
        if (const Status renamed = FileSystem::renameReplacingOpenFile(
                m_pending[i].hiddenPath, target, m_pool.lockWait());
            !renamed) {
            entries.erase(entries.begin(), entries.begin() + qsizetype(i));
            unreserve();
            m_pending.erase(m_pending.begin(), m_pending.begin() + qsizetype(i));
            return renamed;
        }
        m_added.push_back(entries[i].number);
    }
    m_pending.clear();
    return success();
}

Result<std::vector<PoolImport::Unfinished>> PoolImport::takeBackUnfinished(const QuestionPool &pool)
{
    const Result<QStringList> journals = ImportJournal::find(pool.folder());
    if (!journals)
        return journals.error();
    std::vector<Unfinished> takenBack;
    if (journals.value().isEmpty())
        return takenBack;
    FolderLock lock = FolderLock::forPool(pool.folder(), pool.lockWait());
    if (const Status locked = lock.lock(pool.folder()); !locked)
        return locked.error();
    const Result<qint64> now = ShareClock::now(pool.folder());
    if (!now)
        return now.error();
    for (const QString &journal : journals.value()) {
        // Another program may have taken it back before the lock was ours.
        const FileSystem::EntryStatus status = FileSystem::entryStatus(journal);
        if (status.type != FileSystem::EntryStatus::Type::RegularFile
            || now.value() - status.modified < StaleAge.count())
            continue;
        const Result<int> removed = takeBackJournal(pool, journal);
        if (!removed)
            return removed.error();
        takenBack.push_back({journal, removed.value()});
    }
    return takenBack;
}

} // namespace QuestionFiles
