// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder-wide calls of FileSystem beside the listings: removing what a crash left behind,
// and syncing a folder's entries.

#include "questionfiles/filesystem.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QuestionFiles {

namespace {

// A crash leaves its hidden files behind; a program still writing one touched it moments ago.
constexpr qint64 LeftoverAgeSeconds = 60 * 60;

} // namespace

namespace FileSystem {

bool isOwnHiddenName(const QString &name)
{
    for (const QLatin1String prefix : {NewQuestionPrefix, NewSetPrefix, LockPrefix}) {
        if (!name.startsWith(prefix) || name.size() == prefix.size())
            continue;
        const QStringView digits = QStringView(name).mid(prefix.size());
        return std::all_of(digits.begin(), digits.end(),
            [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'f'); });
    }
    return false;
}

#ifdef Q_OS_UNIX
bool syncFolder(const QString &folder, QString &reason)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = systemReason(errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        reason = systemReason(errno);
    ::close(fd);
    return synced;
}
#else
bool syncFolder(const QString &, QString &)
{
    // Windows writes a folder's entries through on its own.
    return true;
}
#endif

void removeLeftovers(const QString &folder, const QStringList &ownHiddenFiles)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString &name : ownHiddenFiles) {
        const QString path = folder + QLatin1Char('/') + name;
        const QFileInfo info(path);
        if (info.isFile() && !info.isSymLink()
            && info.lastModified().toUTC().secsTo(now) > LeftoverAgeSeconds)
            QFile::remove(path);
    }
}

void removeLeftovers(const QString &folder)
{
    QStringList own;
    // The names first, so that the sets themselves are not looked at one by one.
    const QStringList patterns {NewQuestionPrefix + QLatin1Char('*'),
        NewSetPrefix + QLatin1Char('*'), LockPrefix + QLatin1Char('*')};
    QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (isOwnHiddenName(it.fileName()))
            own.append(it.fileName());
    }
    removeLeftovers(folder, own);
}

} // namespace FileSystem

} // namespace QuestionFiles
