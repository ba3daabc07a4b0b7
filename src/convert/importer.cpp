// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importer.h"

#include "exchange/formats.h"
#include "exchange/textdecoding.h"
#include "questionfiles/datafolder.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"

#include <QFile>

using QuestionFiles::DataFolder;
using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;
using QuestionFiles::Status;
using QuestionFiles::success;

namespace Convert {

using Exchange::Format;
using Exchange::ImportedFile;
using Exchange::ImportedQuestion;

namespace {

Status importIntoSet(
    const DataFolder &data, const ConversionRequest &request, const QList<QuestionRecord> &records)
{
    const QuestionSets sets(data.setsPath());
    const bool exists = sets.exists(request.setName);
    if (exists && !request.append)
        return QuestionFileError::cannotWrite(sets.pathOf(request.setName),
            QStringLiteral("the set exists; give --append to add to it"));
    if (const Status room = sets.checkRoom(request.setName, int(records.size())); !room)
        return room;
    if (request.dryRun)
        return success();
    if (const Result<bool> made = data.create(); !made)
        return made.error();
    if (records.isEmpty())
        return exists ? success() : sets.start(request.setName);
    return sets.append(request.setName, records);
}

Status importIntoPool(const DataFolder &data, const ConversionRequest &request,
    const QList<QuestionRecord> &records, Report &report)
{
    const QuestionPool pool(data.poolPath());
    if (const Status room = pool.checkRoom(int(records.size())); !room)
        return room;
    if (request.dryRun)
        return success();
    if (const Result<bool> made = data.create(); !made)
        return made.error();
    QList<int> added;
    for (const QuestionRecord &record : records) {
        const Result<int> number = pool.add(record);
        if (number) {
            added.append(number.value());
            continue;
        }
        // All or nothing: the files added so far go again.
        for (const int taken : std::as_const(added)) {
            if (const Status removed = pool.remove(taken); !removed)
                report.error(removed.error().message());
        }
        return number.error();
    }
    return success();
}

// The questions of the file, each refusal reported; no value when the file cannot be used.
std::optional<ImportedFile> readFile(const ConversionRequest &request, Report &report)
{
    QFile file(request.file);
    if (!file.open(QIODevice::ReadOnly)) {
        report.error(QuestionFileError::cannotRead(request.file, file.errorString()).message());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        report.error(QuestionFileError::cannotRead(request.file, file.errorString()).message());
        return std::nullopt;
    }
    // Decoded with its note: a file read as Windows-1252 says so.
    const Exchange::DecodedText text = Exchange::decodeBytes(bytes);
    QString reason;
    const std::optional<Format> format
        = request.format ? request.format : Exchange::detectFormat(request.file, text.text, reason);
    if (!format) {
        report.diagnostic(request.file, {0, 0, reason});
        return std::nullopt;
    }
    ImportedFile imported = Exchange::importText(*format, text);
    for (const Diagnostic &note : std::as_const(imported.notes))
        report.diagnostic(request.file, note);
    for (const Diagnostic &error : std::as_const(imported.errors))
        report.diagnostic(request.file, error);
    if (!imported.errors.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < imported.questions.size(); ++i) {
        const ImportedQuestion &question = imported.questions[i];
        if (!question.record)
            report.diagnostic(request.file, {question.line, int(i + 1), question.refusal});
    }
    return imported;
}

} // namespace

int runImport(const ConversionRequest &request, Report &report)
{
    const std::optional<ImportedFile> imported = readFile(request, report);
    if (!imported)
        return 1;
    QList<QuestionRecord> records;
    for (const ImportedQuestion &question : imported->questions) {
        if (question.record)
            records.append(*question.record);
    }
    report.refused = int(imported->questions.size() - records.size());
    if (report.refused > 0 && !request.keepGoing)
        return 1;

    const DataFolder data = DataFolder::forOption(request.dataFolder);
    const Status written = request.setName.isEmpty()
        ? importIntoPool(data, request, records, report)
        : importIntoSet(data, request, records);
    if (!written) {
        report.error(written.error().message());
        return 1;
    }
    report.imported = int(records.size());
    return report.refused > 0 ? 1 : 0;
}

} // namespace Convert
