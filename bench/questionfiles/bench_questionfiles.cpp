// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question files at their limits: a pool of 32767 questions (size, draw), one of 32766 (add),
// a set of 32767 fields (count, reading the last question) and one of 32757 (append). Each
// operation is measured next to its floor: the same system calls done by hand with nothing around
// them. The summary at the end gives each operation as a multiple of its floor.

#include "longquestion.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"
#include "ratioreporter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;

namespace {

constexpr int FullPool = QuestionPool::MaxQuestions;
constexpr int FullSet = QuestionSets::MaxFields;

// The folders the benchmarks work on, made once.
struct Fixture
{
    QTemporaryDir dir {QDir::tempPath() + QStringLiteral("/bench_questionfiles-XXXXXX")};
    QString fullPool;
    QString addPool;
    QString setsFolder;
    QString setName = QStringLiteral("long set");
    QString appendSetName = QStringLiteral("almost full set");

    Fixture()
    {
        fullPool = dir.filePath(QStringLiteral("full"));
        addPool = dir.filePath(QStringLiteral("almostfull"));
        setsFolder = dir.filePath(QStringLiteral("sets"));
        for (const QString &folder : {fullPool, addPool, setsFolder})
            QDir().mkpath(folder);
        for (int n = 1; n <= FullPool; ++n) {
            const QByteArray bytes = longQuestion(n).toBytes().value();
            writeFile(fullPool + QLatin1Char('/') + QString::number(n), bytes);
            if (n < FullPool)
                writeFile(addPool + QLatin1Char('/') + QString::number(n), bytes);
        }
        QByteArray set;
        for (int n = 1; n * QuestionRecord::FieldCount <= FullSet + 9; ++n)
            set += longQuestion(n).toBytes().value();
        // Cut after the last field that fits: 32767 fields, the last question partly there.
        qsizetype end = 0;
        for (int field = 0; field < FullSet; ++field)
            end = set.indexOf("\r\n", end) + 2;
        set.truncate(end);
        writeFile(setPath(), set);
        // Ten fields fewer: room for exactly one more question.
        for (int field = 0; field < QuestionRecord::FieldCount; ++field)
            end = set.lastIndexOf("\r\n", end - 3) + 2;
        set.truncate(end);
        writeFile(appendSetPath(), set);
        appendSetSize = set.size();
    }

    QString setPath() const { return setsFolder + QLatin1Char('/') + setName; }
    QString appendSetPath() const { return setsFolder + QLatin1Char('/') + appendSetName; }
    qint64 appendSetSize = 0;

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(
                stderr, "Cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            std::exit(1);
        }
    }
};

Fixture *fixture = nullptr;

// The draws walk through the pool, so that each reads another file.
double nextR(double r)
{
    r += 0.6180339887498949;
    return r >= 1.0 ? r - 1.0 : r;
}

// --- The floors: the system calls of each operation, by hand. ---

// One pass over the folder, as every listing of the pool makes.
int readdirPass(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    int entries = 0;
    while (const dirent *entry = ::readdir(dir)) {
        benchmark::DoNotOptimize(entry);
        ++entries;
    }
    ::closedir(dir);
    return entries;
}

void readSmallFile(const QByteArray &path)
{
    char buffer[4096];
    const int fd = ::open(path.constData(), O_RDONLY);
    benchmark::DoNotOptimize(::read(fd, buffer, sizeof buffer));
    ::close(fd);
}

// The folder's entries put on the disk, as after a rename into the pool or a new set.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
}

// The number of lines of an open file, read in one go from its start.
int countLines(int fd, std::vector<char> &buffer)
{
    const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), 0);
    int lines = 0;
    const char *end = buffer.data() + std::max<ssize_t>(got, 0);
    for (const char *p = buffer.data();
         (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p)
        ++lines;
    return lines;
}

void poolSizeFloor(benchmark::State &state)
{
    const QByteArray folder = QFile::encodeName(fixture->fullPool);
    for (auto _ : state)
        benchmark::DoNotOptimize(readdirPass(folder));
}

