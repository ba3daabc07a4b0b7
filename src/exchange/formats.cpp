// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/formats.h"

#include "aikenformat.h"
#include "csvformat.h"
#include "giftformat.h"
#include "moodlexmlformat.h"
#include "questionlayout.h"

#include <QFileInfo>
#include <QRegularExpression>

using QuestionFiles::QuestionRecord;

namespace {

using Exchange::Format;

constexpr std::pair<Format, const char *> Names[] = {
    {Format::Gift, "gift"},
    {Format::Aiken, "aiken"},
    {Format::MoodleXml, "moodle-xml"},
    {Format::Csv, "csv"},
};

} // namespace

namespace Exchange {

QString formatName(Format format)
{
    for (const auto &[known, name] : Names) {
        if (known == format)
            return QString::fromLatin1(name);
    }
    Q_UNREACHABLE();
}

std::optional<Format> formatNamed(const QString &name)
{
    for (const auto &[format, known] : Names) {
        if (name == QLatin1String(known))
            return format;
    }
    return std::nullopt;
}

std::optional<Format> detectFormat(const QString &fileName, const QString &text, QString &reason)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    if (suffix == QLatin1String("xml"))
        return Format::MoodleXml;
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    static const QRegularExpression answerLine(
        QStringLiteral("^ANSWER:"), QRegularExpression::MultilineOption);
    static const QRegularExpression answerBlock(QStringLiteral("\\{[^}]*\\}"));
    if (answerLine.match(text).hasMatch())
        return Format::Aiken;
    if (answerBlock.match(text).hasMatch())
        return Format::Gift;
    reason = QStringLiteral("the format is not known: no ANSWER: lines (Aiken), no {...} answer "
                            "blocks (GIFT); name it with --from");
    return std::nullopt;
}

ImportedFile importText(Format format, const QString &text)
{
    ParsedFile parsed;
    switch (format) {
    case Format::Gift:
        parsed = readGift(text);
        break;
    case Format::Aiken:
        parsed = readAiken(text);
        break;
    case Format::MoodleXml:
        parsed = readMoodleXml(text);
        break;
    case Format::Csv:
        parsed = readCsv(text);
        break;
    }
    ImportedFile imported {{}, std::move(parsed.notes), std::move(parsed.errors)};
    imported.questions.reserve(parsed.questions.size());
    for (const SourceQuestion &question : parsed.questions)
        imported.questions.append(fitQuestion(question));
    return imported;
}

WrittenFile exportRecords(Format format, const QList<QuestionRecord> &records, const QString &name)
{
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
    Q_UNREACHABLE();
}

} // namespace Exchange
