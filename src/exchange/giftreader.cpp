// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/bounds.h"
#include "exchange/giftformat.h"
#include "exchange/giftsyntax.h"
#include "exchange/questionlayout.h"
#include "exchange/textdecoding.h"

namespace {

using namespace Exchange;
using GiftSyntax::TextFormat;

// The lines of one question: the lines between two blank lines, comments left out. A question
// longer than any question can be is only measured, never copied.
class Block
{
public:
    void add(QStringView line, int number)
    {
        if (m_firstLine == 0)
            m_firstLine = number;
        m_oversize = m_oversize || m_text.size() + line.size() > Bounds::MaxQuestionChars;
        if (m_oversize)
            return;
        if (!m_lineNumbers.isEmpty())
            m_text += u'\n';
        m_text += line;
        m_lineNumbers.append(number);
    }

    void clear()
    {
        m_text.resize(0);
        m_lineNumbers.resize(0);
        m_firstLine = 0;
        m_oversize = false;
    }

    bool isEmpty() const { return m_firstLine == 0; }
    bool isOversize() const { return m_oversize; }
    int firstLine() const { return m_firstLine; }
    const QString &text() const { return m_text; }

    // The file's line of a place in the text (or in the text with its escapes protected, which
    // keeps its line ends).
    int lineAt(QStringView text, qsizetype at) const
    {
        return m_lineNumbers.value(text.first(at).count(u'\n'), m_firstLine);
    }

private:
    QString m_text;
    QList<int> m_lineNumbers; // the file's line of each line of the text
    int m_firstLine = 0;
    bool m_oversize = false;
};

class GiftReader
{
public:
    explicit GiftReader(ImportCollector &file)
        : m_file(file)
    { }

    void read(QStringView text)
    {
        m_file.expect(text.size() / 16); // hardly a question is shorter
        LineReader lines(text);
        Block block;
        while (!m_stopped && lines.next()) {
            const QStringView line = lines.line().trimmed();
            if (line.startsWith(QLatin1String("//")))
                continue;
            const bool category = line.startsWith(QLatin1String("$CATEGORY:"));
            if (!line.isEmpty() && !category) {
                block.add(lines.line(), lines.number());
                continue;
            }
            if (!block.isEmpty())
                question(block);
            block.clear();
            if (category)
                m_file.category(lines.number(), line.sliced(10).trimmed().toString());
        }
        if (!m_stopped && !block.isEmpty())
            question(block);
        if (!m_dropped.isEmpty())
            m_file.note({m_droppedLine, 0,
                QStringLiteral("dropped from this file (questions have no place for them): %1")
                    .arg(m_dropped.join(QStringLiteral(", ")))});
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

    void question(const Block &block)
    {
        SourceQuestion question;
        question.line = block.firstLine();
        if (block.isOversize())
            question.refusal = QStringLiteral("more than %1 characters: longer than any question")
                                   .arg(Bounds::MaxQuestionChars);
        else
            read(block, question);
        m_stopped = !m_file.add(std::move(question));
    }

    void read(const Block &block, SourceQuestion &question)
    {
        const QString protectedText = GiftSyntax::protect(block.text());
        QStringView text = QStringView(protectedText).trimmed();
        if (text.startsWith(QLatin1String("::"))) {
            const qsizetype end = text.indexOf(QLatin1String("::"), 2);
            if (end > 0)
                drop(QStringLiteral("titles"), block.firstLine());
            text = text.sliced(end > 0 ? end + 2 : 2).trimmed();
        }
        const auto lineAt = [&](qsizetype at) {
            return block.lineAt(protectedText, text.data() - protectedText.constData() + at);
        };
        const qsizetype open = text.indexOf(u'{');
        const qsizetype close = text.indexOf(u'}');
        if (open < 0 && close < 0) {
            question.refusal = refusedType(QStringLiteral("description (no answers)"));
            return;
        }
        if (close >= 0 && (open < 0 || close < open)) {
            question.refusal
                = QStringLiteral("line %1: a } with no { before it").arg(lineAt(close));
            return;
        }
        if (close < 0) {
            question.refusal = QStringLiteral("the answers' { has no closing }");
            return;
        }
        // Anything but escaped braces besides the one block would be read as question text
        // (two questions without a blank line between them, or a second block).
        qsizetype stray = text.first(close).indexOf(u'{', open + 1);
        if (stray < 0) {
            const qsizetype nextOpen = text.indexOf(u'{', close + 1);
            const qsizetype nextClose = text.indexOf(u'}', close + 1);
            stray = nextOpen < 0 ? nextClose
                                 : (nextClose < 0 ? nextOpen : std::min(nextOpen, nextClose));
        }
        if (stray >= 0) {
            question.refusal = QStringLiteral("line %1: a second answer block, or a { or } "
                                              "that should be written \\{ or \\}")
                                   .arg(lineAt(stray));
            return;
        }
        QString before = text.first(open).toString();
        // The missing-word form: the answers stand where the word is missing.
        if (const QStringView after = text.sliced(close + 1); !after.trimmed().isEmpty())
            before += QStringLiteral("_____") + after.toString();
        QStringView questionText = QStringView(before).trimmed();
        const TextFormat format = GiftSyntax::takeFormatMarker(questionText, TextFormat::Moodle);
        question.textLines = finalText(questionText, format, question).split(u'\n');
        answers(text.sliced(open + 1, close - open - 1), format, block.firstLine(), question);
    }

    void answers(QStringView block, TextFormat questionFormat, int line, SourceQuestion &question)
    {
        if (const qsizetype general = block.lastIndexOf(QLatin1String("####")); general >= 0) {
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
        if (choices.hadEmpty)
            m_file.noteOnce(line,
                QStringLiteral("choices with no text dropped, as the platform drops them (a ~ "
                               "or = with nothing after it, as in ~=)"));
        question.right = choices.right;
        for (const QString &choice : choices.texts) {
            // Each answer is written as its question is, unless its own marker says otherwise.
            QStringView answer = QStringView(choice).trimmed();
            const TextFormat format = GiftSyntax::takeFormatMarker(answer, questionFormat);
            question.answers.append(finalText(answer, format, question));
        }
    }

    // The text as a question shows it: escapes resolved, HTML made plain.
    QString finalText(QStringView text, TextFormat format, SourceQuestion &question)
    {
        const QString unprotected = GiftSyntax::unprotect(text.trimmed().toString());
        if (format != TextFormat::Html && format != TextFormat::Moodle)
            return unprotected;
        const PlainText plain = plainTextOfHtml(
            unprotected, format == TextFormat::Html ? LineEnds::Space : LineEnds::Break);
        question.htmlChanges |= plain.changes;
        if (question.refusal.isEmpty())
            question.refusal = plain.refusal;
        return plain.text;
    }

    ImportCollector &m_file;
    QStringList m_dropped;
    int m_droppedLine = 0;
    bool m_stopped = false;
};

} // namespace

namespace Exchange {

void readGift(QStringView text, ImportCollector &file)
{
    GiftReader(file).read(text);
}

} // namespace Exchange
