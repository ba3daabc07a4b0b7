// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moodlexmlformat.h"
#include "questionlayout.h"

#include <QXmlStreamWriter>

using QuestionFiles::QuestionRecord;

namespace {

using namespace Exchange;

// Nests the text in an inner <text> element, which is the shape the reader's category and text
// parsing looks for.
void writeText(QXmlStreamWriter &xml, const QString &element, const QString &text)
{
    xml.writeStartElement(element);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

// A field with a control character XML cannot hold; empty when there is none.
QString xmlRefusal(const QuestionRecord &record)
{
    // Every field is scanned, tab being the only control let through; a field holding U+0007 gives
    // "U+0007", padded to four hex digits.
    for (int field = 0; field < QuestionRecord::FieldCount; ++field) {
        for (const QChar c : record.fields[std::size_t(field)]) {
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return QStringLiteral("XML cannot hold the character U+%1 in %2")
                    .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                    .arg(QuestionRecord::fieldDescription(field));
        }
    }
    return {};
}

void writeQuestion(QXmlStreamWriter &xml, const QuestionRecord &record, const QString &title)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
    writeText(xml, QStringLiteral("name"), title);
    QStringList lines;
    // The text lines are joined with \n, trailing empty ones included; marked plain_text, the
    // reader returns them unchanged and splits them at \n again.
    for (int i = 0; i < TextLines; ++i)
        lines.append(record.fields[std::size_t(i)]);
    xml.writeStartElement(QStringLiteral("questiontext"));
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
    xml.writeTextElement(QStringLiteral("text"), lines.join(QLatin1Char('\n')));
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
    xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("ABCD"));
    const QString &right = record.fields[QuestionRecord::RightAnswerField];
    // Each of the AnswerCount slots is written, empty ones too, and only the slot whose letter
    // matches the right-answer field gets fraction 100.
    for (int i = 0; i < AnswerCount; ++i) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"),
            right == letterOf(i) ? QStringLiteral("100") : QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("plain_text"));
        xml.writeTextElement(QStringLiteral("text"), record.fields[std::size_t(TextLines + i)]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

namespace Exchange {

WrittenFile writeMoodleXml(const QList<QuestionRecord> &records, const QString &name)
{
    WrittenFile file;
    QXmlStreamWriter xml(&file.bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // A category question comes first, so that the reader files every question under
    // "$course$/top/" followed by the name.
    xml.writeStartElement(QStringLiteral("quiz"));
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    writeText(xml, QStringLiteral("category"), QStringLiteral("$course$/top/") + name);
    xml.writeEndElement();
    // Titles and refusal numbers both use the position in records from 1, so a refused record
    // leaves a gap in the titles rather than renumbering the rest.
    for (qsizetype i = 0; i < records.size(); ++i) {
        QString refusal = exportRefusal(records[i]);
        // exportRefusal goes first, so xmlRefusal only scans records whose right answer is a valid
        // letter.
        if (refusal.isEmpty())
            refusal = xmlRefusal(records[i]);
        if (!refusal.isEmpty())
            file.refusals.append({0, int(i + 1), refusal});
        else
            writeQuestion(xml, records[i], name + QLatin1Char(' ') + QString::number(i + 1));
    }
    // Also closes the <quiz> element, which is still open.
    xml.writeEndDocument();
    return file;
}

} // namespace Exchange
