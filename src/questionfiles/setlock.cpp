// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setlock.h"

#include "filesystem.h"
#include "folderentries.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace QuestionFiles {

namespace {

// QLockFile does not say why it could not make the lock file; making one by hand does.
QString whyNoLockFile(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray bytes = QFile::encodeName(path);
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd < 0)
        return FileSystem::systemReason(errno);
    ::close(fd);
    ::unlink(bytes.constData());
#endif
    return QStringLiteral("The lock file %1 could not be made").arg(path);
}

} // namespace

SetLock::SetLock(const QString &setsFolder, const QString &name, std::chrono::milliseconds wait)
    : m_path(setsFolder + QLatin1Char('/') + lockFileName(name))
    , m_wait(wait)
    , m_file(m_path)
{
    m_file.setStaleLockTime(StaleAge);
}

QString SetLock::lockFileName(const QString &name)
{
    // The hash, not the name: a set's name may already be as long as the system allows.
    const QByteArray hash
        = QCryptographicHash::hash(QFile::encodeName(name), QCryptographicHash::Sha1);
    return FolderEntries::LockPrefix
        + QString::fromLatin1(hash.toHex().left(FolderEntries::HiddenNameDigits));
}

Status SetLock::lock(const QString &setPath)
{
    const QDeadlineTimer deadline(m_wait);
    for (int pause = 2;; pause = std::min(pause * 2, 100)) {
        if (m_file.tryLock(0))
            return success();
        // A network folder may refuse to create a file that exists with another reason than
        // "exists" (sshfs says "Operation not permitted"): the lock is held if its file is there,
        // and QLockFile, which then cannot tell, leaves a stale one to us.
        if (m_file.error() != QLockFile::LockFailedError) {
            const QFileInfo info(m_path);
            if (!info.exists())
                return QuestionFileError::cannotWrite(setPath, whyNoLockFile(m_path));
            if (info.lastModified().msecsTo(QDateTime::currentDateTime()) > StaleAge.count())
                m_file.removeStaleLockFile();
        }
        if (deadline.hasExpired())
            return QuestionFileError::cannotWrite(
                setPath, QStringLiteral("the set is in use by another program."));
        QThread::msleep(ulong(pause));
    }
}

} // namespace QuestionFiles
