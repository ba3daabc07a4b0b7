// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exporter.h"

#include "exchange/formats.h"
#include "questionfiles/datafolder.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

using QuestionFiles::DataFolder;
using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;
using QuestionFiles::Status;
using QuestionFiles::success;

namespace Convert {

namespace {

// The questions exported, and where each comes from, for the messages.
struct Source
{
    QList<QuestionRecord> records;
    QStringList files;
    QList<int> lines;
    QList<int> numbers;
};

Result<Source> readSet(const DataFolder &data, const QString &name)
{
    const QuestionSets sets(data.setsPath());
    if (!sets.exists(name))
        return QuestionFileError::setMissing(name);
    Result<QList<QuestionRecord>> records = sets.readRecords(name);
    if (!records)
        return records.error();
    Source source;
    source.records = std::move(records).value();
    for (qsizetype i = 0; i < source.records.size(); ++i) {
        source.files.append(sets.pathOf(name));
        source.lines.append(int(i * QuestionRecord::FieldCount + 1));
        source.numbers.append(int(i + 1));
    }
    return source;
}

Result<Source> readPool(const DataFolder &data)
{
    const QuestionPool pool(data.poolPath());
    const Result<std::vector<int>> numbers = pool.numbers();
    if (!numbers)
        return numbers.error();
    Source source;
    for (const int number : numbers.value()) {
        const Result<QuestionRecord> record = pool.read(number);
        if (!record)
            return record.error();
        source.records.append(record.value());
        source.files.append(pool.pathOf(number));
        source.lines.append(1);
        source.numbers.append(number);
    }
    return source;
}

// Writes the bytes to the file named, whole or not at all, never over a file without --force.
Status writeOutput(const ConversionRequest &request, const QByteArray &bytes)
{
    if (request.output.isEmpty()) {
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
                != std::size_t(bytes.size())
            || std::fflush(stdout) != 0)
            return QuestionFileError::cannotWrite(
                QStringLiteral("standard output"), qt_error_string(errno));
        return success();
    }
    if (QFile::exists(request.output) && !request.force)
        return QuestionFileError::cannotWrite(
            request.output, QStringLiteral("the file exists; give --force to replace it"));
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QuestionFileError::cannotWrite(request.output, file.errorString());
    return success();
}

} // namespace

int runExport(const ConversionRequest &request, Report &report)
{
    const DataFolder data = DataFolder::forOption(request.dataFolder);
    const bool pool = request.setName.isEmpty();
    const Result<Source> read = pool ? readPool(data) : readSet(data, request.setName);
    if (!read) {
        report.error(read.error().message());
        return 1;
    }
    const Source &source = read.value();
    const Exchange::WrittenFile written = Exchange::exportRecords(
        *request.format, source.records, pool ? QStringLiteral("pool") : request.setName);
    // The writer counts the questions from 1; the messages name them as the data folder does.
    const auto place = [&source, &report](const Diagnostic &diagnostic) {
        const qsizetype i = diagnostic.question - 1;
        report.diagnostic(source.files[i], {source.lines[i], source.numbers[i], diagnostic.text});
    };
    for (const Diagnostic &note : written.notes)
        place(note);
    for (const Diagnostic &refusal : written.refusals)
        place(refusal);
    report.refused = int(written.refusals.size());
    if (report.refused > 0 && !request.keepGoing)
        return 1;
    if (!request.dryRun) {
        if (const Status status = writeOutput(request, written.bytes); !status) {
            report.error(status.error().message());
            return 1;
        }
    }
    report.exported = int(source.records.size()) - report.refused;
    return report.refused > 0 ? 1 : 0;
}

} // namespace Convert
