// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poolwriting.h"

#include "filesystem.h"
#include "folderentries.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace QuestionFiles::PoolWriting {

namespace {

// What a pool folder that could not be listed holds: none when it is not there (a pool not
// made yet), otherwise the reason it could not be listed.
Result<std::vector<int>> unlistedPool(const QString &folder, QuestionFileError error)
{
    // Existence is checked only after listing failed. A missing folder counts as an empty pool;
    // otherwise the listing's own error is returned.
    if (!QFileInfo::exists(folder))
        return std::vector<int> {};
    return error;
}

// The mutex guards the set, which is shared by every caller for the life of the process. Folders
// are matched by their exact path string.
QMutex foldersLackingNoReplaceRenameMutex;
QSet<QString> foldersLackingNoReplaceRename;

} // namespace

Result<std::vector<int>> listPool(const QString &folder, QStringList *ownHiddenFiles)
{
    Result<std::vector<int>> found
        = FolderEntries::numberedFiles(folder, QuestionPool::MaxQuestions, ownHiddenFiles);
    if (found)
        return found;
    return unlistedPool(folder, found.error());
}

// Reads numbers from a listing made elsewhere. A name for which numberOfName gives 0 is not a
// question file and is skipped.
Result<std::vector<int>> poolNumbersOf(const QString &folder, const Result<QStringList> &listing)
{
    if (!listing)
        return unlistedPool(folder, listing.error());
    std::vector<int> numbers;
    for (const QString &name : listing.value()) {
        if (const int number = FolderEntries::numberOfName(name, QuestionPool::MaxQuestions))
            numbers.push_back(number);
    }
    return numbers;
}

Status writeHiddenQuestion(
    QFile &file, const QString &folder, const QByteArray &bytes, const QString &digits)
{
    // With no digits, createHiddenFile chooses the name. With digits the name is fixed, and
    // NewOnly makes the open fail rather than overwrite a file of that name.
    if (digits.isEmpty()) {
        if (const Status created
            = FileSystem::createHiddenFile(file, folder, FolderEntries::NewQuestionPrefix);
            !created)
            return created;
    } else {
        file.setFileName(folder + QLatin1Char('/') + FolderEntries::NewQuestionPrefix + digits);
        // Unbuffered, so that a write the system refuses part-way reports why.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return QuestionFileError::cannotWrite(file.fileName(), file.errorString());
    }
    // The system may take the bytes in parts; the write that takes none says why.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const QString reason = file.errorString();
            // Removed on any failure after creation, so no half-written question stays under a
            // hidden name.
            file.remove();
            return QuestionFileError::cannotWrite(file.fileName(), reason);
        }
        written += step;
    }
    if (const Status synced = FileSystem::syncToDisk(file, file.fileName()); !synced) {
        file.remove();
        return synced;
    }
    file.close();
    return success();
}

// For example, starting at 1 with {1, 2, 4} taken, the free number becomes 3. take() then returns
// 3 and moves on to 5.
FreeNumbers::FreeNumbers(const std::vector<int> &taken)
{
    for (const int number : taken)
        m_taken.set(std::size_t(number));
    skipTaken();
}

int FreeNumbers::next()
{
    // Marks the current number taken even when it was never used, so next() also skips a number
    // found occupied.
    m_taken.set(std::size_t(m_number));
    skipTaken();
    return m_number;
}

int FreeNumbers::take()
{
    const int number = m_number;
    // Past MaxQuestions the number no longer moves, and callers treat any value above MaxQuestions
    // as a full pool.
    if (number <= QuestionPool::MaxQuestions)
        next();
    return number;
}

void FreeNumbers::skipTaken()
{
    // The bound is tested first, so a bit is never tested beyond MaxQuestions.
    while (m_number <= QuestionPool::MaxQuestions && m_taken.test(std::size_t(m_number)))
        ++m_number;
}

bool lacksNoReplaceRename(const QString &folder)
{
    const QMutexLocker locker(&foldersLackingNoReplaceRenameMutex);
    return foldersLackingNoReplaceRename.contains(folder);
}

void rememberLackOfNoReplaceRename(const QString &folder)
{
    const QMutexLocker locker(&foldersLackingNoReplaceRenameMutex);
    foldersLackingNoReplaceRename.insert(folder);
}

} // namespace QuestionFiles::PoolWriting
