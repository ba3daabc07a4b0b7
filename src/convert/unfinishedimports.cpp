// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unfinishedimports.h"

#include "questionfiles/datafolder.h"
#include "questionfiles/poolimport.h"

#include <QDir>

using QuestionFiles::DataFolder;
using QuestionFiles::PoolImport;
using QuestionFiles::QuestionPool;

namespace Convert {

bool takeBackUnfinishedImports(const ConversionRequest &request, Report &report)
{
    if (request.dryRun)
        return true;
    const QuestionPool pool(DataFolder::forOption(request.dataFolder).poolPath());
    const auto takenBack = PoolImport::takeBackUnfinished(pool);
    if (!takenBack) {
        report.error(takenBack.error().message());
        return false;
    }
    for (const PoolImport::Unfinished &unfinished : takenBack.value()) {
        report.error(QStringLiteral("took back an unfinished import of %1 questions (%2)")
                         .arg(unfinished.removed)
                         .arg(QDir::toNativeSeparators(pool.folder())));
    }
    return true;
}

} // namespace Convert
