// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time and peak memory of Torvale and Ambrel against their floors: an empty window and
// the program's own window built from its layout table with no procedure run and no file read.
// Usage: bench_startup [rounds]. Needs Xvfb. Run by hand on an otherwise quiet machine.
#include "datafolders.h"
#include "xserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// One start: wall-clock and processor time until the window is mapped, and the peak memory one
// second later. The processor time holds still when other work shares the machine.
struct Sample
{
    double milliseconds = 0;
    double cpuMilliseconds = 0;
    double peakMiB = 0;
};

struct Program
{
    const char *name;
    std::vector<std::string> command;
    std::vector<std::string> floorCommand;
};

// The largest resident size the process has had, in MiB; 0 when it cannot be read.
double peakResidentMiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// The processor time all threads of the process have had so far, in ms.
double cpuMilliseconds(pid_t pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    double nanoseconds = 0;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return nanoseconds / 1e6;
}

std::vector<std::string> environmentFor(const XServer &server, const QString &home)
{
    std::vector<std::string> env;
    for (const std::string &entry : currentEnvironment()) {
        if (!entry.starts_with("HOME=") && !entry.starts_with("DISPLAY=")
            && !entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("WAYLAND_DISPLAY="))
            env.push_back(entry);
    }
    env.push_back("HOME=" + home.toStdString());
    env.push_back("DISPLAY=" + server.display());
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    return env;
}

// Time from the start until the window is mapped, and the peak memory one second later.
std::optional<Sample> measureStart(
    XServer &server, const std::vector<std::string> &command, const QString &home)
{
    server.discardEvents();
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = startProgram(command, environmentFor(server, home));
    if (pid < 0)
        return std::nullopt;
    const bool mapped = server.waitForMappedWindow(pid, 20s);
    const auto shown = std::chrono::steady_clock::now();
    Sample sample;
    if (mapped) {
        sample.milliseconds = std::chrono::duration<double, std::milli>(shown - started).count();
        sample.cpuMilliseconds = cpuMilliseconds(pid);
        std::this_thread::sleep_for(1s);
        sample.peakMiB = peakResidentMiB(pid);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!mapped || sample.peakMiB == 0)
        return std::nullopt;
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One line: the medians of one measure for the program, its floor and the empty window, and the
// program's ratios to both.
void printMedians(const char *program, const char *measure, const std::vector<Sample> samples[3],
    double Sample::*value)
{
    double medians[3];
    for (int which = 0; which < 3; ++which) {
        std::vector<double> values;
        for (const Sample &sample : samples[which])
            values.push_back(sample.*value);
        medians[which] = median(values);
    }
    std::printf("%-8s %-8s | %7.1f %7.1f %7.1f | %5.2fx %5.2fx\n", program, measure, medians[0],
        medians[1], medians[2], medians[0] / medians[1], medians[0] / medians[2]);
}

// Starts the program, its floor and the empty window in turn, the order reversed every other
// round so that a drift of the machine's load falls on all three alike.
bool measure(XServer &server, const Program &program, const std::vector<std::string> &emptyWindow,
    const QString &home, int rounds)
{
    const std::vector<std::string> *commands[]
        = {&program.command, &program.floorCommand, &emptyWindow};
    std::vector<Sample> samples[3];
    // A first round only warms the caches of the files the programs load.
    for (int round = -1; round < rounds; ++round) {
        for (int step = 0; step < 3; ++step) {
            const int which = round % 2 != 0 ? 2 - step : step;
            const std::optional<Sample> sample = measureStart(server, *commands[which], home);
            if (!sample) {
                std::printf("%s: a start showed no window\n", commands[which]->front().c_str());
                return false;
            }
            if (round >= 0)
                samples[which].push_back(*sample);
        }
    }
    printMedians(program.name, "time ms", samples, &Sample::milliseconds);
    printMedians(program.name, "CPU ms", samples, &Sample::cpuMilliseconds);
    printMedians(program.name, "peak MiB", samples, &Sample::peakMiB);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    XServer server;
    if (!server.isRunning()) {
        std::fputs("could not start Xvfb\n", stderr);
        return 1;
    }
    const std::vector<std::string> emptyWindow {STARTUP_FLOOR, "empty"};
    const Program torvale {"Torvale", {TORVALE}, {STARTUP_FLOOR, "torvale"}};
    const Program ambrel {"Ambrel", {AMBREL}, {STARTUP_FLOOR, "ambrel"}};

    // The smallest folder each program opens its window on: Ambrel ends on an empty pool.
    struct DataSize
    {
        const char *title;
        int poolQuestions[2]; // Torvale's, Ambrel's
        int sets;
    };
    const DataSize sizes[] = {
        {"smallest: Torvale on empty sets and pool, Ambrel on one pool question", {0, 1}, 0},
        {"10 questions: 10 pool questions, one set of 10", {10, 10}, 1},
        {"full: 32767 pool questions, 300 sets of 10", {32767, 32767}, 300},
    };
    std::printf("Medians of %d rounds: wall-clock and processor time until the window is "
                "mapped,\nVmHWM one second later; ratios to the program's own floor and to an "
                "empty window.\n",
        rounds);
    std::printf("program  measure  | program   floor   empty | /floor /empty\n");
    for (const DataSize &size : sizes) {
        std::printf("-- %s\n", size.title);
        std::unique_ptr<QTemporaryDir> home;
        int written = -1;
        for (const int which : {0, 1}) {
            const int poolQuestions = size.poolQuestions[which];
            if (poolQuestions != written) {
                home = std::make_unique<QTemporaryDir>();
                written = poolQuestions;
                if (!home->isValid() || !DataFolders::write(home->path(), written, size.sets)) {
                    std::fputs("could not write the data folder\n", stderr);
                    return 1;
                }
            }
            if (!measure(server, which == 0 ? torvale : ambrel, emptyWindow, home->path(), rounds))
                return 1;
        }
    }
    return 0;
}
