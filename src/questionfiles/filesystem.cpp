// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <tuple>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif
#ifdef Q_OS_WIN
#include <direct.h>
#include <io.h>
#include <windows.h>
#endif

namespace QuestionFiles {

namespace FileSystem {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_WIN
std::wstring windowsPath(const QString &path)
{
    // Less than MAX_PATH for a file, and room for an 8.3 name for a folder.
    constexpr qsizetype Limit = MAX_PATH - 12;
    QString native = QDir::toNativeSeparators(path);
    if (native.size() >= Limit && !native.startsWith(QLatin1String("\\\\?\\"))) {
        native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
        native = native.startsWith(QLatin1String("\\\\"))
            ? QStringLiteral("\\\\?\\UNC\\") + native.mid(2)
            : QStringLiteral("\\\\?\\") + native;
    }
    return native.toStdWString();
}
#endif

#ifdef Q_OS_UNIX
Status checkReadableFolder(const QString &path)
{
    // Opening it asks the system itself: missing, not a folder, or a folder on the way denied.
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return QuestionFileError::cannotRead(path, systemReason(errno));
    ::closedir(dir);
    return success();
}
#else
Status checkReadableFolder(const QString &path)
{
    // The reasons opendir() gives elsewhere, in the C library's words (Qt's qt_error_string()
    // would read these numbers as Windows error codes).
    const QFileInfo info(path);
    if (info.isDir()) {
        if (info.isReadable())
            return success();
        return QuestionFileError::cannotRead(path, systemReason(EACCES));
    }
    // Windows says "not found" for a path through a file, where the file is what is wrong.
    for (QFileInfo on = info; !on.isRoot() && on.path() != on.filePath();
         on = QFileInfo(on.path())) {
        if (on.exists() && !on.isDir())
            return QuestionFileError::cannotRead(path, systemReason(ENOTDIR));
    }
    // Asked of the system: missing, or a folder on the way denied.
    const int error = ::_waccess(windowsPath(path).c_str(), 0) == 0 ? ENOTDIR : errno;
    return QuestionFileError::cannotRead(path, systemReason(error));
}
#endif

Status makeFolder(const QString &path)
{
    const int error = tryMakeFolder(path);
    if (error == 0)
        return success();
    return QuestionFileError::cannotCreateFolder(path, systemReason(error));
}

Status createHiddenFile(QFile &file, const QString &folder, QLatin1String prefix)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Concatenated rather than formatted: a folder name may itself hold "%1" or "%2".
        file.setFileName(folder + QLatin1Char('/') + prefix
            + QStringLiteral("%1").arg(
                QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
        // Unbuffered, so that a write the system refuses part-way reports why.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return success();
        if (!file.exists())
            break;
    }
    return QuestionFileError::cannotWrite(file.fileName(), file.errorString());
}

Result<bool> createEmptyFile(const QString &path)
{
    QFile file(path);
    // A network folder may give another reason than "exists" for a file that another machine
    // made at the same moment, or fail for a moment: the file itself tells.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (entryStatus(path).type != EntryStatus::Type::Missing)
            return false;
    }
    return QuestionFileError::cannotWrite(path, file.errorString());
}

Status syncToDisk(QFileDevice &file, const QString &path)
{
    if (!file.flush())
        return QuestionFileError::cannotWrite(path, file.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return QuestionFileError::cannotWrite(path, systemReason(errno));
#elif defined(Q_OS_WIN)
    if (::_commit(file.handle()) != 0)
        return QuestionFileError::cannotWrite(path, systemReason(errno));
#endif
    return success();
}

#ifdef Q_OS_UNIX
Status syncFolder(const QString &folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QuestionFileError::cannotWrite(folder, systemReason(errno));
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced)
        return QuestionFileError::cannotWrite(folder, systemReason(error));
    return success();
}
#else
Status syncFolder(const QString &)
{
    // Windows writes a folder's entries through on its own.
    return success();
}
#endif

namespace {

// The type of file system a FUSE mount names (such as "fuse.sshfs"), or empty for another mount.
// Asked once a folder for each process: the mount table is long to read.
QByteArray userSpaceFileSystem(const QString &folder)
{
#ifdef Q_OS_LINUX
    static QMutex mutex;
    static QHash<QString, QByteArray> answers;
    const QMutexLocker locker(&mutex);
    if (const auto known = answers.constFind(folder); known != answers.cend())
        return *known;
    constexpr decltype(statfs::f_type) FuseMagic = 0x65735546;
    struct statfs info;
    const QByteArray type
        = ::statfs(QFile::encodeName(folder).constData(), &info) == 0 && info.f_type == FuseMagic
        ? QStorageInfo(folder).fileSystemType()
        : QByteArray();
    answers.insert(folder, type);
    return type;
#else
    Q_UNUSED(folder);
    return {};
#endif
}

} // namespace

bool isOnSshfs(const QString &folder)
{
    return userSpaceFileSystem(folder) == QByteArrayLiteral("fuse.sshfs");
}

bool isOnSmbnetfs(const QString &folder)
{
    return userSpaceFileSystem(folder) == QByteArrayLiteral("fuse.smbnetfs");
}

#ifdef Q_OS_UNIX
EntryStatus entryStatus(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    EntryStatus status;
    mode_t mode = 0;
#ifdef Q_OS_LINUX
    // A FUSE mount otherwise answers from its attribute cache, with the times of an entry of the
    // same name that another machine has removed since.
    struct statx info;
    if (::statx(AT_FDCWD, bytes.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC,
            STATX_TYPE | STATX_MTIME, &info)
        != 0) {
        status.error = errno == ENOENT || errno == ENOTDIR ? 0 : errno;
        return status;
    }
    mode = info.stx_mode;
    status.modified = qint64(info.stx_mtime.tv_sec) * 1000 + info.stx_mtime.tv_nsec / 1000000;
#else
    struct stat info;
    if (::lstat(bytes.constData(), &info) != 0) {
        status.error = errno == ENOENT || errno == ENOTDIR ? 0 : errno;
        return status;
    }
    mode = info.st_mode;
    status.modified = qint64(info.st_mtime) * 1000;
#endif
    status.type = S_ISREG(mode) ? EntryStatus::Type::RegularFile
        : S_ISDIR(mode)         ? EntryStatus::Type::Folder
                                : EntryStatus::Type::Other;
    return status;
}

int tryMakeFolder(const QString &path)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0 ? 0 : errno;
}

