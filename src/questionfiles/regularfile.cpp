// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/regularfile.h"

#include "questionfiles/filesystem.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QuestionFiles {

namespace RegularFile {

QString notRegularReason()
{
    return QStringLiteral("Not a regular file");
}

#ifdef Q_OS_UNIX
namespace {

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

} // namespace

Outcome open(QFile &file, const QString &path, Access access, QString &reason)
{
    bool created = false;
    const int fd = openDescriptor(QFile::encodeName(path), access, created);
    if (fd < 0) {
        const int error = errno;
        reason = FileSystem::systemReason(error);
        if (error == ENOENT)
            return Outcome::Missing;
        // ELOOP is what O_NOFOLLOW gives for a link; a folder refuses to be written.
        if (error == ELOOP || isOtherThanRegular(path))
            return Outcome::NotRegular;
        return Outcome::Failed;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Outcome::NotRegular;
    }
    // Regular files never block; later reads need no special care.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const QIODevice::OpenMode mode = access == Access::Read
        ? QIODevice::ReadOnly | QIODevice::Unbuffered
        : QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
    file.setFileName(path);
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return Outcome::Failed;
    }
    return created ? Outcome::Created : Outcome::Opened;
}

bool isOtherThanRegular(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::optional<qint64> currentSize(QFile &file, QString &reason)
{
#ifdef Q_OS_LINUX
    // A FUSE mount (sshfs) otherwise answers from its attribute cache, and reads stop at the
    // size cached there.
    struct statx info;
    if (::statx(file.handle(), "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &info) == 0)
        return qint64(info.stx_size);
    if (errno != ENOSYS && errno != EINVAL) {
        reason = FileSystem::systemReason(errno);
        return std::nullopt;
    }
#endif
    struct stat plain;
    if (::fstat(file.handle(), &plain) == 0)
        return qint64(plain.st_size);
    reason = FileSystem::systemReason(errno);
    return std::nullopt;
}
#else
Outcome open(QFile &file, const QString &path, Access access, QString &reason)
{
    if (isOtherThanRegular(path))
        return Outcome::NotRegular;
    const bool existed = QFileInfo::exists(path);
    if (access == Access::Read && !existed) {
        reason = QStringLiteral("No such file");
        return Outcome::Missing;
    }
    file.setFileName(path);
    const QIODevice::OpenMode mode = access == Access::Read
        ? QIODevice::ReadOnly | QIODevice::Unbuffered
        : QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
    if (!file.open(mode)) {
        reason = file.errorString();
        return Outcome::Failed;
    }
    return existed ? Outcome::Opened : Outcome::Created;
}

bool isOtherThanRegular(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() || (info.exists() && !info.isFile());
}

std::optional<qint64> currentSize(QFile &file, QString &)
{
    return file.size();
}
#endif

} // namespace RegularFile

} // namespace QuestionFiles
