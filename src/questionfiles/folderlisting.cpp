// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/folderlisting.h"

#include "questionfiles/filesystem.h"

#include <QFileInfo>

namespace QuestionFiles {

Result<QStringList> listFolder(const QString &folder)
{
    QString reason;
    std::optional<QStringList> names = FileSystem::visibleFiles(folder, reason);
    if (names)
        return std::move(*names);
    // A folder that is not there yet holds nothing; anything else in its way is an error.
    if (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink())
        return QStringList {};
    return QuestionFileError::cannotRead(folder, reason);
}

} // namespace QuestionFiles
