// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "regularfile.h"

#include "filesystem.h"

#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QuestionFiles {

namespace RegularFile {

namespace {

enum class Access { Read, Append };

QIODevice::OpenMode openMode(Access access)
{
    return access == Access::Read
        ? QIODevice::ReadOnly | QIODevice::Unbuffered
        : QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
}

// The error for a file that could not be opened, in the terms of the access asked for.
QuestionFileError openError(Access access, const QString &path, const QString &reason)
{
    return access == Access::Read ? QuestionFileError::cannotRead(path, reason)
                                  : QuestionFileError::cannotWrite(path, reason);
}

#ifdef Q_OS_UNIX
// The descriptor of `path`, opened without following a link or waiting on a pipe; -1 with
// errno set when it cannot be opened.
int openDescriptor(const QByteArray &path, Access access, bool &created)
{
    constexpr int common = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    if (access == Access::Read)
        return ::open(path.constData(), O_RDONLY | common);
    // Tried without creating first, so that the caller knows whether the file is new.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_APPEND | common);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        const int made
            = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | common, 0666);
        if (made >= 0 || errno != EEXIST) {
            created = made >= 0;
            return made;
        }
    }
    return -1;
}

// Opens the file; the value tells whether this call created it.
Result<bool> openRegular(QFile &file, const QString &path, Access access)
{
    bool created = false;
    const int fd = openDescriptor(QFile::encodeName(path), access, created);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT && access == Access::Read)
            return QuestionFileError::fileMissing(path, FileSystem::systemReason(error));
        // ELOOP is what O_NOFOLLOW gives for a link; a folder refuses to be written.
        if (error == ELOOP || isOtherThanRegular(path))
            return openError(access, path, notRegularReason());
        return openError(access, path, FileSystem::systemReason(error));
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return openError(access, path, notRegularReason());
    }
    // Regular files never block; later reads need no special care.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, openMode(access), QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return openError(access, path, file.errorString());
    }
    return created;
}
#else
Result<bool> openRegular(QFile &file, const QString &path, Access access)
{
    if (isOtherThanRegular(path))
        return openError(access, path, notRegularReason());
    const bool existed = QFileInfo::exists(path);
    if (access == Access::Read && !existed)
        return QuestionFileError::fileMissing(path, FileSystem::systemReason(ENOENT));
    file.setFileName(path);
    if (!file.open(openMode(access)))
        return openError(access, path, file.errorString());
    return !existed;
}
#endif

} // namespace

QString notRegularReason()
{
    return QStringLiteral("Not a regular file");
}

Status openForReading(QFile &file, const QString &path)
{
    const Result<bool> opened = openRegular(file, path, Access::Read);
    if (!opened)
        return opened.error();
    return success();
}

Result<bool> openForAppending(QFile &file, const QString &path)
{
    return openRegular(file, path, Access::Append);
}

#ifdef Q_OS_UNIX
bool isOtherThanRegular(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

Result<qint64> currentSize(QFile &file, const QString &path)
{
#ifdef Q_OS_LINUX
    // A FUSE mount (sshfs) otherwise answers from its attribute cache, and reads stop at the
    // size cached there.
    struct statx info;
    if (::statx(file.handle(), "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &info) == 0)
        return qint64(info.stx_size);
    if (errno != ENOSYS && errno != EINVAL)
        return QuestionFileError::cannotRead(path, FileSystem::systemReason(errno));
#endif
    struct stat plain;
    if (::fstat(file.handle(), &plain) == 0)
        return qint64(plain.st_size);
    return QuestionFileError::cannotRead(path, FileSystem::systemReason(errno));
}
#else
bool isOtherThanRegular(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() || (info.exists() && !info.isFile());
}

Result<qint64> currentSize(QFile &file, const QString &)
{
    return file.size();
}
#endif

} // namespace RegularFile

} // namespace QuestionFiles
