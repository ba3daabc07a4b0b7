// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/datafolder.h"

#include "filesystem.h"

#include <QDir>
#include <QFileInfo>

namespace QuestionFiles {

QString DataFolder::defaultRoot()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:/quiz");
#else
    return QDir::homePath() + QStringLiteral("/quiz");
#endif
}

DataFolder::DataFolder(QString root)
    : m_root(std::move(root))
{ }

DataFolder DataFolder::forOption(const QString &dataFolderOption)
{
    return dataFolderOption.isEmpty() ? DataFolder() : DataFolder(dataFolderOption);
}

QString DataFolder::setsPath() const
{
    return m_root + QStringLiteral("/sets");
}

QString DataFolder::poolPath() const
{
    return m_root + QStringLiteral("/randomfolder");
}

Status DataFolder::checkRoot() const
{
    return FileSystem::checkReadableFolder(m_root);
}

Result<bool> DataFolder::create() const
{
    bool rootMadeHere = false;
    for (const QString &path : {m_root, setsPath(), poolPath()}) {
        if (QFileInfo(path).isDir())
            continue;
        const Status made = FileSystem::makeFolder(path);
        if (made) {
            rootMadeHere = rootMadeHere || path == m_root;
            continue;
        }
        // Another program starting at the same moment may have made it first: only the
        // program that made the data root writes the samples.
        if (!QFileInfo(path).isDir())
            return made.error();
    }
    return rootMadeHere;
}

} // namespace QuestionFiles
