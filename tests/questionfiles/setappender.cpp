// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Appends questions to a set as fast as it can, to race another program doing the same.
// Usage: setappender FOLDER SET NAME COUNT [FAIL_AFTER]
// With FAIL_AFTER every append writes that many bytes of its question and then fails, as on a
// disk that fills up; the program then succeeds when every append failed as it should.

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/questionsets.h"

#include <QCoreApplication>
#include <QTextStream>

using QuestionFiles::QuestionSets;
using QuestionFiles::Status;

namespace {

// A writer that takes `limit` bytes of each append and fails on the rest.
QuestionSets::Writer failingPartWay(qint64 limit)
{
    auto tookPart = std::make_shared<bool>(false);
    return [limit, tookPart](QFile &file, const char *data, qint64 size) -> qint64 {
        if (*tookPart) {
            *tookPart = false;
            return -1;
        }
        *tookPart = true;
        return file.write(data, std::min(size, limit));
    };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    bool countOk = false;
    bool limitOk = args.size() == 5;
    const int count = args.size() >= 5 ? args[4].toInt(&countOk) : 0;
    const qint64 failAfter = args.size() == 6 ? args[5].toLongLong(&limitOk) : 0;
    if (!countOk || !limitOk || args.size() > 6) {
        err << "usage: setappender FOLDER SET NAME COUNT [FAIL_AFTER]\n";
        return 2;
    }
    const bool failing = args.size() == 6;
    const QuestionSets sets(args[1], failing ? failingPartWay(failAfter) : QuestionSets::Writer());
    for (int index = 1; index <= count; ++index) {
        const Status appended = sets.append(args[2], concurrentQuestion(args[3], index));
        if (appended.ok() == failing) {
            err << args[3] << ' ' << index << ": "
                << (failing ? QStringLiteral("an append meant to fail landed")
                            : appended.error().message())
                << '\n';
            return 1;
        }
    }
    return 0;
}