void poolDrawFloor(benchmark::State &state)
{
    const QByteArray folder = QFile::encodeName(fixture->fullPool);
    double r = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readdirPass(folder));
        r = nextR(r);
        readSmallFile(folder + '/' + QByteArray::number(int(FullPool * r) + 1));
    }
}

void poolAddFloor(benchmark::State &state)
{
    const QByteArray folder = QFile::encodeName(fixture->addPool);
    const QByteArray hidden = folder + "/.new-question";
    const QByteArray target = folder + '/' + QByteArray::number(FullPool);
    const QByteArray bytes = longQuestion(0).toBytes().value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readdirPass(folder));
        const int fd = ::open(hidden.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        ::fsync(fd);
        ::close(fd);
        ::renameat2(AT_FDCWD, hidden.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
        syncFolder(folder);
        state.PauseTiming();
        ::unlink(target.constData());
        state.ResumeTiming();
    }
}

// The set opened as only a regular file may be: without following a link, without waiting on
// a pipe, and looked at once open, since a pipe or a device opened that way must not be read.
void setReadFloor(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(fixture->setPath());
    std::vector<char> buffer(size_t(QFile(fixture->setPath()).size() + 1));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        benchmark::DoNotOptimize(::fstat(fd, &info));
        benchmark::DoNotOptimize(countLines(fd, buffer));
        ::close(fd);
    }
}

// The lock taken and let go (its guard folder made, its file created exclusively with its
// owner written and held, as QLockFile does, then both removed), the folder passed over for
// leftovers, the set counted, its last byte read, the question appended and synced. The guard
// folder is what keeps two programs apart on a Windows share, where an exclusive create is not
// exclusive; the lock file is not synced, since a lock lost in a power cut was let go anyway.
void setAppendFloor(benchmark::State &state)
{
    const QByteArray folder = QFile::encodeName(fixture->setsFolder);
    const QByteArray path = QFile::encodeName(fixture->appendSetPath());
    const QByteArray guard = folder + "/.guard-0123456789abcdef";
    const QByteArray lock = folder + "/.lock-0123456789abcdef";
    const QByteArray lockText = "12345\nbench_questionfiles\nhost\n"
                                "3d1219c7c4c5404aaa1f6d2a48adfda4\n"
                                "6568f916-61aa-4a3f-b1ae-e77b9c230d36\n";
    const QByteArray bytes = longQuestion(0).toBytes().value();
    std::vector<char> buffer(size_t(fixture->appendSetSize + bytes.size() + 1));
    for (auto _ : state) {
        ::mkdir(guard.constData(), 0777);
        const int lockFd = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
        benchmark::DoNotOptimize(::write(lockFd, lockText.constData(), size_t(lockText.size())));
        ::flock(lockFd, LOCK_EX | LOCK_NB);
        benchmark::DoNotOptimize(readdirPass(folder));
        const int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
        struct stat info;
        ::fstat(fd, &info);
        benchmark::DoNotOptimize(countLines(fd, buffer));
        char last;
        benchmark::DoNotOptimize(::pread(fd, &last, 1, info.st_size - 1));
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        ::fsync(fd);
        ::close(fd);
        ::close(lockFd);
        ::unlink(lock.constData());
        ::rmdir(guard.constData());
        state.PauseTiming();
        benchmark::DoNotOptimize(::truncate(path.constData(), fixture->appendSetSize));
        state.ResumeTiming();
    }
}

// --- The library. ---

void failWith(benchmark::State &state, const QuestionFileError &error)
{
    state.SkipWithError(qPrintable(error.message()));
}

void poolSize(benchmark::State &state)
{
    const QuestionPool pool(fixture->fullPool);
    for (auto _ : state) {
        const Result<int> size = pool.size();
        if (!size || size.value() != FullPool)
            return state.SkipWithError("the pool does not hold 32767 questions");
    }
}

void poolDraw(benchmark::State &state)
{
    const QuestionPool pool(fixture->fullPool);
    double r = 0;
    for (auto _ : state) {
        r = nextR(r);
        const Result<QuestionPool::DrawnQuestion> drawn = pool.draw([r] { return r; });
        if (!drawn)
            return failWith(state, drawn.error());
        benchmark::DoNotOptimize(drawn.value().record);
    }
}

