// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folderentries.h"

#include "filesystem.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <tuple>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QuestionFiles {

namespace {

// A crash leaves its hidden files behind; a program still writing one touched it moments ago.
constexpr qint64 LeftoverAgeSeconds = 60 * 60;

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

// The programs' own hidden files that a crash may leave. The guards of the locks are not among
// them: a lock removes its own stale guard, and looking at another program's guard while it is
// being removed makes a Windows share mounted with smbnetfs fail for a moment.
constexpr QLatin1String LeftoverPrefixes[] = {FolderEntries::NewQuestionPrefix,
    FolderEntries::NewSetPrefix, FolderEntries::LockPrefix, FolderEntries::ClockPrefix};

// The digits of the programs' own hidden names: ASCII only, lower case, whatever other scripts
// count as digits.
bool isHiddenNameDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

#ifdef Q_OS_UNIX
// One readdir pass over the folder: `visit` gets each entry's name and a function telling
// whether it is a regular file (not a link), which costs a stat only where the directory does
// not tell.
template<typename Visit> Status readFolder(const QString &folder, Visit visit)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return QuestionFileError::cannotRead(folder, FileSystem::systemReason(errno));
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
        return QuestionFileError::cannotRead(folder, FileSystem::systemReason(readError));
    return success();
}

// Whether a picked name opens the same file it was listed for: a name that is not valid in
// the system's encoding decodes to another name, and a backslash means a folder separator
// where the windows' names are read.
bool opensByItsName(const char *bytes, const QString &name)
{
    return QFile::encodeName(name) == bytes && !name.contains(QLatin1Char('\\'));
}
#else
// What the listings say of a folder they cannot read: the system's reason, as opendir() gives
// it elsewhere.
Status checkIsFolder(const QString &folder)
{
    return FileSystem::checkReadableFolder(folder);
}
#endif

} // namespace

namespace FolderEntries {

int numberOfName(QStringView name, int maxNumber)
{
    return canonicalNumber(name.utf16(), name.size(), maxNumber);
}

#ifdef Q_OS_UNIX
// One readdir pass: the pool is listed at every add and draw, so it must cost no more than the
// directory read itself (no stat for entries whose type the directory already tells).
Result<std::vector<int>> numberedFiles(
    const QString &folder, int maxNumber, QStringList *ownHiddenFiles)
{
    std::vector<int> numbers;
    const Status read = readFolder(folder, [&](const char *name, const auto &isRegular) {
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
        return read.error();
    return numbers;
}

Result<QStringList> visibleFiles(const QString &folder)
{
    QStringList names;
    const Status read = readFolder(folder, [&](const char *name, const auto &isRegular) {
        const QString decoded = QFile::decodeName(name);
        if (name[0] != '.' && isRegular() && opensByItsName(name, decoded))
            names.append(decoded);
    });
    if (!read)
        return read.error();
    return names;
}
#else
Result<std::vector<int>> numberedFiles(
    const QString &folder, int maxNumber, QStringList *ownHiddenFiles)
{
    if (const Status folderThere = checkIsFolder(folder); !folderThere)
        return folderThere.error();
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

Result<QStringList> visibleFiles(const QString &folder)
{
    if (const Status folderThere = checkIsFolder(folder); !folderThere)
        return folderThere.error();
    // A leading dot hides a file only on Unix; the lock files and the leftovers of a write have
    // one on every system, and the lists never show them.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    names.removeIf([](const QString &name) { return name.startsWith(QLatin1Char('.')); });
    return names;
}
#endif

bool isOwnHiddenName(QStringView name)
{
    for (const QLatin1String prefix : LeftoverPrefixes) {
        if (name.startsWith(prefix)) {
            const QStringView digits = name.mid(prefix.size());
            return digits.size() == HiddenNameDigits
                && std::all_of(digits.begin(), digits.end(), isHiddenNameDigit);
        }
    }
    return false;
}

void removeLeftovers(const QString &folder, const QStringList &ownHiddenFiles)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QString &name : ownHiddenFiles) {
        const QString path = folder + QLatin1Char('/') + name;
        const FileSystem::EntryStatus entry = FileSystem::entryStatus(path);
        if (entry.type == FileSystem::EntryStatus::Type::RegularFile
            && now - entry.modified > LeftoverAgeSeconds * 1000)
            QFile::remove(path);
    }
}

void removeLeftovers(const QString &folder)
{
    QStringList own;
#ifdef Q_OS_UNIX
    // Every change of a set passes over its folder: one readdir pass and the names alone, as the
    // pool's listing does. (Name patterns compiled a regular expression each, for each pass.)
    std::ignore = readFolder(folder, [&](const char *name, const auto &) {
        if (name[0] == '.' && isOwnHiddenName(QFile::decodeName(name)))
            own.append(QFile::decodeName(name));
    });
#else
    // The names first, so that the sets themselves are not looked at one by one.
    QStringList patterns;
    for (const QLatin1String prefix : LeftoverPrefixes)
        patterns.append(prefix + QLatin1Char('*'));
    QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (isOwnHiddenName(it.fileName()))
            own.append(it.fileName());
    }
#endif
    removeLeftovers(folder, own);
}

} // namespace FolderEntries

} // namespace QuestionFiles
