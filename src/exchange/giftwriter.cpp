// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/htmltext.h"
#include "exchange/questionlayout.h"
#include "giftformat.h"
#include "giftsyntax.h"

#include <algorithm>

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

// Whether a text starts with what a reader would take for its format marker.
bool startsWithMarker(QStringView text)
{
    QStringView rest = text;
    GiftSyntax::takeFormatMarker(rest, GiftSyntax::TextFormat::Moodle);
    return rest.size() != text.size();
}

// Unmarked text is the platform's own format, HTML; plain text that would read otherwise as HTML
// ("<b>", "&amp;", two spaces, an empty first line) is marked [plain], which its answers then
// take too.
bool needsPlainMarker(const QStringList &lines, const QStringList &answers)
{
    const auto readsOtherwise
        = [](const QString &text) { return !readsAsWrittenInHtml(text, LineEnds::Break); };
    return readsOtherwise(lines.join(u'\n'))
        || std::any_of(answers.begin(), answers.end(), readsOtherwise)
        || (!lines.isEmpty() && startsWithMarker(lines.first()));
}

QString questionOf(const QuestionRecord &record, const QString &title)
{
    const ListedAnswers answers = listedAnswers(record);
    const QStringList lines = usedLines(record);
    QString text = QStringLiteral("::") + GiftSyntax::escape(title) + QStringLiteral("::")
        + (needsPlainMarker(lines, answers.texts) ? QStringLiteral("[plain]") : QString())
        + textOf(lines) + QStringLiteral(" {\n");
    for (qsizetype i = 0; i < answers.texts.size(); ++i) {
        const QString &answer = answers.texts[i];
        text += i == answers.right ? QStringLiteral("\t=") : QStringLiteral("\t~");
        // A wrong answer that starts like a weight gets its weight written before it, and an
        // answer that starts like a marker a marker of its own, so that neither is read as one.
        if (i != answers.right && GiftSyntax::weightLength(answer) > 0)
            text += QStringLiteral("%0%");
        if (startsWithMarker(answer))
            text += QStringLiteral("[plain]");
        text += GiftSyntax::escape(answer) + QLatin1Char('\n');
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
