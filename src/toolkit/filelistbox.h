#pragma once

#include "toolkit/filenamelist.h"

#include <QListView>

namespace Toolkit {

// A list of the files of one folder, sorted by name, hidden files and subfolders left out.
// Setting the path reads the folder; refresh() reads it again. A missing folder lists nothing.
class FileListBox : public QListView
{
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    void refresh();

    // The number of files listed.
    int listCount() const;
    // The name of the file the user selected; empty when none is selected.
    QString fileName() const;

private:
    QString m_path;
    FileNameList m_files;
};

} // namespace Toolkit
