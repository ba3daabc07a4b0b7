// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/filelistbox.h"

#include "questionfiles/folderlisting.h"

namespace Toolkit {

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

void FileListBox::setPath(const QString &path, const QuestionFiles::Result<QStringList> &listing)
{
    m_path = path;
    fill(listing);
}

// The folder is read by the question files library, so that the programs have one way of
// reading a folder and of telling why it cannot be read.
void FileListBox::refresh()
{
    fill(m_path.isEmpty() ? QStringList() : QuestionFiles::listFolder(m_path));
}

void FileListBox::fill(const QuestionFiles::Result<QStringList> &listing)
{
    m_readError = listing ? QString() : listing.error().message();
    m_files.setNames(listing ? listing.value() : QStringList());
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
