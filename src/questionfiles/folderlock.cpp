// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folderlock.h"

#include "filesystem.h"
#include "folderentries.h"
#include "lockowner.h"
#include "shareclock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <algorithm>
#include <cerrno>
#include <tuple>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace QuestionFiles {

namespace {

using FileSystem::EntryStatus;

// The pool's lock is one per folder: its digits need tell it from nothing else.
const QString PoolLockDigits = QStringLiteral("0000000000000000");

// What a lock file may hold: QLockFile's five short lines, with room to spare.
constexpr qint64 LockFileReadLimit = 4096;

// How long a guard that was looked at and found held is taken as held while making it says it
// exists, before it is looked at again: it may have turned stale meanwhile.
constexpr qint64 GuardLookInterval = 1000;

// How often a lock file is made again at once after a stale one was removed, before another
// program is given its turn.
constexpr int LockFileTries = 3;

// How long a program that let a lock go on a Windows share mounted with smbnetfs waits before it
// takes the lock again: longer than a waiting program's longest pause, so that the waiting one
// finds it free and has its turn (without this, a program appending again and again kept the
// lock from another for more than the whole wait).
constexpr qint64 TurnOnSmbnetfs = 60;

// When this process last let each lock go, by the lock's guard or file.
class Releases
{
public:
    static void note(const QString &lock)
    {
        const QMutexLocker locker(&mutex());
        times()[lock].start();
    }

    // Milliseconds since this process last let the lock go; -1 when it never held it.
    static qint64 since(const QString &lock)
    {
        const QMutexLocker locker(&mutex());
        const auto found = times().constFind(lock);
        return found == times().cend() ? -1 : found->elapsed();
    }

private:
    static QMutex &mutex()
    {
        static QMutex shared;
        return shared;
    }
    static QHash<QString, QElapsedTimer> &times()
    {
        static QHash<QString, QElapsedTimer> shared;
        return shared;
    }
};

// Errors a network folder gives for a moment, or for a file that another program made or
// removed at the same moment (sshfs: "Operation not permitted" for an exclusive create that
// found the file; a Windows share: "Input/output error" for one that lost the race): whether
// the entry is there afterwards tells what happened.
bool isPassing(int error)
{
    return error == EPERM || error == EIO || error == EEXIST || error == EBUSY;
}

#ifdef Q_OS_UNIX
int openFile(const QString &path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0666);
}

void closeFile(int fd)
{
    ::close(fd);
}

qint64 writeFile(int fd, const char *data, qint64 size)
{
    return ::write(fd, data, size_t(size));
}

qint64 readFile(int fd, char *data, qint64 size)
{
    return ::read(fd, data, size_t(size));
}

bool isRegularFile(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Keeps a program of version 1.0.0 on this machine from removing the lock while it is held, as
// QLockFile keeps out another QLockFile; where the file system has no such locks, nothing is lost.
void holdOnThisMachine(int fd)
{
    std::ignore = ::flock(fd, LOCK_EX | LOCK_NB);
}

constexpr int ReadFlags = O_RDONLY | O_NONBLOCK;
constexpr int CreateFlags = O_RDWR | O_CREAT | O_EXCL;
#else
int openFile(const QString &path, int flags)
{
    return ::_wopen(FileSystem::windowsPath(path).c_str(), flags | _O_BINARY | _O_NOINHERIT,
        _S_IREAD | _S_IWRITE);
}

void closeFile(int fd)
{
    ::_close(fd);
}

qint64 writeFile(int fd, const char *data, qint64 size)
{
    return ::_write(fd, data, unsigned(size));
}

qint64 readFile(int fd, char *data, qint64 size)
{
    return ::_read(fd, data, unsigned(size));
}

bool isRegularFile(int)
{
    // Opened without following a link (entryStatus looked first); Windows has no pipes here.
    return true;
}

void holdOnThisMachine(int) { }

constexpr int ReadFlags = _O_RDONLY;
constexpr int CreateFlags = _O_RDWR | _O_CREAT | _O_EXCL;
#endif

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QuestionFileError notALockFile(const QString &subject, const QString &path)
{
    return QuestionFileError::cannotWrite(
        subject, QStringLiteral("%1 is not a lock file.").arg(native(path)));
}

QuestionFileError staleCannotBeRemoved(const QString &subject, const QString &path, int error)
{
    return QuestionFileError::cannotWrite(subject,
        QStringLiteral("the lock %1 is stale and cannot be removed: %2")
            .arg(native(path), FileSystem::systemReason(error)));
}

} // namespace

FolderLock::FolderLock(
    const QString &folder, const QString &digits, bool withLockFile, QString inUse, LockWait wait)
    : m_folder(folder)
    , m_guard(withLockFile && FileSystem::isOnSshfs(folder)
              ? QString()
              : folder + QLatin1Char('/') + FolderEntries::GuardPrefix + digits)
    , m_breaker(folder + QLatin1Char('/') + FolderEntries::BreakPrefix + digits)
    , m_lockFile(
          withLockFile ? folder + QLatin1Char('/') + FolderEntries::LockPrefix + digits : QString())
    , m_inUse(std::move(inUse))
    , m_wait(std::move(wait))
    , m_takesTurns(FileSystem::isOnSmbnetfs(folder))
{ }

