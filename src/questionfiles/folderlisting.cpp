// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionfiles/folderlisting.h"

#include "folderentries.h"

#include <QFileInfo>

namespace QuestionFiles {

Result<QStringList> listFolder(const QString &folder)
{
    Result<QStringList> names = FolderEntries::visibleFiles(folder);
    // A folder that is not there yet holds nothing; anything else in its way is an error.
    if (!names && !QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink())
        return QStringList {};
    return names;
}

} // namespace QuestionFiles
