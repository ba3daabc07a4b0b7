// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicecredits.h"
#include "exchange/bounds.h"
#include "exchange/htmltext.h"
#include "exchange/questionlayout.h"
#include "moodlexmlformat.h"

#include <QXmlStreamReader>

namespace {

using namespace Exchange;

// Hands the text to the XML reader a piece at a time. A run of text, a CDATA section or a comment
// longer than a question can be is cut short on the way, so that the reader, which holds each of
// them whole, never holds more than that: the text of a question so long is refused anyway, and
// the content of an embedded file is never read. Markup itself that long is no file of questions:
// the feed then ends.
class XmlFeed
{
public:
    explicit XmlFeed(QStringView text)
        : m_text(text)
    { }

    // The next piece, a stretch of whole runs and constructs; empty after the last.
    QString nextPiece()
    {
        constexpr qsizetype PieceSize = 256 * 1024;
        const qsizetype size = m_text.size();
        QString piece;
        qsizetype start = m_position; // the stretch fed as it is
        // Feeds the stretch up to `from` and leaves out what follows up to `to`.
        const auto cut = [&](qsizetype from, qsizetype to) {
            take(piece, start, from);
            m_skippedLines += lineEnds(m_text.sliced(from, to - from));
            m_cuts.append({m_fedLines, m_skippedLines});
            m_linesCountedTo = to;
            start = to;
        };
        while (m_position < size && piece.size() + (m_position - start) < PieceSize) {
            const QStringView rest = m_text.sliced(m_position);
            if (rest.startsWith(QLatin1String("<!--")))
                m_position = enclosed(m_position + 4, QLatin1String("-->"), cut);
            else if (rest.startsWith(QLatin1String("<![CDATA[")))
                m_position = enclosed(m_position + 9, QLatin1String("]]>"), cut);
            else if (rest.startsWith(u'<') && !markup())
                break;
            else if (!rest.startsWith(u'<'))
                m_position = text(cut);
        }
        take(piece, start, m_position);
        return piece;
    }

    // The file's line of a line the XML reader counts in what it was fed.
    int originalLine(qint64 fedLine) const
    {
        int skipped = 0;
        for (const auto &[cutLine, skippedSoFar] : m_cuts) {
            if (cutLine < fedLine)
                skipped = skippedSoFar;
        }
        return int(fedLine) + skipped;
    }

    // The line of markup too long to be any question's, which ended the feed; 0 when none did.
    int markupTooLongLine() const { return m_markupTooLongLine; }

private:
    // A run of character data up to the next <; where the feed goes on.
    template<typename Cut> qsizetype text(Cut cut)
    {
        if (m_nextOpen < m_position) {
            m_nextOpen = m_text.indexOf(u'<', m_position);
            if (m_nextOpen < 0)
                m_nextOpen = m_text.size();
        }
        if (m_nextOpen - m_position <= Bounds::MaxQuestionChars)
            return m_nextOpen;
        // One character more than a question holds is kept, so that the text is known too long;
        // and never is it cut inside a character reference, which would break the XML.
        qsizetype end = m_position + Bounds::MaxQuestionChars + 1;
        const QStringView last = m_text.sliced(end - 64, 64); // longer than any reference
        if (const qsizetype ampersand = last.lastIndexOf(u'&');
            ampersand >= 0 && !last.sliced(ampersand).contains(u';'))
            end -= last.size() - ampersand;
        cut(end, m_nextOpen);
        return m_nextOpen;
    }

    // The inside of a comment or a CDATA section from `from`, and what closes it.
    template<typename Cut> qsizetype enclosed(qsizetype from, QLatin1String closing, Cut cut)
    {
        qsizetype end = m_text.indexOf(closing, from);
        if (end < 0)
            end = m_text.size();
        if (end - from > Bounds::MaxQuestionChars)
            cut(from + Bounds::MaxQuestionChars + 1, end);
        return std::min(end + closing.size(), m_text.size());
    }

    // A tag, declaration or instruction, up to its >; false when it is longer than a question.
    bool markup()
    {
        qsizetype end = m_text.indexOf(u'>', m_position);
        if (end < 0)
            end = m_text.size();
        if (end - m_position > Bounds::MaxQuestionChars) {
            m_markupTooLongLine = m_fedLines + m_skippedLines
                + lineEnds(m_text.sliced(m_linesCountedTo, m_position - m_linesCountedTo));
            m_position = m_text.size();
            return false;
        }
        m_position = std::min(end + 1, m_text.size());
        return true;
    }

    // The line ends of a stretch of the text: LF, and CR but before LF, so that a CR LF split
    // between two stretches counts once.
    int lineEnds(QStringView stretch) const
    {
        int ends = int(stretch.count(u'\n'));
        for (qsizetype i = stretch.indexOf(u'\r'); i >= 0; i = stretch.indexOf(u'\r', i + 1)) {
            const qsizetype at = stretch.data() - m_text.data() + i;
            if (at + 1 >= m_text.size() || m_text[at + 1] != u'\n')
                ++ends;
        }
        return ends;
    }

