// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Adds questions to a pool as fast as it can, to race another program doing the same.
// Usage: pooladder FOLDER NAME COUNT

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/questionpool.h"

#include <QCoreApplication>
#include <QTextStream>

using QuestionFiles::QuestionPool;
using QuestionFiles::Result;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    bool countOk = false;
    const int count = args.size() == 4 ? args[3].toInt(&countOk) : 0;
    if (!countOk) {
        err << "usage: pooladder FOLDER NAME COUNT\n";
        return 2;
    }
    const QuestionPool pool(args[1]);
    for (int index = 1; index <= count; ++index) {
        const Result<int> added = pool.add(concurrentQuestion(args[2], index));
        if (!added) {
            err << added.error().message() << '\n';
            return 1;
        }
    }
    return 0;
}
