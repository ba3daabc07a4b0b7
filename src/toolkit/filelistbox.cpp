#include "toolkit/filelistbox.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace Toolkit {

namespace {

// The names of the files of a folder that a user sees: hidden files and subfolders left out.
// On Unix one readdir pass: a window may read a list again each time it comes back on show, and
// QDir's per-entry file information costs ten times the directory read on a full folder.
QStringList visibleFiles(const QString &folder)
{
#ifdef Q_OS_UNIX
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        bool regularFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            struct stat info;
            regularFile
                = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
        }
        if (regularFile)
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return names;
#else
    return QDir(folder).entryList(QDir::Files, QDir::Unsorted);
#endif
}

} // namespace

FileListBox::FileListBox(QWidget *parent)
    : QListView(parent)
{
    setModel(&m_files);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void FileListBox::setPath(const QString &path)
{
    m_path = path;
    refresh();
}

void FileListBox::refresh()
{
    m_files.setNames(m_path.isEmpty() ? QStringList {} : visibleFiles(m_path));
    clearSelection();
    setCurrentIndex({});
}

int FileListBox::listCount() const
{
    return m_files.rowCount();
}

QString FileListBox::fileName() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

} // namespace Toolkit