    void take(QString &piece, qsizetype from, qsizetype to)
    {
        const QStringView stretch = m_text.sliced(from, to - from);
        m_fedLines += lineEnds(stretch);
        m_linesCountedTo = to;
        piece += stretch;
    }

    QStringView m_text;
    qsizetype m_position = 0;
    qsizetype m_nextOpen = -1; // the next < in the text, found once per run
    qsizetype m_linesCountedTo = 0; // where the lines fed or left out were counted up to
    int m_fedLines = 1;
    int m_skippedLines = 0;
    QList<std::pair<int, int>> m_cuts; // the line fed at each cut, and the lines left out so far
    int m_markupTooLongLine = 0;
};

// How a text is written, as its format attribute says.
enum class TextFormat { Html, MoodleAuto, Plain };

TextFormat formatOf(QStringView name, TextFormat missing)
{
    if (name.isEmpty())
        return missing;
    if (name == QLatin1String("moodle_auto_format"))
        return TextFormat::MoodleAuto;
    if (name == QLatin1String("plain_text") || name == QLatin1String("markdown")
        || name == QLatin1String("wiki_like"))
        return TextFormat::Plain;
    return TextFormat::Html; // as the platform takes "html" and any name it does not know
}

QString fractionName(double fraction)
{
    return QStringLiteral("fraction %1").arg(fraction);
}

QString attributeEscaped(QStringView value)
{
    QString out = value.toString();
    out.replace(u'&', QLatin1String("&amp;"));
    out.replace(u'"', QLatin1String("&quot;"));
    out.replace(u'<', QLatin1String("&lt;"));
    return out;
}

// The content of a <text> element as written: characters, and the markup of any elements in it
// (HTML written without CDATA), up to a question's size.
struct TextContent
{
    QString text;
    bool hasElements = false;
    bool tooLong = false;

    void append(QStringView characters)
    {
        tooLong = tooLong || text.size() + characters.size() > Bounds::MaxQuestionChars;
        if (!tooLong)
            text += characters;
    }
};

class MoodleXmlReader
{
public:
    MoodleXmlReader(QStringView text, ImportCollector &file)
        : m_feed(text)
        , m_file(file)
    { }

    void read(QStringView text)
    {
        m_file.expect(text.size() / 128); // no question's element is shorter
        if (nextStartElement() && m_xml.name() == QLatin1String("quiz")) {
            while (!m_stopped && nextStartElement()) {
                if (m_xml.name() == QLatin1String("question"))
                    question();
                else
                    skipElement();
            }
        } else if (!m_xml.hasError()) {
            m_file.error(line(), QStringLiteral("no <quiz> element"));
        }
        if (const int tooLong = m_feed.markupTooLongLine(); tooLong != 0) {
            m_file.discardQuestions();
            m_file.error(tooLong,
                QStringLiteral("markup of more than %1 characters: this is no file of questions")
                    .arg(Bounds::MaxQuestionChars));
        } else if (m_xml.hasError() && !m_stopped) {
            // A file cut short or broken is refused whole, not for the questions it still had.
            m_file.discardQuestions();
            m_file.error(
                line(), QStringLiteral("not well-formed XML: %1").arg(m_xml.errorString()));
        }
    }

private:
    int line() const { return m_feed.originalLine(m_xml.lineNumber()); }

    // The next token, feeding the reader as it runs out.
    QXmlStreamReader::TokenType next()
    {
        for (;;) {
            const QXmlStreamReader::TokenType type = m_xml.readNext();
            if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return type;
            const QString piece = m_feed.nextPiece();
            if (piece.isEmpty())
                return type;
            m_xml.addData(piece);
        }
    }

