#include "filelistbox.h"

#include <QDir>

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
    const QDir folder(m_path);
    m_files.setStringList(m_path.isEmpty()
            ? QStringList {}
            : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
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
