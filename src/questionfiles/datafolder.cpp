// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/datafolder.h"

#include "questionfiles/filesystem.h"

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

QString DataFolder::setsPath() const
{
    return m_root + QStringLiteral("/sets");
}

QString DataFolder::poolPath() const
{
    return m_root + QStringLiteral("/randomfolder");
}

Result<bool> DataFolder::create() const
{
    bool rootMadeHere = false;
    for (const QString &path : {m_root, setsPath(), poolPath()}) {
        if (QFileInfo(path).isDir())
            continue;
        QString reason;
        if (FileSystem::makeFolder(path, reason)) {
            rootMadeHere = rootMadeHere || path == m_root;
            continue;
        }
        // Another program starting at the same moment may have made it first: only the
        // program that made the data root writes the samples.
        if (!QFileInfo(path).isDir())
            return QuestionFileError::cannotCreateFolder(path, reason);
    }
    return rootMadeHere;
}

} // namespace QuestionFiles