    // Moves to the next child element; false at the end of the current one, or of the file.
    bool nextStartElement()
    {
        for (;;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
    }

    // Reads past the end of the current element; whether it held any text but white space.
    bool skipElement()
    {
        bool hasText = false;
        for (int depth = 1; depth > 0;) {
            switch (next()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                hasText = hasText || !m_xml.isWhitespace();
                break;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return hasText;
            default:
                break;
            }
        }
        return hasText;
    }

    TextContent textContent()
    {
        TextContent content;
        for (int depth = 0;;) {
            switch (next()) {
            case QXmlStreamReader::Characters:
                content.append(m_xml.text());
                break;
            case QXmlStreamReader::EntityReference:
                content.append(
                    QString(QLatin1Char('&') + m_xml.name().toString() + QLatin1Char(';')));
                break;
            case QXmlStreamReader::StartElement: {
                content.hasElements = true;
                ++depth;
                QString tag = QLatin1Char('<') + m_xml.qualifiedName().toString();
                for (const QXmlStreamAttribute &attribute : m_xml.attributes())
                    tag += QStringLiteral(" %1=\"%2\"")
                               .arg(attribute.qualifiedName(), attributeEscaped(attribute.value()));
                content.append(QString(tag + QLatin1Char('>')));
                break;
            }
            case QXmlStreamReader::EndElement:
                if (depth-- == 0)
                    return content;
                content.append(QString(
                    QLatin1String("</") + m_xml.qualifiedName().toString() + QLatin1Char('>')));
                break;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return content;
            default:
                break;
            }
        }
    }

    // The plain text of the <text> of the current element, written in `format`.
    QString text(TextFormat format, SourceQuestion &question)
    {
        TextContent content;
        while (nextStartElement()) {
            if (m_xml.name() == QLatin1String("text")) {
                content = textContent();
            } else if (m_xml.name() == QLatin1String("file")) {
                question.refusal
                    = QStringLiteral("the text embeds a file, which a question cannot show");
                skipElement();
            } else {
                skipElement(); // feedback and the like
            }
        }
        if (content.tooLong) {
            if (question.refusal.isEmpty())
                question.refusal = QStringLiteral("more than %1 characters: longer than any "
                                                  "question")
                                       .arg(Bounds::MaxQuestionChars);
            return {};
        }
        // Elements in a text are HTML written without CDATA, whatever the format says.
        if (content.hasElements && format == TextFormat::Plain)
            format = TextFormat::Html;
        if (format == TextFormat::Plain)
            return content.text;
        const PlainText plain = plainTextOfHtml(
            content.text, format == TextFormat::MoodleAuto ? LineEnds::Break : LineEnds::Space);
        question.htmlChanges |= plain.changes;
        if (question.refusal.isEmpty())
            question.refusal = plain.refusal;
        return plain.text;
    }

    TextFormat formatAttribute(TextFormat missing) const
    {
        return formatOf(m_xml.attributes().value(QLatin1String("format")), missing);
    }

    void category()
    {
        const int at = line();
        while (nextStartElement()) {
            if (m_xml.name() != QLatin1String("category")) {
                skipElement();
                continue;
            }
            while (nextStartElement()) {
                if (m_xml.name() == QLatin1String("text"))
                    m_file.category(at, textContent().text.trimmed());
                else
                    skipElement();
            }
        }
    }

    void question()
    {
        const QString type = m_xml.attributes().value(QLatin1String("type")).toString();
        if (type == QLatin1String("category")) {
            category();
            return;
        }
        SourceQuestion question;
        question.line = line();
        question.keepSpaces = true;
        if (type != QLatin1String("multichoice") && type != QLatin1String("truefalse"))
            question.refusal = refusedType(type);
        TextFormat questionFormat = TextFormat::Html; // the platform's default
        QList<double> fractions;
        while (nextStartElement()) {
            if (m_xml.name() == QLatin1String("questiontext")) {
                questionFormat = formatAttribute(TextFormat::Html);
                question.textLines = text(questionFormat, question).split(u'\n');
            } else if (m_xml.name() == QLatin1String("answer")) {
                fractions.append(m_xml.attributes().value(QLatin1String("fraction")).toDouble());
                question.answers.append(text(formatAttribute(questionFormat), question));
            } else if (m_xml.name() == QLatin1String("image_base64")) {
                // The platform's old way of adding an image to a question.
                if (skipElement() && question.refusal.isEmpty())
                    question.refusal
                        = QStringLiteral("the text embeds <img>, which a question cannot show");
            } else {
                skipElement();
            }
        }
        if (m_xml.hasError())
            return;
        if (question.refusal.isEmpty())
            judge(fractions, type == QLatin1String("truefalse"), question);
        m_stopped = !m_file.add(std::move(question));
    }

    // The right answer by the fractions. A true/false question's answers stand for true and false
    // by their text, or, in files that wrote them in another language, by their place.
    void judge(const QList<double> &fractions, bool trueFalse, SourceQuestion &question)
    {
        const RightChoice right = rightChoiceOf(fractions, fractionName);
        question.refusal = right.refusal;
        question.right = right.index;
        if (right.penalties)
            m_file.note({question.line, m_file.count() + 1,
                QStringLiteral("negative fractions of wrong answers dropped")});
        if (!trueFalse || right.index < 0)
            return;
        const QString answer = question.answers.value(right.index).trimmed();
        const bool trueIsRight = answer == QLatin1String("true")
            || (answer != QLatin1String("false") && right.index == 0);
        question.answers = {QStringLiteral("True"), QStringLiteral("False")};
        question.right = trueIsRight ? 0 : 1;
    }

    XmlFeed m_feed;
    QXmlStreamReader m_xml;
    ImportCollector &m_file;
    bool m_stopped = false;
};

} // namespace

namespace Exchange {

void readMoodleXml(QStringView text, ImportCollector &file)
{
    MoodleXmlReader(text, file).read(text);
}

} // namespace Exchange
