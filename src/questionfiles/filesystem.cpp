// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/filesystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace QuestionFiles {

namespace {

// The number a file name stands for when it is written with digits only, no sign and no
// leading zero, and lies in 1..maxNumber; 0 otherwise.
template<typename Char> int canonicalNumber(const Char *name, qsizetype length, int maxNumber)
{
    if (length == 0 || length > 5 || name[0] == Char('0'))
        return 0;
    int value = 0;
    for (qsizetype i = 0; i < length; ++i) {
        if (name[i] < Char('0') || name[i] > Char('9'))
            return 0;
        value = value * 10 + int(name[i] - Char('0'));
    }
    return value <= maxNumber ? value : 0;
}

#ifdef Q_OS_UNIX
// One readdir pass over the folder: `visit` gets each entry's name and a function telling
// whether it is a regular file (not a link), which costs a stat only where the directory does
// not tell. False, with `reason` set, when the folder cannot be read.
template<typename Visit> bool readFolder(const QString &folder, QString &reason, Visit visit)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        reason = FileSystem::systemReason(errno);
        return false;
    }
    // readdir tells the end from a failure only by errno, which fstatat may have set.
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const auto isRegular = [&] {
            if (entry->d_type != DT_UNKNOWN)
                return entry->d_type == DT_REG;
            struct stat info;
            return ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(info.st_mode);
        };
        visit(entry->d_name, isRegular);
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0)
        reason = FileSystem::systemReason(readError);
    return readError == 0;
}

// Whether a picked name opens the same file it was listed for: a name that is not valid in
// the system's encoding decodes to another name, and a backslash means a folder separator
// where the windows' names are read.
bool opensByItsName(const char *bytes, const QString &name)
{
    return QFile::encodeName(name) == bytes && !name.contains(QLatin1Char('\\'));
}
#endif

} // namespace

namespace FileSystem {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

int numberOfName(QStringView name, int maxNumber)
{
    return canonicalNumber(name.utf16(), name.size(), maxNumber);
}

#ifdef Q_OS_UNIX
// One readdir pass: the pool is listed at every add and draw, so it must cost no more than the
// directory read itself (no stat for entries whose type the directory already tells).
std::optional<std::vector<int>> numberedFiles(
    const QString &folder, int maxNumber, QString &reason, QStringList *ownHiddenFiles)
{
    std::vector<int> numbers;
    const bool read = readFolder(folder, reason, [&](const char *name, const auto &isRegular) {
        if (name[0] == '.') {
            if (ownHiddenFiles && isOwnHiddenName(QFile::decodeName(name)))
                ownHiddenFiles->append(QFile::decodeName(name));
            return;
        }
        const int number = canonicalNumber(name, qsizetype(std::strlen(name)), maxNumber);
        if (number != 0 && isRegular())
            numbers.push_back(number);
    });
    if (!read)
        return std::nullopt;
    return numbers;
}

std::optional<QStringList> visibleFiles(const QString &folder, QString &reason)
{
    QStringList names;
    const bool read = readFolder(folder, reason, [&](const char *name, const auto &isRegular) {
        const QString decoded = QFile::decodeName(name);
        if (name[0] != '.' && isRegular() && opensByItsName(name, decoded))
            names.append(decoded);
    });
    if (!read)
        return std::nullopt;
    return names;
}
#else
std::optional<std::vector<int>> numberedFiles(
    const QString &folder, int maxNumber, QString &reason, QStringList *ownHiddenFiles)
{
    if (!QFileInfo(folder).isDir()) {
        reason = QStringLiteral("No such folder");
        return std::nullopt;
    }
    std::vector<int> numbers;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (ownHiddenFiles && isOwnHiddenName(name))
            ownHiddenFiles->append(name);
        if (const int number = canonicalNumber(name.utf16(), name.size(), maxNumber))
            numbers.push_back(number);
    }
    return numbers;
}

std::optional<QStringList> visibleFiles(const QString &folder, QString &reason)
{
    if (!QFileInfo(folder).isDir()) {
        reason = QStringLiteral("No such folder");
        return std::nullopt;
    }
    return QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
}
#endif

RenameOutcome renameNoReplace(const QString &from, const QString &to, QString &reason)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE)
        == 0)
        return RenameOutcome::Renamed;
    if (errno == EEXIST)
        return RenameOutcome::TargetExists;
    // Some file systems lack the no-replace rename; a hard link never replaces either.
    if (errno != EINVAL && errno != ENOSYS) {
        reason = systemReason(errno);
        return RenameOutcome::Failed;
    }
#endif
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return RenameOutcome::Renamed;
    }
    const int error = errno;
    // A network folder may give another reason than "exists" for a target that another machine
    // made (sshfs says "Operation not permitted"); the target itself tells.
    struct stat info;
    if (error == EEXIST || ::lstat(target.constData(), &info) == 0)
        return RenameOutcome::TargetExists;
    reason = systemReason(error);
    return RenameOutcome::Failed;
#elif defined(Q_OS_WIN)
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
            MOVEFILE_WRITE_THROUGH))
        return RenameOutcome::Renamed;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return RenameOutcome::TargetExists;
    reason = qt_error_string(int(error));
    return RenameOutcome::Failed;
#endif
}

bool createHiddenFile(QFile &file, const QString &folder, QLatin1String prefix)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Concatenated rather than formatted: a folder name may itself hold "%1" or "%2".
        file.setFileName(folder + QLatin1Char('/') + prefix
            + QStringLiteral("%1").arg(
                QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
        // Unbuffered, so that a write the system refuses part-way reports why.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!file.exists())
            return false;
    }
    return false;
}

bool renameReplacing(const QString &from, const QString &to, QString &reason)
{
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    reason = systemReason(errno);
    return false;
#elif defined(Q_OS_WIN)
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    reason = qt_error_string(int(::GetLastError()));
    return false;
#endif
}

bool makeFolder(const QString &path, QString &reason)
{
#ifdef Q_OS_UNIX
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return true;
    reason = systemReason(errno);
    return false;
#else
    if (QDir().mkdir(path))
        return true;
    reason = QFileInfo::exists(path) ? QStringLiteral("A file of that name is in the way")
                                     : QStringLiteral("The folder could not be made");
    return false;
#endif
}

bool syncToDisk(QFileDevice &file, QString &reason)
{
    if (!file.flush()) {
        reason = file.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        reason = systemReason(errno);
        return false;
    }
#elif defined(Q_OS_WIN)
    if (::_commit(file.handle()) != 0) {
        reason = qt_error_string(errno);
        return false;
    }
#endif
    return true;
}

} // namespace FileSystem

} // namespace QuestionFiles
