// The folder-wide calls of FileSystem: listing what a user may pick, removing what a crash left
// behind, and syncing a folder's entries.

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

// Whether a picked name opens the same file it was listed for: a name that is not valid in
// the system's encoding decodes to another name, and a backslash means a folder separator
// where the windows' names are read.
bool opensByItsName(const char *bytes, const QString &name)
{
    return QFile::encodeName(name) == bytes && !name.contains(QLatin1Char('\\'));
}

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
std::optional<QStringList> visibleFiles(const QString &folder, QString &reason)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        reason = systemReason(errno);
        return std::nullopt;
    }
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        if (entry->d_name[0] == '.')
            continue;
        bool regularFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info;
            regularFile = ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(info.st_mode);
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (regularFile && opensByItsName(entry->d_name, name))
            names.append(name);
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        reason = systemReason(readError);
        return std::nullopt;
    }
    return names;
}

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
std::optional<QStringList> visibleFiles(const QString &folder, QString &reason)
{
    if (!QFileInfo(folder).isDir()) {
        reason = QStringLiteral("Not a folder");
        return std::nullopt;
    }
    return QDir(folder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
}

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
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (isOwnHiddenName(it.fileName()))
            own.append(it.fileName());
    }
    removeLeftovers(folder, own);
}

} // namespace FileSystem

} // namespace QuestionFiles
