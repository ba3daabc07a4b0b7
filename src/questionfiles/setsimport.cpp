// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/setsimport.h"

#include "filesystem.h"
#include "folderlock.h"
#include "importjournal.h"
#include "questionfiles/poolimport.h"
#include "shareclock.h"

#include <QFileInfo>
#include <tuple>

namespace QuestionFiles {

namespace {

// A journal line: "created" or "appended", the size before, the length and checksum of the bytes
// appended, and the set's name, which holds no line end, as the rest of the line.
QByteArray lineOf(const SetsImport::Append &append)
{
    // The name goes last so that it may hold spaces; the four fields before it never do.
    return (append.created ? QByteArrayLiteral("created ") : QByteArrayLiteral("appended "))
        + QByteArray::number(append.sizeBefore) + ' ' + QByteArray::number(append.length) + ' '
        + append.checksum + ' ' + append.name.toUtf8() + '\n';
}

// Parses a line made by lineOf, or gives nothing for a line of another shape or with a size that
// is negative or a length that is not positive.
std::optional<SetsImport::Append> appendOfLine(const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() < 5 || (parts[0] != "created" && parts[0] != "appended"))
        return std::nullopt;
    SetsImport::Append append;
    append.created = parts[0] == "created";
    bool sizeRead = false;
    bool lengthRead = false;
    append.sizeBefore = parts[1].toLongLong(&sizeRead);
    append.length = parts[2].toLongLong(&lengthRead);
    append.checksum = parts[3];
    // The name starts after the four fields and their four spaces: for "appended 120 45 abc My
    // set" that is 8 + 3 + 2 + 3 + 4 = 20, leaving "My set".
    const qsizetype nameStart
        = parts[0].size() + parts[1].size() + parts[2].size() + parts[3].size() + 4;
    append.name = QString::fromUtf8(line.sliced(nameStart));
    if (!sizeRead || !lengthRead || append.sizeBefore < 0 || append.length <= 0)
        return std::nullopt;
    return append;
}

Result<std::vector<SetsImport::Append>> readJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QuestionFileError::cannotRead(path, file.errorString());
    const QList<QByteArray> lines = file.readAll().split('\n');
    std::vector<SetsImport::Append> appends;
    // The part after the last line end is a line that a crash cut short, or nothing.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (std::optional<SetsImport::Append> append = appendOfLine(lines[i]))
            appends.push_back(std::move(*append));
    }
    return appends;
}

// Cuts the append's bytes off its set's end under the set's lock: true when they were there.
Result<bool> takeBackAppend(const QuestionSets &sets, const SetsImport::Append &append)
{
    const QString path = sets.pathOf(append.name);
    // A default LockWait is used here, not the wait set on the QuestionSets.
    FolderLock lock = FolderLock::forSet(sets.folder(), append.name, LockWait {});
    if (const Status locked = lock.lock(path); !locked)
        return locked.error();
    // A set that is gone or has become a link or folder has nothing of the append left to cut.
    if (FileSystem::entryStatus(path).type != FileSystem::EntryStatus::Type::RegularFile)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return QuestionFileError::cannotWrite(path, file.errorString());
    const qint64 size = file.size();
    // The file is closed before it is removed; a true result means the set the append created is
    // gone again.
    const auto removeCreated = [&]() -> Result<bool> {
        file.close();
        if (const int error = FileSystem::tryRemoveFile(path); error != 0)
            return QuestionFileError::cannotWrite(path, FileSystem::systemReason(error));
        std::ignore = FileSystem::syncFolder(sets.folder());
        return true;
    };
    // A set the append made and was stopped in before it wrote its questions: nobody else can
    // have made it, since the append's own making of it succeeded.
    if (append.created && size == 0)
        return removeCreated();
    // The set must still end with exactly the append's bytes: with sizeBefore 100 and length 50, a
    // set now smaller than 150 bytes, or whose last 50 bytes have another checksum, is left alone.
    if (size < append.sizeBefore + append.length || !file.seek(size - append.length))
        return false;
    if (ImportJournal::checksumOf(file.read(append.length)) != append.checksum)
        return false;
    qint64 cutAt = size - append.length;
    // The line end the append put before its questions, when the set's last line lacked one.
    if (cutAt == append.sizeBefore + 2 && file.seek(cutAt - 2) && file.read(2) == "\r\n")
        cutAt = append.sizeBefore;
    if (append.created && cutAt == 0)
        return removeCreated();
    if (!file.resize(cutAt))
        return QuestionFileError::cannotWrite(path, file.errorString());
    if (const Status synced = FileSystem::syncToDisk(file, path); !synced)
        return synced.error();
    return true;
}

} // namespace

SetsImport::SetsImport(QuestionSets sets)
    : m_sets(std::move(sets))
{ }

// An import that was begun but neither committed nor taken back is undone here, its errors
// dropped.
SetsImport::~SetsImport()
{
    if (!m_finished)
        std::ignore = takeBack();
}

