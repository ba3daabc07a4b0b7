// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Adds questions to a pool as fast as it can, to race another program doing the same: one by
// one, or as one import.
// Usage: pooladder FOLDER NAME COUNT [import]

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/poolimport.h"
#include "questionfiles/questionpool.h"

#include <QCoreApplication>
#include <QTextStream>

using QuestionFiles::PoolImport;
using QuestionFiles::QuestionPool;
using QuestionFiles::Result;
using QuestionFiles::Status;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    bool countOk = false;
    const int count = args.size() == 4 || args.size() == 5 ? args[3].toInt(&countOk) : 0;
    if (!countOk || (args.size() == 5 && args[4] != QLatin1String("import"))) {
        err << "usage: pooladder FOLDER NAME COUNT [import]\n";
        return 2;
    }
    const QuestionPool pool(args[1]);
    if (args.size() == 5) {
        PoolImport import(pool);
        Status status = import.begin(count);
        for (int index = 1; status && index <= count; ++index)
            status = import.add(concurrentQuestion(args[2], index));
        if (status)
            status = import.commit();
        if (!status) {
            err << status.error().message() << '\n';
            return 1;
        }
        return 0;
    }
    for (int index = 1; index <= count; ++index) {
        const Result<int> added = pool.add(concurrentQuestion(args[2], index));
        if (!added) {
            err << added.error().message() << '\n';
            return 1;
        }
    }
    return 0;
}
