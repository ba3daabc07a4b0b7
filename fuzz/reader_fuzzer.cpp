// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the reading of one question format (FUZZ_FORMAT, set by the build): any bytes at all
// must read without a crash into questions that fit the question files, and the questions read
// must write to GIFT, Moodle XML and CSV and read back the same.

#include "exchange/formats.h"
#include "exchange/questionlayout.h"
#include "fuzzcheck.h"

#include <cstdint>

using QuestionFiles::QuestionRecord;

namespace {

// What the editor's boxes hold, which every question read must keep to.
void checkFits(const QuestionRecord &record)
{
    for (int field = 0; field < QuestionRecord::RightAnswerField; ++field)
        FUZZ_CHECK(record.fields[std::size_t(field)].size()
            <= (field < Exchange::TextLines ? Exchange::LineLength : Exchange::AnswerLength));
    const QString &right = record.fields[QuestionRecord::RightAnswerField];
    FUZZ_CHECK(right.size() == 1 && right[0] >= u'A' && right[0] <= u'D');
    FUZZ_CHECK(
        !record.fields[std::size_t(Exchange::TextLines + right[0].unicode() - u'A')].isEmpty());
    FUZZ_CHECK(record.toBytes().ok());
}

// GIFT loses the spaces at the ends of a line or answer, which every other reader may keep, and
// lists only the answers that are not empty, so that letters after an empty one move (and say so).
bool giftHolds(const QuestionRecord &record)
{
    return std::all_of(record.fields.begin(), record.fields.end(), [](const QString &field) {
        return field.trimmed().size() == field.size();
    }) && !Exchange::listedAnswers(record).moved;
}

void checkRoundTrip(const QList<QuestionRecord> &records, Exchange::Format format)
{
    const Exchange::WrittenFile written
        = Exchange::exportRecords(format, records, QStringLiteral("fuzz"));
    QList<QuestionRecord> kept;
    for (qsizetype i = 0, refused = 0; i < records.size(); ++i) {
        if (refused < written.refusals.size() && written.refusals[refused].question == i + 1)
            ++refused;
        else
            kept.append(records[i]);
    }
    const Exchange::ImportedFile read
        = Exchange::importText(format, Exchange::decodeBytes(written.bytes));
    FUZZ_CHECK(read.errors.isEmpty());
    FUZZ_CHECK(read.questions.size() == kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        FUZZ_CHECK(read.questions[i].record);
        FUZZ_CHECK(read.questions[i].record->fields == kept[i].fields);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Exchange::ImportedFile imported
        = Exchange::importText(Exchange::Format::FUZZ_FORMAT, Exchange::decodeBytes(bytes));

    QList<QuestionRecord> records;
    QList<QuestionRecord> giftRecords;
    for (const Exchange::ImportedQuestion &question : imported.questions) {
        FUZZ_CHECK(question.record.has_value() != !question.refusal.isEmpty());
        if (!question.record)
            continue;
        checkFits(*question.record);
        records.append(*question.record);
        if (giftHolds(*question.record))
            giftRecords.append(*question.record);
    }
    for (const Exchange::Category &category : imported.categories)
        FUZZ_CHECK(
            category.firstQuestion >= 0 && category.firstQuestion <= imported.questions.size());

    checkRoundTrip(records, Exchange::Format::Csv);
    checkRoundTrip(records, Exchange::Format::MoodleXml);
    checkRoundTrip(giftRecords, Exchange::Format::Gift);
    return 0;
}
