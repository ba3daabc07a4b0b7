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
    const bool rootIsNew = !QFileInfo::exists(m_root);
    for (const QString &path : {m_root, setsPath(), poolPath()}) {
        if (QFileInfo(path).isDir())
            continue;
        QString reason;
        if (!FileSystem::makeFolder(path, reason))
            return QuestionFileError::cannotCreateFolder(path, reason);
    }
    return rootIsNew;
}

} // namespace QuestionFiles
