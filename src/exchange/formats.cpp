// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/formats.h"

#include "aikenformat.h"
#include "csvformat.h"
#include "giftformat.h"
#include "moodlexmlformat.h"

#include <QFileInfo>
#include <QRegularExpression>

using QuestionFiles::QuestionRecord;

namespace {

using Exchange::Format;

// The command-line name of each format. formatNamed compares case-sensitively against these, so
// "GIFT" or "Csv" matches none.
constexpr std::pair<Format, const char *> Names[] = {
    {Format::Gift, "gift"},
    {Format::Aiken, "aiken"},
    {Format::MoodleXml, "moodle-xml"},
    {Format::Csv, "csv"},
};

} // namespace

namespace Exchange {

std::optional<Format> formatNamed(const QString &name)
{
    for (const auto &[format, known] : Names) {
        if (name == QLatin1String(known))
            return format;
    }
    // An unknown name, including an empty one, gives no value.
    return std::nullopt;
}

std::optional<Format> detectFormat(const QString &fileName, const QString &text, QString &reason)
{
    // Only the part after the last dot counts, lowercased. So "quiz.GIFT" is GIFT, while
    // "quiz.gift.txt" falls through to the checks on the text.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    if (suffix == QLatin1String("xml"))
        return Format::MoodleXml;
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    // The pattern is compiled once. With the multiline option, ^ matches after every line end, so
    // ANSWER: counts at the very start of any line but not after leading spaces.
    static const QRegularExpression answerLine(
        QStringLiteral("^ANSWER:"), QRegularExpression::MultilineOption);
    // The order of the checks decides mixed texts: one with both an ANSWER: line and a {...} pair
    // is taken as Aiken.
    if (answerLine.match(text).hasMatch())
        return Format::Aiken;
    // A { with a } after it: found in one pass, whatever the text holds.
    if (const qsizetype open = text.indexOf(u'{'); open >= 0 && text.indexOf(u'}', open) > open)
        return Format::Gift;
    // `reason` is written only here. On every return with a format it keeps whatever it held
    // before.
    reason = QStringLiteral("the format is not known: no ANSWER: lines (Aiken), no {...} answer "
                            "blocks (GIFT); name it with --from");
    return std::nullopt;
}

ImportedFile importText(Format format, const DecodedText &text)
{
    // The decoding note goes into the collector before any reader runs, which is what puts it
    // first among the notes.
    ImportCollector file;
    if (const std::optional<Diagnostic> note = text.note())
        file.note(*note);
    switch (format) {
    case Format::Gift:
        readGift(text.text, file);
        break;
    case Format::Aiken:
        readAiken(text.text, file);
        break;
    case Format::MoodleXml:
        readMoodleXml(text.text, file);
        break;
    case Format::Csv:
        readCsv(text.text, file);
        break;
    }
    return file.take();
}

QString categoryName(const QString &path)
{
    // The platform escapes a / in a name as //: split at the others only.
    static const QRegularExpression separator(QStringLiteral("(?<!/)/(?!/)"));
    // The separator matches only a / with no / on either side. For "$course$/top/A//B" the last
    // part is "A//B", which the next line turns into "A/B".
    const QStringList parts = path.split(separator);
    // A path ending in a lone /, such as "top/", leaves an empty last part and so an empty name.
    QString name = parts.isEmpty() ? QString() : parts.last();
    return name.replace(QLatin1String("//"), QLatin1String("/")).trimmed();
}

QString fieldName(int field)
{
    // Only the right-answer field gets its name here. Every other field takes QuestionRecord's
    // description.
    return field == QuestionRecord::RightAnswerField ? QStringLiteral("right answer")
                                                     : QuestionRecord::fieldDescription(field);
}

WrittenFile exportRecords(Format format, const QList<QuestionRecord> &records, const QString &name)
{
    // Only GIFT and Moodle XML take `name`; the Aiken and CSV writers take the records alone.
    switch (format) {
    case Format::Gift:
        return writeGift(records, name);
    case Format::Aiken:
        return writeAiken(records);
    case Format::MoodleXml:
        return writeMoodleXml(records, name);
    case Format::Csv:
        return writeCsv(records);
    }
    // Each of the four enumerators returns inside the switch, so this is reached only with a value
    // outside them.
    Q_UNREACHABLE();
}

} // namespace Exchange
