// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/lockwait.h"
#include "questionfiles/result.h"

#include <QElapsedTimer>
#include <QString>
#include <chrono>

namespace QuestionFiles {

// A lock that two programs share through a folder, on a local disk, an sshfs folder and a
// Windows share alike. Each change of a set is made under its set's lock, and each pool add on a
// share that cannot rename without replacing under the pool's lock.
//
// QLockFile cannot do this on a Windows share: a share mounted with smbnetfs passes an
// exclusive create to the server as a plain create, so two programs each make "the" lock file
// and both hold it; a file still open (FUSE closes it a moment after close() returns) cannot be
// deleted, so unlocking fails and the lock stays; and QLockFile judges a lock's age by this
// machine's clock. Here the lock is first a guard folder, since making a folder is exclusive at
// the server on every file system; then, for a set, the lock file 1.0.0 made with QLockFile, under
// its name, created exclusively, with the lines QLockFile writes, so that 1.0.0 and this version
// keep out of each other wherever an exclusive create works. On sshfs, where the exclusive create
// reaches the server but a folder another machine removed stays there for a while, the lock
// file alone is the lock.
//
// A lock is stale when it is older than StaleAge, its age judged by the folder's own clock
// (ShareClock), or when its file names a process of this machine that has ended; a stale lock is
// removed. A stale guard is removed under a guard of its own, so that two programs never both
// remove one and take it anew. Nothing but a regular file is ever opened as a lock file.
class FolderLock
{
public:
    static constexpr std::chrono::milliseconds StaleAge {60 * 1000};

    // The lock of the named set in the sets folder.
    static FolderLock forSet(const QString &setsFolder, const QString &name, LockWait wait);
    // The lock of the pool folder.
    static FolderLock forPool(const QString &poolFolder, LockWait wait);

    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    // Lets the lock go, if it was taken.
    ~FolderLock();

    // Takes the lock, waiting as long as the wait says for another program to let it go. Every
    // error names `subject`, the file to be changed under the lock.
    Status lock(const QString &subject);

    // Lets the lock go: nothing of it is left in the folder.
    void unlock();

private:
    enum class Attempt {
        Taken,
        Held, // another program holds it
        Again, // it may be free at once: a stale one was removed, or the system failed for a moment
    };

    FolderLock(const QString &folder, const QString &digits, bool withLockFile, QString inUse,
        LockWait wait);

    Result<Attempt> tryOnce(const QString &subject);
    Result<Attempt> guardHeld(const QString &subject, qint64 modified);
    Result<Attempt> breakStaleGuard(const QString &subject);
    Result<Attempt> makeLockFile(const QString &subject);
    Result<bool> lockFileIsStale(const QString &subject, qint64 modified) const;
    // What the lock file says of its owner; nothing when it cannot be read.
    Result<QByteArray> readLockFile(const QString &subject) const;
    bool isOlderThanStaleAge(qint64 modified) const;
    QuestionFileError cannotTake(const QString &subject, int error) const;
    // Removes a file or folder, trying again for a while as long as the system still has it
    // open; the errno value of the last try, 0 when it is gone.
    int removePatiently(const QString &path, int (*remove)(const QString &)) const;
    void releaseGuard();
    // The path that names the lock: its guard, or its lock file where it has no guard.
    const QString &name() const { return m_guard.isEmpty() ? m_lockFile : m_guard; }

    QString m_folder;
    QString m_guard; // empty for a lock without one
    QString m_breaker;
    QString m_lockFile; // empty for a lock without one
    QString m_inUse;
    LockWait m_wait;
    bool m_takesTurns = false; // whether it lets a waiting program go first after letting go
    bool m_guardTaken = false;
    int m_lockDescriptor = -1;
    int m_passingError = 0; // the error of the last try, when the system failed for a moment
    QElapsedTimer m_guardSeen; // since the guard was last looked at
};

} // namespace QuestionFiles