FolderLock FolderLock::forSet(const QString &setsFolder, const QString &name, LockWait wait)
{
    // The hash, not the name: a set's name may already be as long as the system allows. Hashed
    // as UTF-8 on every system (Windows would encode it in its ANSI code page, where letters
    // outside it become "?"), so that machines of both kinds sharing a class folder take the
    // same lock for the same set.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return FolderLock(setsFolder,
        QString::fromLatin1(hash.toHex().left(FolderEntries::HiddenNameDigits)), true,
        QStringLiteral("the set is in use by another program."), std::move(wait));
}

FolderLock FolderLock::forPool(const QString &poolFolder, LockWait wait)
{
    return FolderLock(poolFolder, PoolLockDigits, false,
        QStringLiteral("the pool is in use by another program."), std::move(wait));
}

FolderLock::~FolderLock()
{
    unlock();
}

Status FolderLock::lock(const QString &subject)
{
    const QDeadlineTimer deadline(m_wait.limit);
    if (m_takesTurns) {
        if (const qint64 since = Releases::since(name()); since >= 0 && since < TurnOnSmbnetfs)
            m_wait.wait(std::chrono::milliseconds(TurnOnSmbnetfs - since));
    }
    for (int pause = 2;; pause = std::min(pause * 2, 50)) {
        const Result<Attempt> attempt = tryOnce(subject);
        if (!attempt)
            return attempt.error();
        if (attempt.value() == Attempt::Taken)
            return success();
        if (deadline.hasExpired()) {
            // A system that failed again and again with nothing there has said why.
            if (m_passingError != 0)
                return QuestionFileError::cannotWrite(
                    subject, FileSystem::systemReason(m_passingError));
            return QuestionFileError::cannotWrite(subject, m_inUse);
        }
        m_wait.wait(std::chrono::milliseconds(
            std::min<qint64>(pause, std::max<qint64>(deadline.remainingTime(), 1))));
    }
}

Result<FolderLock::Attempt> FolderLock::tryOnce(const QString &subject)
{
    m_passingError = 0;
    if (m_guard.isEmpty())
        return makeLockFile(subject);
    const int made = FileSystem::tryMakeFolder(m_guard);
    if (made != 0) {
        // A guard found a moment ago is held still: looking at it again while its holder
        // removes it makes a Windows share mounted with smbnetfs fail for a moment.
        if (made == EEXIST && m_guardSeen.isValid() && m_guardSeen.elapsed() < GuardLookInterval)
            return Attempt::Held;
        m_guardSeen.start();
        const EntryStatus guard = FileSystem::entryStatus(m_guard);
        if (guard.type == EntryStatus::Type::Folder)
            return guardHeld(subject, guard.modified);
        if (guard.type != EntryStatus::Type::Missing)
            return notALockFile(subject, m_guard);
        if (!isPassing(made))
            return cannotTake(subject, made);
        // A guard let go between the two calls is no failure.
        m_passingError = made == EEXIST ? 0 : made;
        return Attempt::Again;
    }
    m_guardTaken = true;
    if (m_lockFile.isEmpty())
        return Attempt::Taken;
    return makeLockFile(subject);
}

Result<FolderLock::Attempt> FolderLock::guardHeld(const QString &subject, qint64 modified)
{
    if (!isOlderThanStaleAge(modified))
        return Attempt::Held;
    return breakStaleGuard(subject);
}

Result<FolderLock::Attempt> FolderLock::breakStaleGuard(const QString &subject)
{
    const int made = FileSystem::tryMakeFolder(m_breaker);
    if (made != 0) {
        const EntryStatus breaker = FileSystem::entryStatus(m_breaker);
        if (breaker.type == EntryStatus::Type::Folder) {
            // Another program is removing the stale guard, or a crash left its breaker: that
            // one goes when it is stale itself.
            if (isOlderThanStaleAge(breaker.modified))
                std::ignore = removePatiently(m_breaker, FileSystem::tryRemoveFolder);
            return Attempt::Held;
        }
        if (breaker.type != EntryStatus::Type::Missing)
            return notALockFile(subject, m_breaker);
        if (!isPassing(made))
            return staleCannotBeRemoved(subject, m_guard, made);
        return Attempt::Again;
    }
    // Only this program removes stale guards now. The guard it found stale is still the same
    // one unless its holder let it go meanwhile; so it is looked at again.
    int removed = 0;
    const EntryStatus guard = FileSystem::entryStatus(m_guard);
    if (guard.type == EntryStatus::Type::Folder && isOlderThanStaleAge(guard.modified))
        removed = removePatiently(m_guard, FileSystem::tryRemoveFolder);
    std::ignore = removePatiently(m_breaker, FileSystem::tryRemoveFolder);
    if (removed != 0 && removed != ENOENT)
        return staleCannotBeRemoved(subject, m_guard, removed);
    return Attempt::Again;
}

