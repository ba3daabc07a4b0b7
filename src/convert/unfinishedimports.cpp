// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unfinishedimports.h"

#include "questionfiles/datafolder.h"
#include "questionfiles/poolimport.h"
#include "questionfiles/questionsets.h"
#include "questionfiles/setsimport.h"

#include <QDir>

using QuestionFiles::DataFolder;
using QuestionFiles::PoolImport;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionSets;
using QuestionFiles::SetsImport;

namespace Convert {

bool takeBackUnfinishedImports(const ConversionRequest &request, Report &report)
{
    if (request.dryRun)
        return true;
    // A take-back that fails stops a run on that folder, which would see what is to be taken
    // back; a run on the other folder goes on after saying why.
    const bool onPool = request.setName.isEmpty();
    const DataFolder data = DataFolder::forOption(request.dataFolder);
    const QuestionSets sets(data.setsPath());
    const auto setsTakenBack = SetsImport::takeBackUnfinished(sets);
    if (!setsTakenBack) {
        report.error(setsTakenBack.error().message());
        if (!onPool)
            return false;
    } else {
        for (const SetsImport::Unfinished &unfinished : setsTakenBack.value()) {
            report.error(QStringLiteral("took back an unfinished import into %1 sets (%2)")
                             .arg(unfinished.sets)
                             .arg(QDir::toNativeSeparators(sets.folder())));
        }
    }
    const QuestionPool pool(data.poolPath());
    const auto takenBack = PoolImport::takeBackUnfinished(pool);
    if (!takenBack) {
        report.error(takenBack.error().message());
        return !onPool;
    }
    for (const PoolImport::Unfinished &unfinished : takenBack.value()) {
        report.error(QStringLiteral("took back an unfinished import of %1 questions (%2)")
                         .arg(unfinished.removed)
                         .arg(QDir::toNativeSeparators(pool.folder())));
    }
    return true;
}

} // namespace Convert
