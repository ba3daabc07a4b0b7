// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/questionpool.h"

#include "filesystem.h"
#include "folderentries.h"
#include "folderlock.h"
#include "poolwriting.h"
#include "questionfiles/fieldreader.h"
#include "regularfile.h"

#include <QFile>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace QuestionFiles {

using namespace PoolWriting;

namespace {

// Reads a pool file: a regular file, not a link. `empty`, when given, tells whether it held no
// byte at all.
Result<QuestionRecord> readPoolFile(const QString &path, bool *empty = nullptr)
{
    QFile file;
    if (const Status opened = RegularFile::openForReading(file, path); !opened)
        return opened.error();
    FieldReader reader(file, path);
    if (empty)
        *empty = reader.atEnd();
    QuestionRecord record;
    for (QString &field : record.fields)
        field = reader.readField();
    if (const Status status = reader.status(); !status)
        return status.error();
    return record;
}

} // namespace

double QuestionPool::clockSeededRandom()
{
    // splitmix64 of the milliseconds since midnight: draws a moment apart land far apart,
    // where a plain linear generator would give nearly the same number for nearby seeds.
    std::uint64_t x = std::uint64_t(QTime::currentTime().msecsSinceStartOfDay());
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    x ^= x >> 31;
    return double(x >> 11) * 0x1.0p-53;
}

QuestionPool::QuestionPool(QString folder)
    : m_folder(std::move(folder))
{ }

QString QuestionPool::pathOf(int number) const
{
    return m_folder + QLatin1Char('/') + QString::number(number);
}

