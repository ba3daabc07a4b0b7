// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"
#include "toolkit/filenamelist.h"

#include <QListView>

namespace Toolkit {

// A list of the files of one folder, sorted by name, hidden files, subfolders, links and names
// that cannot be opened left out. Setting the path reads the folder; refresh() reads it again.
// A missing folder lists nothing; one that cannot be read lists nothing and says why.
class FileListBox : public QListView
{
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    // Points the list at a folder with a listing of it just taken (as listFolder gives it), for
    // a caller that needs the listing itself too: the folder is then read once.
    void setPath(const QString &path, const QuestionFiles::Result<QStringList> &listing);
    void refresh();

    // The number of files listed.
    int listCount() const;
    // The name of the file the user selected; empty when none is selected.
    QString fileName() const;
    // Why the folder could not be read at the last reading ("Could not read PATH: REASON");
    // empty when it was read or is missing.
    QString readError() const { return m_readError; }

private:
    void fill(const QuestionFiles::Result<QStringList> &listing);

    QString m_path;
    QString m_readError;
    FileNameList m_files;
};

} // namespace Toolkit
