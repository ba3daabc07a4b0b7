// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/bounds.h"
#include "exchange/questionlayout.h"
#include "exchange/textdecoding.h"
#include "giftformat.h"
#include "giftsyntax.h"
#include "htmltext.h"
#include "questionlayout.h"

namespace {

using namespace Exchange;
using GiftSyntax::TextFormat;

// The lines of one question: the lines between two blank lines, comments left out. Most blocks
// are a stretch of the file as it is, which is viewed, not copied; one that is not (a comment
// inside, CR LF line ends) is copied line by line. A question longer than any question can be is
// only measured, never copied.
class Block
{
public:
    explicit Block(QStringView source)
        : m_source(source)
    { }

    void add(QStringView line, int number)
    {
        const qsizetype at = line.data() - m_source.data();
        if (m_firstLine == 0) {
            m_firstLine = number;
            m_start = at;
            m_end = at;
        }
        m_oversize = m_oversize || size() + line.size() > Bounds::MaxQuestionChars;
        if (m_oversize)
            return;
        m_lineNumbers.append(number);
        const bool follows = m_lineNumbers.size() == 1
            || (m_copy.isNull() && at == m_end + 1 && m_source[m_end] == u'\n');
        if (follows) {
            m_end = at + line.size();
            return;
        }
        if (m_copy.isNull())
            m_copy = m_source.sliced(m_start, m_end - m_start).toString();
        m_copy += u'\n';
        m_copy += line;
    }

    void clear()
    {
        m_copy = QString();
        m_lineNumbers.resize(0);
        m_firstLine = 0;
        m_oversize = false;
    }

    bool isEmpty() const { return m_firstLine == 0; }
    bool isOversize() const { return m_oversize; }
    int firstLine() const { return m_firstLine; }
    QStringView text() const
    {
        return m_copy.isNull() ? m_source.sliced(m_start, m_end - m_start) : QStringView(m_copy);
    }

    // The file's line of a place in the text (or in the text with its escapes protected, which
    // keeps its line ends).
    int lineAt(QStringView text, qsizetype at) const
    {
        return m_lineNumbers.value(text.first(at).count(u'\n'), m_firstLine);
    }

private:
    qsizetype size() const { return m_copy.isNull() ? m_end - m_start : m_copy.size(); }

    QStringView m_source;
    qsizetype m_start = 0; // the stretch of the source the block is, while it is one
    qsizetype m_end = 0;
    QString m_copy; // the block, once it is no stretch of the source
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
        Block block(text);
        while (!m_stopped && lines.next()) {
            const QStringView line = lines.line().trimmed();
            if (line.startsWith(u'/') && line.startsWith(QLatin1String("//")))
                continue;
            const bool category
                = line.startsWith(u'$') && line.startsWith(QLatin1String("$CATEGORY:"));
            if (!line.isEmpty() && !category) {
                block.add(lines.line(), lines.number());
                continue;
            }
            // A blank line ends the question before it, and so does a category line.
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
        // Escapes are protected in a copy; most blocks have none, and are read where they are.
        QString protectedCopy;
        QStringView whole = block.text();
        const bool escaped = whole.contains(u'\\');
        if (escaped) {
            protectedCopy = GiftSyntax::protect(whole);
            whole = protectedCopy;
        }
        QStringView text = whole.trimmed();
        if (text.startsWith(QLatin1String("::"))) {
            const qsizetype end = text.indexOf(QLatin1String("::"), 2);
            if (end > 0)
                drop(QStringLiteral("titles"), block.firstLine());
            text = text.sliced(end > 0 ? end + 2 : 2).trimmed();
        }
        const auto lineAt
            = [&](qsizetype at) { return block.lineAt(whole, text.data() - whole.data() + at); };
        const qsizetype open = text.indexOf(u'{');
        const qsizetype close = open < 0 ? text.indexOf(u'}') : text.indexOf(u'}', open);
        if (open < 0 && close < 0) {
            question.refusal = refusedType(QStringLiteral("description (no answers)"));
            return;
        }
        if (open < 0 || text.first(open).contains(u'}')) {
            question.refusal = QStringLiteral("line %1: a } with no { before it")
                                   .arg(lineAt(open < 0 ? close : text.indexOf(u'}')));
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
            const QStringView after = text.sliced(close + 1);
            const qsizetype nextOpen = after.indexOf(u'{');
            const qsizetype nextClose = after.indexOf(u'}');
            const qsizetype next = nextOpen < 0 ? nextClose
                : nextClose < 0                 ? nextOpen
                                                : std::min(nextOpen, nextClose);
            stray = next < 0 ? -1 : close + 1 + next;
        }
        if (stray >= 0) {
            question.refusal = QStringLiteral("line %1: a second answer block, or a { or } "
                                              "that should be written \\{ or \\}")
                                   .arg(lineAt(stray));
            return;
        }
        QStringView questionText = text.first(open).trimmed();
        // The missing-word form: the answers stand where the word is missing.
        QString missingWord;
        if (const QStringView after = text.sliced(close + 1); !after.trimmed().isEmpty()) {
            missingWord = text.first(open).toString() + QStringLiteral("_____") + after.toString();
            questionText = QStringView(missingWord).trimmed();
        }
        const TextFormat format = GiftSyntax::takeFormatMarker(questionText, TextFormat::Moodle);
        question.textLines = finalText(questionText, format, escaped, question).split(u'\n');
        answers(
            text.sliced(open + 1, close - open - 1), format, escaped, block.firstLine(), question);
    }

    void answers(QStringView block, TextFormat questionFormat, bool escaped, int line,
        SourceQuestion &question)
    {
        if (block.contains(u'#')) {
            if (const qsizetype general = block.lastIndexOf(QLatin1String("####")); general >= 0) {
                drop(QStringLiteral("feedback"), line);
                block.truncate(general);
            }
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
        question.answers.reserve(choices.texts.size());
        for (const QStringView choice : choices.texts) {
            // Each answer is written as its question is, unless its own marker says otherwise.
            QStringView answer = choice.trimmed();
            const TextFormat format = GiftSyntax::takeFormatMarker(answer, questionFormat);
            question.answers.append(finalText(answer, format, escaped, question));
        }
    }

    // The text as a question shows it: escapes resolved, HTML made plain.
    QString finalText(QStringView text, TextFormat format, bool escaped, SourceQuestion &question)
    {
        QString plain = text.trimmed().toString();
        if (escaped)
            plain = GiftSyntax::unprotect(plain);
        if (format != TextFormat::Html && format != TextFormat::Moodle)
            return plain;
        PlainText html = plainTextOfHtml(
            plain, format == TextFormat::Html ? LineEnds::Space : LineEnds::Break);
        question.htmlChanges |= html.changes;
        if (question.refusal.isEmpty())
            question.refusal = html.refusal;
        return std::move(html.text);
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
