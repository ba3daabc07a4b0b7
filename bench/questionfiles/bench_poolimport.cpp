// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An import of 3276 questions (as many as one set holds) into an empty pool, next to its floor:
// one listing of the folder, then each file created, written, synced and renamed without
// replacing, then one sync of the folder. The goal: at most 1.25 times the floor. The import's
// journal (its creation, one sync per batch of renames, its removal) is left out of the floor: it
// is what makes the import whole, and its cost is part of what the ratio measures.

#include "longquestion.h"
#include "questionfiles/poolimport.h"
#include "questionfiles/questionpool.h"
#include "ratioreporter.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using QuestionFiles::PoolImport;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Status;

namespace {

constexpr int ImportedQuestions = 3276;
constexpr double Goal = 1.25;

struct Fixture
{
    QTemporaryDir dir {QDir::tempPath() + QStringLiteral("/bench_poolimport-XXXXXX")};
    std::vector<QuestionRecord> records;
    int runs = 0;

    Fixture()
    {
        for (int n = 1; n <= ImportedQuestions; ++n)
            records.push_back(longQuestion(n));
    }

    // An empty pool folder of its own for each run; the one before goes while the clock stands.
    QString freshPool()
    {
        QDir(dir.filePath(QString::number(runs))).removeRecursively();
        const QString folder = dir.filePath(QString::number(++runs));
        QDir().mkpath(folder);
        return folder;
    }
};

Fixture *fixture = nullptr;

void poolImport(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QuestionPool pool(fixture->freshPool());
        state.ResumeTiming();
        PoolImport import(pool);
        Status status = import.begin(ImportedQuestions);
        for (const QuestionRecord &record : fixture->records) {
            if (status)
                status = import.add(record);
        }
        if (status)
            status = import.commit();
        if (!status)
            state.SkipWithError(qPrintable(status.error().message()));
    }
}

void poolImportFloor(benchmark::State &state)
{
    std::vector<QByteArray> bytes;
    for (const QuestionRecord &record : fixture->records)
        bytes.push_back(record.toBytes().value());
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray folder = QFile::encodeName(fixture->freshPool());
        const QByteArray hidden = folder + "/.new-question";
        state.ResumeTiming();
        DIR *dir = ::opendir(folder.constData());
        while (const dirent *entry = ::readdir(dir))
            benchmark::DoNotOptimize(entry);
        ::closedir(dir);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const int fd = ::open(hidden.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            benchmark::DoNotOptimize(::write(fd, bytes[i].constData(), size_t(bytes[i].size())));
            ::fsync(fd);
            ::close(fd);
            const QByteArray target = folder + '/' + QByteArray::number(qulonglong(i + 1));
            ::renameat2(
                AT_FDCWD, hidden.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
        }
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The disk's sync time drifts with whatever else the machine does: the two are measured
    // in turns, one import at a time in random order, and compared by their medians.
    std::vector<char *> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;

    Fixture made;
    fixture = &made;
    const QStorageInfo storage(made.dir.path());
    std::printf("Fixture in %s, on %s (%s)\n", qPrintable(made.dir.path()),
        storage.device().constData(), storage.fileSystemType().constData());

    constexpr int Repetitions = 9;
    using Function = void (*)(benchmark::State &);
    const std::pair<const char *, Function> measured[] {
        {"library/pool_import", poolImport}, {"floor/pool_import", poolImportFloor}};
    for (const auto &[name, function] : measured) {
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(Repetitions)
            ->ReportAggregatesOnly();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto library = reporter.times.find("library/pool_import/iterations:1/repeats:"
        + std::to_string(Repetitions) + "/real_time_median");
    const auto floor = reporter.times.find("floor/pool_import/iterations:1/repeats:"
        + std::to_string(Repetitions) + "/real_time_median");
    if (library != reporter.times.end() && floor != reporter.times.end()) {
        const double ratio = library->second / floor->second;
        std::printf("\n%-18s %12s %12s %7s\n", "operation", "library ms", "floor ms", "ratio");
        std::printf("%-18s %12.1f %12.1f %7.2f%s\n", "pool_import", library->second, floor->second,
            ratio, ratio > Goal ? "  above 1.25" : "");
        std::printf(
            "%s\n", ratio <= Goal ? "The ratio is at most 1.25." : "The ratio is above 1.25.");
    }
    benchmark::Shutdown();
    return 0;
}
