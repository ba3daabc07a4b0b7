// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a set, or draws from a pool, and prints how much its peak memory grew meanwhile, so
// that a test can bound it from outside.
// Usage: memoryprobe set FOLDER NAME | memoryprobe draw FOLDER
// Prints the growth of the peak resident size in KiB on the first line, then what it read:
// each error message, or the number of the pool file drawn.

#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"

#include <QCoreApplication>
#include <QTextStream>
#include <sys/resource.h>

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;

namespace {

long peakKiB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What reading the set in each way the windows do gave: the errors' messages.
QStringList readSet(const QString &folder, const QString &name)
{
    const QuestionSets sets(folder);
    QStringList results;
    const Result<int> count = sets.countFields(name);
    results.append(count ? QString::number(count.value()) : count.error().message());
    const Result<QStringList> window = sets.readWindow(name, QuestionSets::MaxFields, 1);
    results.append(window ? window.value().join(u'|') : window.error().message());
    const Result<QStringList> whole = sets.readFields(name);
    results.append(whole ? whole.value().join(u'|') : whole.error().message());
    return results;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    const long before = peakKiB();
    QStringList results;
    if (args.size() == 4 && args[1] == QLatin1String("set")) {
        results = readSet(args[2], args[3]);
    } else if (args.size() == 3 && args[1] == QLatin1String("draw")) {
        const Result<QuestionPool::DrawnQuestion> drawn
            = QuestionPool(args[2]).draw([] { return 0.99; });
        results.append(drawn ? QString::number(drawn.value().number) : drawn.error().message());
    } else {
        QTextStream(stderr) << "usage: memoryprobe set FOLDER NAME | memoryprobe draw FOLDER\n";
        return 2;
    }
    out << (peakKiB() - before) << '\n' << results.join(u'\n') << '\n';
    return 0;
}
