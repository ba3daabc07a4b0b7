// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/textdecoding.h"
#include "giftformat.h"
#include "giftsyntax.h"
#include "htmltext.h"
#include "questionlayout.h"

#include <QRegularExpression>

namespace {

using namespace Exchange;

// The lines of one question: the lines between two blank lines, without comments.
struct Block
{
    int line = 0;
    QString text;
};

// The block's text: its lines joined by line breaks, in one allocation.
QString joined(const QList<QStringView> &lines)
{
    qsizetype size = lines.size();
    for (const QStringView line : lines)
        size += line.size();
    QString text;
    text.reserve(size);
    for (const QStringView line : lines) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += line;
    }
    return text;
}

QList<Block> blocksOf(const QString &text)
{
    QList<Block> blocks;
    int firstLine = 0;
    QList<QStringView> current;
    const QList<QStringView> lines = splitLines(text);
    for (qsizetype i = 0; i <= lines.size(); ++i) {
        const QStringView line = i < lines.size() ? lines[i].trimmed() : QStringView();
        if (line.startsWith(QLatin1String("//")) || line.startsWith(QLatin1String("$CATEGORY:")))
            continue;
        if (!line.isEmpty()) {
            if (current.isEmpty())
                firstLine = int(i + 1);
            current.append(lines[i]);
        } else if (!current.isEmpty()) {
            blocks.append({firstLine, joined(current)});
            current.clear();
        }
    }
    return blocks;
}

// The marker [html], [moodle], [plain] or [markdown] at the start of a text, taken off; true for
// HTML.
bool takeFormatMarker(QString &text)
{
    if (!text.trimmed().startsWith(QLatin1Char('[')))
        return false;
    static const QRegularExpression marker(
        QStringLiteral("^\\s*\\[(html|moodle|plain|markdown)\\]"));
    const QRegularExpressionMatch match = marker.match(text);
    if (!match.hasMatch())
        return false;
    text = text.mid(match.capturedEnd());
    return match.captured(1) == QLatin1String("html");
}

// The text as a question shows it: escapes resolved, HTML made plain.
QString finalText(QString text, SourceQuestion &question)
{
    const bool html = takeFormatMarker(text);
    text = GiftSyntax::unprotect(text.trimmed());
    if (!html)
        return text;
    return plainTextOfHtml(text, question.refusal);
}

class GiftReader
{
public:
    ParsedFile read(const QString &text)
    {
        for (const Block &block : blocksOf(text))
            m_file.questions.append(question(block));
        if (!m_dropped.isEmpty())
            m_file.notes.append({m_droppedLine, 0,
                QStringLiteral("dropped from this file (questions have no place for them): %1")
                    .arg(m_dropped.join(QStringLiteral(", ")))});
        return m_file;
    }

private:
    void drop(const QString &what, int line)
    {
        if (m_dropped.contains(what))
            return;
        if (m_dropped.isEmpty())
            m_droppedLine = line;
        m_dropped.append(what);
    }

    SourceQuestion question(const Block &block)
    {
        SourceQuestion question;
        question.line = block.line;
        QString text = GiftSyntax::protect(block.text).trimmed();
        if (text.startsWith(QLatin1String("::"))) {
            const qsizetype end = text.indexOf(QLatin1String("::"), 2);
            if (end > 0) {
                drop(QStringLiteral("titles"), block.line);
                text = text.mid(end + 2);
            }
        }
        const qsizetype open = text.indexOf(QLatin1Char('{'));
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open);
        if (open < 0)
            question.refusal = refusedType(QStringLiteral("description (no answers)"));
        else if (close < 0)
            question.refusal = QStringLiteral("the answers' { has no closing }");
        if (!question.refusal.isEmpty())
            return question;
        QString before = text.left(open);
        const QString after = text.mid(close + 1);
        // The missing-word form: the answers stand where the word is missing.
        if (!after.trimmed().isEmpty())
            before += QStringLiteral("_____") + after;
        const QString plain = finalText(before, question);
        question.textLines = plain.split(QLatin1Char('\n'));
        answers(text.mid(open + 1, close - open - 1), block.line, question);
        return question;
    }

    void answers(QString block, int line, SourceQuestion &question)
    {
        if (const qsizetype general = block.indexOf(QLatin1String("####")); general >= 0) {
            drop(QStringLiteral("feedback"), line);
            block.truncate(general);
        }
        const GiftSyntax::Choices choices = GiftSyntax::choicesOf(block.trimmed());
        if (!choices.refusal.isEmpty()) {
            question.refusal = choices.refusal;
            return;
        }
        if (choices.hadFeedback)
            drop(QStringLiteral("feedback"), line);
        if (choices.hadPenalties)
            drop(QStringLiteral("penalties"), line);
        question.right = choices.right;
        for (const QString &answer : choices.texts)
            question.answers.append(finalText(answer, question));
    }

    ParsedFile m_file;
    QStringList m_dropped;
    int m_droppedLine = 0;
};

} // namespace

namespace Exchange {

ParsedFile readGift(const QString &text)
{
    return GiftReader().read(text);
}

} // namespace Exchange