Result<std::vector<int>> QuestionPool::numbers() const
{
    Result<std::vector<int>> listed = listPool(m_folder);
    if (!listed)
        return listed;
    std::vector<int> sorted = std::move(listed).value();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

Result<int> QuestionPool::size() const
{
    const Result<std::vector<int>> listed = listPool(m_folder);
    if (!listed)
        return listed.error();
    return int(listed.value().size());
}

Result<QuestionRecord> QuestionPool::read(int number) const
{
    return readPoolFile(pathOf(number));
}

Status QuestionPool::checkRoom(int count) const
{
    const Result<int> questions = size();
    if (!questions)
        return questions.error();
    if (questions.value() + qint64(count) > MaxQuestions)
        return QuestionFileError::poolFull();
    return success();
}

Result<int> QuestionPool::add(const QuestionRecord &record) const
{
    const Result<QByteArray> bytes = record.toBytes();
    if (!bytes)
        return bytes.error();

    QStringList ownHiddenFiles;
    const Result<std::vector<int>> listed = listPool(m_folder, &ownHiddenFiles);
    if (!listed)
        return listed.error();
    FolderEntries::removeLeftovers(m_folder, ownHiddenFiles);
    FreeNumbers free(listed.value());
    if (free.first() > MaxQuestions)
        return QuestionFileError::poolFull();

    // The error of the hidden file is told as the error of the question it was to become.
    QFile file;
    if (const Status written = writeHiddenQuestion(file, m_folder, bytes.value()); !written)
        return QuestionFileError::cannotWrite(pathOf(free.first()), written.error().reason());
    const auto discard = [&file](const QuestionFileError &error) {
        file.remove();
        return error;
    };

    if (!lacksNoReplaceRename(m_folder)) {
        for (int number = free.first(); number <= MaxQuestions; number = free.next()) {
            const Result<FileSystem::NoReplaceRename> renamed
                = FileSystem::renameNoReplace(file.fileName(), pathOf(number));
            if (!renamed)
                return discard(renamed.error());
            if (renamed.value() == FileSystem::NoReplaceRename::Renamed) {
                // The question is there; a folder that cannot be synced loses nothing now.
                std::ignore = FileSystem::syncFolder(m_folder);
                return number;
            }
            if (renamed.value() == FileSystem::NoReplaceRename::Unsupported) {
                rememberLackOfNoReplaceRename(m_folder);
                return fillReservedNumber(file);
            }
            // Another program took the number meanwhile: the next free one.
        }
        return discard(QuestionFileError::poolFull());
    }
    return fillReservedNumber(file);
}

// Without a rename that never replaces, a number is reserved by creating its file exclusively
// and is then filled by renaming the whole question over it, so that a reader sees the number
// missing for a moment or empty (both passed over by a draw) but never half a question. The
// programs of this version do it under the pool's lock, since on a share mounted with smbnetfs
// an exclusive create is not exclusive; and the rename stays under the lock, since a share
// replaces a file by removing it first, and the number must not look free meanwhile.
//
// A reservation that a crash left stays an empty pool file: it is never replaced (nothing tells
// it from one still being filled), draws pass it over, and the next add takes another number.
Result<int> QuestionPool::fillReservedNumber(QFile &hidden) const
{
    const auto discard = [&hidden](const QuestionFileError &error) {
        hidden.remove();
        return error;
    };
    FolderLock lock = FolderLock::forPool(m_folder, m_lockWait);
    if (const Status locked = lock.lock(m_folder); !locked)
        return discard(locked.error());
    const Result<std::vector<int>> listed = listPool(m_folder);
    if (!listed)
        return discard(listed.error());
    FreeNumbers free(listed.value());
    for (int number = free.first(); number <= MaxQuestions; number = free.next()) {
        const Result<bool> reserved = FileSystem::createEmptyFile(pathOf(number));
        if (!reserved)
            return discard(reserved.error());
        if (!reserved.value())
            continue;
        if (const Status renamed
            = FileSystem::renameReplacingOpenFile(hidden.fileName(), pathOf(number), m_lockWait);
            !renamed) {
            std::ignore = FileSystem::retryWhileBusy(
                m_lockWait, [&] { return FileSystem::tryRemoveFile(pathOf(number)); });
            return discard(renamed.error());
        }
        std::ignore = FileSystem::syncFolder(m_folder);
        return number;
    }
    return discard(QuestionFileError::poolFull());
}

Status QuestionPool::remove(int number) const
{
    // A reader on a Windows share may have the file open for a moment.
    const int error = FileSystem::retryWhileBusy(
        m_lockWait, [&] { return FileSystem::tryRemoveFile(pathOf(number)); });
    if (error != 0)
        return QuestionFileError::cannotWrite(pathOf(number), FileSystem::systemReason(error));
    return success();
}

Result<QuestionPool::DrawnQuestion> QuestionPool::draw(const RandomSource &random) const
{
    return drawAmong(listPool(m_folder), random);
}

Result<QuestionPool::DrawnQuestion> QuestionPool::draw(
    const Result<QStringList> &listing, const RandomSource &random) const
{
    return drawAmong(poolNumbersOf(m_folder, listing), random);
}

Result<QuestionPool::DrawnQuestion> QuestionPool::drawAmong(
    Result<std::vector<int>> numbers, const RandomSource &random) const
{
    if (!numbers)
        return numbers.error();
    std::vector<int> candidates = std::move(numbers).value();
    while (!candidates.empty()) {
        const auto n = int(candidates.size());
        const float r = float(random());
        // Kept in 1..n also for r rounded up to 1 in single precision or a source outside [0, 1).
        const int k = std::clamp(int(std::floor(float(n) * r)) + 1, 1, n);
        // The k-th pool file in numeric order.
        const auto kth = candidates.begin() + (k - 1);
        std::nth_element(candidates.begin(), kth, candidates.end());
        // An empty file is a number being reserved by another program, or no question at all.
        bool empty = false;
        if (Result<QuestionRecord> record = readPoolFile(pathOf(*kth), &empty); record && !empty)
            return DrawnQuestion {*kth, std::move(record).value()};
        candidates.erase(kth);
    }
    return QuestionFileError::poolEmpty();
}

} // namespace QuestionFiles