int tryRemoveFolder(const QString &path)
{
    return ::rmdir(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

int tryRemoveFile(const QString &path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}
#else
EntryStatus entryStatus(const QString &path)
{
    const QFileInfo info(path);
    EntryStatus status;
    if (!info.exists() && !info.isSymLink())
        return status;
    status.type = info.isSymLink() ? EntryStatus::Type::Other
        : info.isDir()             ? EntryStatus::Type::Folder
        : info.isFile()            ? EntryStatus::Type::RegularFile
                                   : EntryStatus::Type::Other;
    status.modified = info.lastModified().toMSecsSinceEpoch();
    return status;
}

int tryMakeFolder(const QString &path)
{
    return ::_wmkdir(windowsPath(path).c_str()) == 0 ? 0 : errno;
}

int tryRemoveFolder(const QString &path)
{
    return ::_wrmdir(windowsPath(path).c_str()) == 0 ? 0 : errno;
}

int tryRemoveFile(const QString &path)
{
    const std::wstring native = windowsPath(path);
    const wchar_t *const name = native.c_str();
    if (::_wunlink(name) == 0)
        return 0;
    const int error = errno;
    // Windows keeps a read-only file in a folder where it could be removed; Unix removes it, as
    // the folder allows. A file that is open elsewhere stays all the same.
    const DWORD attributes = ::GetFileAttributesW(name);
    if (error != EACCES || attributes == INVALID_FILE_ATTRIBUTES
        || !(attributes & FILE_ATTRIBUTE_READONLY)
        || !::SetFileAttributesW(name, attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)))
        return error;
    if (::_wunlink(name) == 0)
        return 0;
    const int retried = errno;
    ::SetFileAttributesW(name, attributes);
    return retried;
}
#endif

Result<NoReplaceRename> renameNoReplace(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return NoReplaceRename::Renamed;
    if (errno == EEXIST)
        return NoReplaceRename::TargetExists;
    // Some file systems lack the no-replace rename; a hard link never replaces either.
    if (errno != EINVAL && errno != ENOSYS)
        return QuestionFileError::cannotWrite(to, systemReason(errno));
#endif
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return NoReplaceRename::Renamed;
    }
    const int error = errno;
    // A network folder may give another reason than "exists" for a target that another machine
    // made (sshfs says "Operation not permitted"); the target itself tells.
    struct stat info;
    if (error == EEXIST || ::lstat(target.constData(), &info) == 0)
        return NoReplaceRename::TargetExists;
    if (error == EPERM || error == ENOSYS || error == EOPNOTSUPP)
        return NoReplaceRename::Unsupported;
    return QuestionFileError::cannotWrite(to, systemReason(error));
#elif defined(Q_OS_WIN)
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
    if (::MoveFileExW(windowsPath(from).c_str(), windowsPath(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return NoReplaceRename::Renamed;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return NoReplaceRename::TargetExists;
    return QuestionFileError::cannotWrite(to, qt_error_string(int(error)));
#endif
}

bool isBusy(int error)
{
    // A Windows share: EBUSY through the mount that has the file open, EEXIST through another;
    // Windows itself denies access to a file that another program has open.
#ifdef Q_OS_WIN
    return error == EBUSY || error == EEXIST || error == EACCES;
#else
    return error == EBUSY || error == EEXIST;
#endif
}

int retryWhileBusy(const LockWait &wait, const std::function<int()> &attempt)
{
    QElapsedTimer waited;
    waited.start();
    for (int pause = 1;; pause = std::min(pause * 2, 50)) {
        const int error = attempt();
        if (!isBusy(error) || waited.elapsed() >= BusyWait.count())
            return error;
        wait.wait(std::chrono::milliseconds(pause));
    }
}

Status renameReplacingOpenFile(const QString &from, const QString &to, const LockWait &wait)
{
    Status renamed = success();
    std::ignore = retryWhileBusy(wait, [&] {
        int error = 0;
        renamed = renameReplacing(from, to, &error);
        return error;
    });
    return renamed;
}

Status renameReplacing(const QString &from, const QString &to, int *error)
{
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return success();
    if (error)
        *error = errno;
    return QuestionFileError::cannotWrite(to, systemReason(errno));
#elif defined(Q_OS_WIN)
    if (::MoveFileExW(windowsPath(from).c_str(), windowsPath(to).c_str(),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return success();
    const DWORD code = ::GetLastError();
    if (error)
        *error = code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED ? EBUSY : EIO;
    return QuestionFileError::cannotWrite(to, qt_error_string(int(code)));
#endif
}

} // namespace FileSystem

} // namespace QuestionFiles