void poolAdd(benchmark::State &state)
{
    const QuestionPool pool(fixture->addPool);
    const QuestionRecord question = longQuestion(0);
    for (auto _ : state) {
        const Result<int> added = pool.add(question);
        if (!added)
            return failWith(state, added.error());
        state.PauseTiming();
        QFile::remove(pool.pathOf(added.value()));
        state.ResumeTiming();
    }
}

void setCount(benchmark::State &state)
{
    const QuestionSets sets(fixture->setsFolder);
    for (auto _ : state) {
        const Result<int> count = sets.countFields(fixture->setName);
        if (!count || count.value() != FullSet)
            return state.SkipWithError("the set does not hold 32767 fields");
    }
}

void setLastWindow(benchmark::State &state)
{
    const QuestionSets sets(fixture->setsFolder);
    const int lastQuestion
        = (FullSet - 1) / QuestionRecord::FieldCount * QuestionRecord::FieldCount + 1;
    for (auto _ : state) {
        const Result<QStringList> window = sets.readWindow(fixture->setName, FullSet, lastQuestion);
        if (!window || window.value().size() != FullSet - lastQuestion + 1)
            return state.SkipWithError("the last question's window is not whole");
    }
}

void setAppend(benchmark::State &state)
{
    const QuestionSets sets(fixture->setsFolder);
    const QuestionRecord question = longQuestion(0);
    for (auto _ : state) {
        const QuestionFiles::Status appended = sets.append(fixture->appendSetName, question);
        if (!appended)
            return failWith(state, appended.error());
        state.PauseTiming();
        QFile::resize(fixture->appendSetPath(), fixture->appendSetSize);
        state.ResumeTiming();
    }
}

struct Operation
{
    std::string name;
    void (*library)(benchmark::State &);
    void (*floor)(benchmark::State &);
};

const std::vector<Operation> &operations()
{
    static const std::vector<Operation> all = {
        {"pool_size", poolSize, poolSizeFloor},
        {"pool_draw", poolDraw, poolDrawFloor},
        {"pool_add", poolAdd, poolAddFloor},
        {"set_count", setCount, setReadFloor},
        {"set_last_question", setLastWindow, setReadFloor},
        {"set_append", setAppend, setAppendFloor},
    };
    return all;
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Fixture made;
    fixture = &made;
    const QStorageInfo storage(made.dir.path());
    std::printf("Fixture in %s, on %s (%s)\n", qPrintable(made.dir.path()),
        storage.device().constData(), storage.fileSystemType().constData());

    for (const Operation &operation : operations()) {
        benchmark::RegisterBenchmark(("library/" + operation.name).c_str(), operation.library)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("floor/" + operation.name).c_str(), operation.floor)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The goal for every operation: at most 1.25 times its floor. The gate: at most 1.5.
    constexpr double Goal = 1.25;
    constexpr double Gate = 1.5;
    std::printf("\n%-18s %12s %12s %7s\n", "operation", "library us", "floor us", "ratio");
    std::string aboveGoal;
    bool allWithinGate = true;
    for (const Operation &operation : operations()) {
        const double library = reporter.timeOf("library/" + operation.name + "/real_time");
        const double floor = reporter.timeOf("floor/" + operation.name + "/real_time");
        if (library == 0 || floor == 0)
            continue;
        const double ratio = library / floor;
        allWithinGate = allWithinGate && ratio <= Gate;
        if (ratio > Goal)
            aboveGoal += (aboveGoal.empty() ? "" : ", ") + operation.name;
        std::printf("%-18s %12.1f %12.1f %7.2f%s\n", operation.name.c_str(), library, floor, ratio,
            ratio > Gate       ? "  above 1.5"
                : ratio > Goal ? "  above 1.25"
                               : "");
    }
    if (aboveGoal.empty())
        std::printf("Every ratio is at most 1.25.\n");
    else
        std::printf("Above 1.25: %s.\n", aboveGoal.c_str());
    std::printf(
        "%s\n", allWithinGate ? "Every ratio is at most 1.5." : "Some ratios are above 1.5.");
    benchmark::Shutdown();
    return 0;
}
