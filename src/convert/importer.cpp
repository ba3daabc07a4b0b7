// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importer.h"

#include "categorysets.h"
#include "exchange/formats.h"
#include "exchange/textdecoding.h"
#include "inputfile.h"
#include "interruption.h"
#include "outputtarget.h"
#include "progress.h"
#include "questionfiles/datafolder.h"
#include "questionfiles/poolimport.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"
#include "questionfiles/setsimport.h"
#include "questionlisting.h"

#include <cstdio>
#include <tuple>

using QuestionFiles::DataFolder;
using QuestionFiles::PoolImport;
using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;
using QuestionFiles::SetsImport;
using QuestionFiles::Status;
using QuestionFiles::success;

namespace Convert {

using Exchange::Format;
using Exchange::ImportedFile;
using Exchange::ImportedQuestion;

namespace {

// The questions that go into the data folder, and where each stands in the file.
struct Accepted
{
    QList<QuestionRecord> records;
    QList<int> numbers; // counting from 1, as the messages do
    QList<int> lines;
    QList<QString> setNames; // with --category-sets, the set of each
};

// Whether `count` questions may go into the named set as the request says.
Status checkSet(const QuestionSets &sets, const QString &name, int count, bool append)
{
    if (sets.exists(name) && !append)
        return QuestionFileError::cannotWrite(
            sets.pathOf(name), QStringLiteral("the set exists; give --append to add to it"));
    return sets.checkRoom(name, count);
}

Status importIntoSet(
    const DataFolder &data, const ConversionRequest &request, const QList<QuestionRecord> &records)
{
    const QuestionSets sets(data.setsPath());
    if (const Status fits = checkSet(sets, request.setName, int(records.size()), request.append);
        !fits)
        return fits;
    // Nothing to add makes no set: an empty one would only stand in the way of the next try.
    if (request.dryRun || records.isEmpty())
        return success();
    if (const Result<bool> made = data.create(); !made)
        return made.error();
    return sets.append(request.setName, records);
}

// Adds each category's questions to its set as one import: all of the sets get theirs, or none
// does, also when a signal stops it. `stoppedBy` gets the signal that did.
Status importIntoCategorySets(const DataFolder &data, const ConversionRequest &request,
    const Accepted &accepted, const QList<CategorySet> &categories, int &stoppedBy)
{
    const QuestionSets sets(data.setsPath());
    for (const CategorySet &set : categories) {
        if (const Status fits = checkSet(sets, set.name, int(set.questions.size()), request.append);
            !fits)
            return fits;
    }
    if (request.dryRun || categories.isEmpty())
        return success();
    if (const Result<bool> made = data.create(); !made)
        return made.error();
    const InterruptionWatch interruption;
    SetsImport import(sets);
    if (const Status begun = import.begin(); !begun)
        return begun;
    for (const CategorySet &set : categories) {
        if ((stoppedBy = interruption.signal()))
            return import.takeBack();
        QList<QuestionRecord> records;
        for (const qsizetype index : set.questions)
            records.append(accepted.records[index]);
        if (const Status added = import.add(set.name, records); !added) {
            std::ignore = import.takeBack();
            return added;
        }
    }
    if ((stoppedBy = interruption.signal()))
        return import.takeBack();
    return import.commit();
}

// Adds the questions to the pool as one import: all of them, or none also when a signal stops
// it. `stoppedBy` gets the signal that did.
Status importIntoPool(const DataFolder &data, const ConversionRequest &request,
    const QList<QuestionRecord> &records, int &stoppedBy)
{
    const QuestionPool pool(data.poolPath());
    if (const Status room = pool.checkRoom(int(records.size())); !room)
        return room;
    if (request.dryRun || records.isEmpty())
        return success();
    if (const Result<bool> made = data.create(); !made)
        return made.error();
    const InterruptionWatch interruption;
    PoolImport import(pool);
    if (const Status begun = import.begin(int(records.size())); !begun)
        return begun;
    Progress progress(int(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i) {
        if ((stoppedBy = interruption.signal()))
            return import.takeBack();
        if (const Status added = import.add(records[i]); !added) {
            // All or nothing: what was added so far goes again, and the first error is told.
            std::ignore = import.takeBack();
            return added;
        }
        progress.update(int(i + 1));
    }
    progress.clear();
    if ((stoppedBy = interruption.signal()))
        return import.takeBack();
    return import.commit();
}

// The text of the input; no value when it cannot be read, the report saying why.
std::optional<Exchange::DecodedText> readText(const ConversionRequest &request, Report &report)
{
    const Result<QByteArray> bytes = readInput(request.file);
    if (!bytes) {
        report.error(bytes.error().message());
        return std::nullopt;
    }
    // Decoded with its note: a file read as Windows-1252 says so. The bytes go when this returns,
    // before the text is parsed: the two together are most of what an import ever holds.
    return Exchange::decodeBytes(bytes.value());
}

// The questions of the file, each refusal reported; no value when the file cannot be used.
std::optional<ImportedFile> readFile(const ConversionRequest &request, Report &report)
{
    const std::optional<Exchange::DecodedText> text = readText(request, report);
    if (!text)
        return std::nullopt;
    const QString name = inputName(request.file);
    QString reason;
    const std::optional<Format> format = request.format
        ? request.format
        : Exchange::detectFormat(request.file, text->text, reason);
    if (!format) {
        report.diagnostic(name, {0, 0, reason});
        return std::nullopt;
    }
    ImportedFile imported = Exchange::importText(*format, *text);
    for (const Diagnostic &note : std::as_const(imported.notes))
        report.diagnostic(name, note);
    for (const Diagnostic &error : std::as_const(imported.errors))
        report.diagnostic(name, error);
    if (!imported.errors.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < imported.questions.size(); ++i) {
        const ImportedQuestion &question = imported.questions[i];
        if (!question.record)
            report.diagnostic(name, {question.line, int(i + 1), question.refusal});
    }
    return imported;
}

Accepted acceptedOf(const ImportedFile &imported)
{
    Accepted accepted;
    for (qsizetype i = 0; i < imported.questions.size(); ++i) {
        const ImportedQuestion &question = imported.questions[i];
        if (!question.record)
            continue;
        accepted.records.append(*question.record);
        accepted.numbers.append(int(i + 1));
        accepted.lines.append(question.line);
    }
    return accepted;
}

// Prints the questions as --show lays them out, on standard output.
Status show(const Accepted &accepted)
{
    for (qsizetype i = 0; i < accepted.records.size(); ++i) {
        const QByteArray listing = questionListing(
            accepted.numbers[i], accepted.lines[i], accepted.records[i], accepted.setNames.value(i))
                                       .toLocal8Bit();
        if (std::fwrite(listing.constData(), 1, std::size_t(listing.size()), stdout)
            != std::size_t(listing.size()))
            break;
    }
    if (std::ferror(stdout) || std::fflush(stdout) != 0)
        return standardOutputError();
    return success();
}

} // namespace

int runImport(const ConversionRequest &request, Report &report)
{
    Accepted accepted;
    QList<CategorySet> categories;
    {
        const std::optional<ImportedFile> imported = readFile(request, report);
        if (!imported)
            return 1;
        accepted = acceptedOf(*imported);
        report.refused = int(imported->questions.size() - accepted.records.size());
        if (request.categorySets) {
            categories = categorySets(imported->categories, accepted.numbers, request.setName);
            accepted.setNames.resize(accepted.records.size());
            for (const CategorySet &set : std::as_const(categories)) {
                for (const qsizetype index : set.questions)
                    accepted.setNames[index] = set.name;
            }
        }
    }
    if (report.refused > 0 && !request.keepGoing)
        return 1;

    const DataFolder data = DataFolder::forOption(request.dataFolder);
    int stoppedBy = 0;
    const Status written = request.categorySets
        ? importIntoCategorySets(data, request, accepted, categories, stoppedBy)
        : request.setName.isEmpty() ? importIntoPool(data, request, accepted.records, stoppedBy)
                                    : importIntoSet(data, request, accepted.records);
    if (!written) {
        report.error(written.error().message());
        return 1;
    }
    if (stoppedBy) {
        report.error(QStringLiteral("interrupted: nothing was imported"));
        return InterruptionWatch::exitStatusOf(stoppedBy);
    }
    report.converted = int(accepted.records.size());
    if (request.show) {
        if (const Status shown = show(accepted); !shown) {
            report.error(shown.error().message());
            return 1;
        }
    }
    return report.refused > 0 ? 1 : 0;
}

} // namespace Convert
