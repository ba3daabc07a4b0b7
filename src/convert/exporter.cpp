// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exporter.h"

#include "exchange/formats.h"
#include "outputtarget.h"
#include "questionfiles/datafolder.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"

using QuestionFiles::DataFolder;
using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;
using QuestionFiles::Status;

namespace Convert {

namespace {

// The questions exported, and where each comes from, for the messages.
struct Source
{
    // The four lists run in parallel: entry i of each belongs to the same exported question, in
    // export order.
    QList<QuestionRecord> records;
    QStringList files;
    QList<int> lines;
    QList<int> numbers;
};

// What is read, or the message that says why it cannot be.
using Read = Result<Source, QString>;

Read readSet(const DataFolder &data, const QString &name)
{
    const QuestionSets sets(data.setsPath());
    if (!sets.exists(name))
        return QStringLiteral("There is no set named %1.").arg(name);
    Result<QList<QuestionRecord>> records = sets.readRecords(name);
    if (!records) {
        // It was there a moment ago.
        if (records.error().kind() == QuestionFileError::Kind::FileMissing)
            return QuestionFileError::setMissing(name).message();
        return records.error().message();
    }
    Source source;
    source.records = std::move(records).value();
    for (qsizetype i = 0; i < source.records.size(); ++i) {
        source.files.append(sets.pathOf(name));
        source.lines.append(int(i * QuestionRecord::FieldCount + 1));
        source.numbers.append(int(i + 1));
    }
    return source;
}

// Each pool question is read from its own file, so its line is always 1 and its number is the
// pool's own number, not its position; the first record that cannot be read ends the export with
// that message.
Read readPool(const DataFolder &data)
{
    const QuestionPool pool(data.poolPath());
    const Result<std::vector<int>> numbers = pool.numbers();
    if (!numbers)
        return numbers.error().message();
    Source source;
    for (const int number : numbers.value()) {
        const Result<QuestionRecord> record = pool.read(number);
        if (!record)
            return record.error().message();
        source.records.append(record.value());
        source.files.append(pool.pathOf(number));
        source.lines.append(1);
        source.numbers.append(number);
    }
    return source;
}

} // namespace

int runExport(const ConversionRequest &request, Report &report)
{
    // Checked first, so that a target refused costs no reading, and a dry run says it too.
    const OutputTarget target(request.output, request.force);
    // A refused target ends the export with status 1 before the data folder is opened at all.
    if (const Status allowed = target.check(); !allowed) {
        report.error(allowed.error().message());
        return 1;
    }
    const DataFolder data = DataFolder::forOption(request.dataFolder);
    // An empty set name selects the pool, and the writer is then given "pool" as the name.
    const bool pool = request.setName.isEmpty();
    const Read read = pool ? readPool(data) : readSet(data, request.setName);
    if (!read) {
        report.error(read.error());
        return 1;
    }
    const Source &source = read.value();
    // request.format is dereferenced unchecked, so an export request must carry a format here.
    const Exchange::WrittenFile written = Exchange::exportRecords(
        *request.format, source.records, pool ? QStringLiteral("pool") : request.setName);
    // The writer counts the questions from 1; the messages name them as the data folder does.
    const auto place = [&source, &report](const Diagnostic &diagnostic) {
        // The writer numbers questions from 1, so question 3 reads entry 2 of each list.
        const qsizetype i = diagnostic.question - 1;
        report.diagnostic(source.files[i], {source.lines[i], source.numbers[i], diagnostic.text});
    };
    for (const Diagnostic &note : written.notes)
        place(note);
    for (const Diagnostic &refusal : written.refusals)
        place(refusal);
    report.refused = int(written.refusals.size());
    // Without --keep-going any refusal ends with status 1 before anything is written; notes alone
    // never stop the export.
    if (report.refused > 0 && !request.keepGoing)
        return 1;
    // A dry run skips only the write, so its counts and messages match a real run.
    if (!request.dryRun) {
        if (const Status status = target.write(written.bytes); !status) {
            report.error(status.error().message());
            return 1;
        }
    }
    // With 10 questions and 2 refused, 8 are reported as converted; the status stays 1 whenever
    // any was refused, even with --keep-going.
    report.converted = int(source.records.size()) - report.refused;
    return report.refused > 0 ? 1 : 0;
}

} // namespace Convert
