// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "giftformat.h"
#include "giftsyntax.h"
#include "questionlayout.h"

using QuestionFiles::QuestionRecord;

namespace {

using namespace Exchange;

// The question lines as GIFT text: a blank line would end the question and a line starting with
// // or $CATEGORY: would be skipped, so the break before or after such a line is written as \n.
QString textOf(const QStringList &lines)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            const bool escaped = lines[i - 1].trimmed().isEmpty() || lines[i].trimmed().isEmpty()
                || lines[i].trimmed().startsWith(QLatin1String("//"))
                || lines[i].trimmed().startsWith(QLatin1String("$CATEGORY:"));
            text += escaped ? QStringLiteral("\\n") : QStringLiteral("\n");
        }
        text += GiftSyntax::escape(lines[i]);
    }
    return text;
}

QString questionOf(const QuestionRecord &record, const QString &title)
{
    const ListedAnswers answers = listedAnswers(record);
    QString text = QStringLiteral("::") + GiftSyntax::escape(title) + QStringLiteral("::")
        + textOf(usedLines(record)) + QStringLiteral(" {\n");
    for (qsizetype i = 0; i < answers.texts.size(); ++i) {
        text += i == answers.right ? QStringLiteral("\t=") : QStringLiteral("\t~");
        text += GiftSyntax::escape(answers.texts[i]) + QLatin1Char('\n');
    }
    return text + QStringLiteral("}\n");
}

} // namespace

namespace Exchange {

WrittenFile writeGift(const QList<QuestionRecord> &records, const QString &name)
{
    WrittenFile file;
    QString text;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const int number = int(i + 1);
        const QString refusal = listedExportRefusal(records[i], QStringLiteral("GIFT"));
        if (!refusal.isEmpty()) {
            file.refusals.append({0, number, refusal});
            continue;
        }
        if (listedAnswers(records[i]).moved)
            file.notes.append({0, number,
                QStringLiteral("GIFT lists only the answers that are not empty: letters move")});
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += questionOf(records[i], name + QLatin1Char(' ') + QString::number(number));
    }
    file.bytes = text.toUtf8();
    return file;
}

} // namespace Exchange