Result<FolderLock::Attempt> FolderLock::makeLockFile(const QString &subject)
{
    int error = 0;
    for (int tries = 0; tries < LockFileTries; ++tries) {
        const int fd = openFile(m_lockFile, CreateFlags);
        if (fd >= 0) {
            const QByteArray lines = LockOwner::thisProcess();
            if (writeFile(fd, lines.constData(), lines.size()) != lines.size()) {
                const int writeError = errno;
                closeFile(fd);
                std::ignore = removePatiently(m_lockFile, FileSystem::tryRemoveFile);
                releaseGuard();
                return QuestionFileError::cannotWrite(
                    subject, FileSystem::systemReason(writeError));
            }
            holdOnThisMachine(fd);
            m_lockDescriptor = fd;
            return Attempt::Taken;
        }
        error = errno;
        const EntryStatus lock = FileSystem::entryStatus(m_lockFile);
        if (lock.type == EntryStatus::Type::Missing) {
            if (isPassing(error))
                continue;
            releaseGuard();
            return cannotTake(subject, error);
        }
        if (lock.type != EntryStatus::Type::RegularFile) {
            releaseGuard();
            return notALockFile(subject, m_lockFile);
        }
        // A program of version 1.0.0 holds it, or a crash left it.
        const Result<bool> stale = lockFileIsStale(subject, lock.modified);
        if (!stale || !stale.value()) {
            releaseGuard();
            if (!stale)
                return stale.error();
            return Attempt::Held;
        }
        if (const int removed = removePatiently(m_lockFile, FileSystem::tryRemoveFile);
            removed != 0 && removed != ENOENT) {
            releaseGuard();
            return staleCannotBeRemoved(subject, m_lockFile, removed);
        }
    }
    releaseGuard();
    m_passingError = isPassing(error) && error != EEXIST ? error : 0;
    return Attempt::Again;
}

Result<bool> FolderLock::lockFileIsStale(const QString &subject, qint64 modified) const
{
    const Result<QByteArray> lines = readLockFile(subject);
    if (!lines)
        return lines.error();
    return LockOwner::isGoneFromThisMachine(lines.value()) || isOlderThanStaleAge(modified);
}

Result<QByteArray> FolderLock::readLockFile(const QString &subject) const
{
    // Opened without waiting, so that a pipe put there in the meantime cannot hold it up. A
    // file that cannot be read names no owner: its age alone tells.
    const int fd = openFile(m_lockFile, ReadFlags);
    if (fd < 0)
        return QByteArray();
    if (!isRegularFile(fd)) {
        closeFile(fd);
        return notALockFile(subject, m_lockFile);
    }
    QByteArray lines(LockFileReadLimit, Qt::Uninitialized);
    const qint64 got = readFile(fd, lines.data(), lines.size());
    closeFile(fd);
    lines.truncate(std::max<qint64>(got, 0));
    return lines;
}

bool FolderLock::isOlderThanStaleAge(qint64 modified) const
{
    // A folder whose clock cannot be read now (a share failing for a moment) holds no lock
    // that could be removed now either.
    const Result<qint64> now = ShareClock::now(m_folder);
    return now && now.value() - modified > StaleAge.count();
}

// A folder that cannot be written to still says why no lock can be taken in it; a stale lock
// that stands there cannot be removed, and says so. Its age is then judged by this machine's
// clock, since no file can be written there to read the folder's own.
QuestionFileError FolderLock::cannotTake(const QString &subject, int error) const
{
    if (!m_lockFile.isEmpty()) {
        const EntryStatus lock = FileSystem::entryStatus(m_lockFile);
        if (lock.type == EntryStatus::Type::RegularFile) {
            const Result<QByteArray> lines = readLockFile(subject);
            if (!lines)
                return lines.error();
            if (LockOwner::isGoneFromThisMachine(lines.value())
                || QDateTime::currentMSecsSinceEpoch() - lock.modified > StaleAge.count())
                return staleCannotBeRemoved(subject, m_lockFile, error);
        }
    }
    return QuestionFileError::cannotWrite(subject, FileSystem::systemReason(error));
}

int FolderLock::removePatiently(const QString &path, int (*remove)(const QString &)) const
{
    const int error = FileSystem::retryWhileBusy(m_wait, [&] { return remove(path); });
    return error == ENOENT ? 0 : error;
}

void FolderLock::releaseGuard()
{
    if (!m_guardTaken)
        return;
    m_guardTaken = false;
    std::ignore = removePatiently(m_guard, FileSystem::tryRemoveFolder);
}

void FolderLock::unlock()
{
    const bool taken = m_lockDescriptor >= 0 || m_guardTaken;
    if (m_lockDescriptor >= 0) {
        closeFile(m_lockDescriptor);
        m_lockDescriptor = -1;
        std::ignore = removePatiently(m_lockFile, FileSystem::tryRemoveFile);
    }
    releaseGuard();
    if (taken && m_takesTurns)
        Releases::note(name());
}

} // namespace QuestionFiles