Status SetsImport::begin()
{
    // The journal is a hidden file in the sets folder; its entry is synced so that it outlasts a
    // crash before any set is changed.
    if (const Status created
        = FileSystem::createHiddenFile(m_journal, m_sets.folder(), ImportJournal::Prefix);
        !created)
        return created;
    if (const Status synced = FileSystem::syncFolder(m_sets.folder()); !synced) {
        m_journal.remove();
        return synced;
    }
    // From here on, destroying the import takes back its appends.
    m_finished = false;
    return success();
}

Status SetsImport::add(const QString &name, const QList<QuestionRecord> &records)
{
    const Result<QByteArray> recordBytes = QuestionRecord::toBytes(records);
    if (!recordBytes)
        return recordBytes.error();
    const QByteArray &bytes = recordBytes.value();
    Append append;
    // The set's size is taken before the append, so that the journal line tells where the set
    // ended.
    append.created = !m_sets.exists(name);
    append.sizeBefore = append.created ? 0 : QFileInfo(m_sets.pathOf(name)).size();
    append.length = bytes.size();
    append.checksum = ImportJournal::checksumOf(bytes);
    append.name = name;
    // The line is on disk before the set is touched: a crash after the append then always finds it
    // in the journal.
    const QByteArray line = lineOf(append);
    if (m_journal.write(line) != line.size())
        return QuestionFileError::cannotWrite(m_journal.fileName(), m_journal.errorString());
    if (const Status synced = FileSystem::syncToDisk(m_journal, m_journal.fileName()); !synced)
        return synced;
    // A failed append takes back its own bytes.
    if (const Status appended = m_sets.append(name, records); !appended)
        return appended;
    // Only appends that succeeded are recorded for takeBack.
    m_appends.push_back(std::move(append));
    return success();
}

Status SetsImport::commit()
{
    // Removing the journal is the point at which the import holds; if it fails, every append is
    // taken back so that the sets match the journal left behind.
    m_journal.close();
    if (const int error = FileSystem::tryRemoveFile(m_journal.fileName()); error != 0) {
        const QuestionFileError failed
            = QuestionFileError::cannotWrite(m_journal.fileName(), FileSystem::systemReason(error));
        std::ignore = takeBack();
        return failed;
    }
    m_finished = true;
    std::ignore = FileSystem::syncFolder(m_sets.folder());
    return success();
}

Status SetsImport::takeBack()
{
    Status outcome = success();
    // Newest first, so that each append is at its set's end when it is cut, even when several went
    // into one set.
    for (auto append = m_appends.crbegin(); append != m_appends.crend(); ++append) {
        const Result<bool> taken = takeBackAppend(m_sets, *append);
        // The first error is kept and the remaining appends are still tried.
        if (!taken && outcome)
            outcome = taken.error();
    }
    m_appends.clear();
    m_journal.close();
    // The journal is removed only when every append was taken back; otherwise takeBackUnfinished
    // can still find it.
    if (outcome) {
        if (const int error = FileSystem::tryRemoveFile(m_journal.fileName()); error != 0)
            outcome = QuestionFileError::cannotWrite(
                m_journal.fileName(), FileSystem::systemReason(error));
        std::ignore = FileSystem::syncFolder(m_sets.folder());
    }
    m_finished = true;
    return outcome;
}

// Takes back the imports of programs that stopped mid-way, one journal at a time; the value lists
// each journal with the number of appends actually cut.
Result<std::vector<SetsImport::Unfinished>> SetsImport::takeBackUnfinished(const QuestionSets &sets)
{
    const Result<QStringList> journals = ImportJournal::find(sets.folder());
    if (!journals)
        return journals.error();
    std::vector<Unfinished> takenBack;
    for (const QString &journal : journals.value()) {
        // The lock is named by the journal's file name, so two programs never take back the same
        // journal together.
        FolderLock lock
            = FolderLock::forSet(sets.folder(), QFileInfo(journal).fileName(), LockWait {});
        if (const Status locked = lock.lock(journal); !locked)
            return locked.error();
        const Result<qint64> now = ShareClock::now(sets.folder());
        if (!now)
            return now.error();
        // Another program may have taken it back before the lock was ours.
        const FileSystem::EntryStatus status = FileSystem::entryStatus(journal);
        // A journal modified less than PoolImport::StaleAge ago, by the clock of the shared
        // folder, may belong to an import still running.
        if (status.type != FileSystem::EntryStatus::Type::RegularFile
            || now.value() - status.modified < PoolImport::StaleAge.count())
            continue;
        const Result<std::vector<Append>> appends = readJournal(journal);
        if (!appends)
            return appends.error();
        int count = 0;
        for (auto append = appends.value().crbegin(); append != appends.value().crend(); ++append) {
            const Result<bool> taken = takeBackAppend(sets, *append);
            if (!taken)
                return taken.error();
            // Appends whose bytes were no longer at their set's end are not counted.
            count += taken.value() ? 1 : 0;
        }
        if (const int error = FileSystem::tryRemoveFile(journal); error != 0)
            return QuestionFileError::cannotWrite(journal, FileSystem::systemReason(error));
        std::ignore = FileSystem::syncFolder(sets.folder());
        takenBack.push_back({journal, count});
    }
    return takenBack;
}

} // namespace QuestionFiles
