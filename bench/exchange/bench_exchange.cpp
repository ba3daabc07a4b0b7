// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each format with a full set of 3276 questions: parsing (bytes to questions) and writing
// (questions to bytes), without the data folder. Each is measured next to its floor: decoding the
// format's bytes to a QString and splitting it into lines. The summary at the end gives each as
// a multiple of its floor; the goal is 5 for GIFT, Aiken and CSV and 10 for Moodle XML. On a busy
// machine, --benchmark_repetitions=5 makes the summary use the medians.
//
// fit/long-line breaks one source line of N characters into question lines: its time per
// character stays the same however long the line (the complexity line says O(N)).

#include "exchange/formats.h"
#include "exchange/questionlayout.h"
#include "exchange/textdecoding.h"
#include "questionfiles/questionsets.h"
#include "ratioreporter.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;

namespace {

using Exchange::Format;

constexpr int FullSet = QuestionSets::MaxFields / QuestionRecord::FieldCount;

// A question that fills every box, with words, as an author who uses all the space.
QuestionRecord fullQuestion(int n)
{
    QuestionRecord record;
    for (int field = 0; field < 5; ++field)
        record.fields[std::size_t(field)] = QStringLiteral("Question %1 line %2 says what it asks")
                                                .arg(n)
                                                .arg(field + 1)
                                                .leftJustified(45, QLatin1Char('.'));
    for (int field = 5; field < 9; ++field)
        record.fields[std::size_t(field)] = QStringLiteral("Answer %1 of question %2")
                                                .arg(QChar(u'A' + field - 5))
                                                .arg(n)
                                                .leftJustified(40, QLatin1Char('.'));
    record.fields[9] = QStringLiteral("C");
    return record;
}

const QList<QuestionRecord> &fullSet()
{
    static const QList<QuestionRecord> records = [] {
        QList<QuestionRecord> all;
        for (int n = 1; n <= FullSet; ++n)
            all.append(fullQuestion(n));
        return all;
    }();
    return records;
}

const std::map<std::string, Format> &formats()
{
    static const std::map<std::string, Format> all = {{"gift", Format::Gift},
        {"aiken", Format::Aiken}, {"moodle-xml", Format::MoodleXml}, {"csv", Format::Csv}};
    return all;
}

// The bytes of the full set in each format, written once.
const QByteArray &bytesOf(Format format)
{
    static std::map<Format, QByteArray> cache;
    auto found = cache.find(format);
    if (found == cache.end())
        found = cache
                    .emplace(format,
                        Exchange::exportRecords(format, fullSet(), QStringLiteral("full")).bytes)
                    .first;
    return found->second;
}

void parseBench(benchmark::State &state, Format format)
{
    const QByteArray &bytes = bytesOf(format);
    for (auto _ : state) {
        const Exchange::ImportedFile file
            = Exchange::importText(format, Exchange::decodeText(bytes));
        benchmark::DoNotOptimize(file.questions.size());
    }
}

void writeBench(benchmark::State &state, Format format)
{
    for (auto _ : state) {
        const Exchange::WrittenFile file
            = Exchange::exportRecords(format, fullSet(), QStringLiteral("full"));
        benchmark::DoNotOptimize(file.bytes.size());
    }
}

// A line of words, as a long paragraph without line ends, fitted into question lines.
void longLineBench(benchmark::State &state)
{
    const QString word = QStringLiteral("question ");
    const QString line = word.repeated(state.range(0) / word.size());
    for (auto _ : state) {
        Exchange::SourceQuestion question;
        question.textLines = {line};
        question.answers = {QStringLiteral("a"), QStringLiteral("b")};
        question.right = 0;
        const Exchange::ImportedQuestion fitted = Exchange::fitQuestion(std::move(question));
        benchmark::DoNotOptimize(fitted.refusal.size());
    }
    state.SetComplexityN(line.size());
}

void floorBench(benchmark::State &state, Format format)
{
    const QByteArray &bytes = bytesOf(format);
    for (auto _ : state) {
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        benchmark::DoNotOptimize(lines.size());
    }
}

void printSummary(const RatioReporter &reporter)
{
    std::printf("\n%-18s %12s %12s %7s %6s\n", "operation", "cpu us", "floor us", "ratio", "goal");
    bool allWithinGoal = true;
    for (const auto &[name, format] : formats()) {
        const double goal = format == Format::MoodleXml ? 10 : 5;
        const double floorTime = reporter.timeOf("floor/" + name);
        for (const std::string operation : {"parse", "write"}) {
            const double time = reporter.timeOf(operation + "/" + name);
            if (time == 0 || floorTime == 0)
                continue;
            const double ratio = time / floorTime;
            allWithinGoal = allWithinGoal && ratio <= goal;
            std::printf("%-18s %12.1f %12.1f %7.2f %6.0f%s\n", (operation + " " + name).c_str(),
                time, floorTime, ratio, goal, ratio > goal ? "  above goal" : "");
        }
    }
    std::printf("%s\n",
        allWithinGoal ? "Every ratio is within its goal." : "Some ratios are above their goal.");
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    for (const auto &[name, format] : formats()) {
        benchmark::RegisterBenchmark(("parse/" + name).c_str(), parseBench, format)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("write/" + name).c_str(), writeBench, format)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("floor/" + name).c_str(), floorBench, format)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("fit/long-line", longLineBench)
        ->RangeMultiplier(4)
        ->Range(1 << 12, 1 << 22)
        ->Complexity(benchmark::oN)
        ->Unit(benchmark::kMicrosecond);
    RatioReporter reporter(RatioReporter::Clock::Processor);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}
