// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// Prints as usual and keeps each benchmark's time per iteration for a summary of ratios: wall
// time, or processor time for work that is all computation (it shakes less than wall time on a
// shared machine).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    enum class Clock { Wall, Processor };

    // Colours only on a terminal, so that saved figures stay plain text.
    explicit RatioReporter(Clock clock = Clock::Wall)
        : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_None)
        , m_clock(clock)
    { }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (!run.error_occurred)
                times[run.benchmark_name()]
                    = m_clock == Clock::Wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        }
    }

    // The benchmark's time: the median of its repetitions when it was repeated
    // (--benchmark_repetitions, steadier on a busy machine); 0 when it did not run.
    double timeOf(const std::string &name) const
    {
        for (const std::string &key : {name + "_median", name}) {
            if (const auto found = times.find(key); found != times.end())
                return found->second;
        }
        return 0;
    }

    std::map<std::string, double> times;

private:
    Clock m_clock;
};
