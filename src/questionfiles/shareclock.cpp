// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shareclock.h"

#include "filesystem.h"
#include "folderentries.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <cerrno>

namespace QuestionFiles {

namespace ShareClock {

namespace {

// A reading of a folder's clock, and this machine's steady clock since.
struct Reading
{
    qint64 time = 0;
    QElapsedTimer since;
};

// Readings are taken again after a minute: two clocks drift, and a server's may be set.
constexpr qint64 ReadingLifetime = 60 * 1000;

// How long the removal of the file written to read the clock is tried again while the file
// system still has it open (a Windows share releases a file a moment after it was closed).
constexpr int RemovalTries = 100;

Result<qint64> readClock(const QString &folder)
{
    QFile file;
    if (const Status created
        = FileSystem::createHiddenFile(file, folder, FolderEntries::ClockPrefix);
        !created)
        return created.error();
    const QString path = file.fileName();
    // Its own time, as the folder's file system stamped it.
    file.close();
    const FileSystem::EntryStatus status = FileSystem::entryStatus(path);
    for (int tries = 1; FileSystem::isBusy(FileSystem::tryRemoveFile(path)) && tries < RemovalTries;
         ++tries)
        QThread::msleep(20);
    if (status.type != FileSystem::EntryStatus::Type::RegularFile)
        return QuestionFileError::cannotWrite(
            path, FileSystem::systemReason(status.error != 0 ? status.error : ENOENT));
    return status.modified;
}

} // namespace

Result<qint64> now(const QString &folder)
{
    static QMutex mutex;
    static QHash<QString, Reading> readings;
    {
        const QMutexLocker locker(&mutex);
        const auto found = readings.constFind(folder);
        if (found != readings.cend() && found->since.elapsed() < ReadingLifetime)
            return found->time + found->since.elapsed();
    }
    QElapsedTimer since;
    since.start();
    const Result<qint64> read = readClock(folder);
    if (!read)
        return read;
    const QMutexLocker locker(&mutex);
    readings.insert(folder, Reading {read.value(), since});
    return read.value() + since.elapsed();
}

} // namespace ShareClock

} // namespace QuestionFiles
