// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmltext.h"

#include "exchange/htmlentities.h"

#include <QList>
#include <algorithm>
#include <cstring>
#include <optional>

namespace {

using namespace Exchange;

// What an element does to the text.
enum class Role {
    // An element whose name is not in Roles also gets this role, so only its tags are dropped and
    // its content is written as text.
    Ignored, // its tags go, its content stays: html, body, unknown elements
    Formatting, // the same, noted as formatting dropped: b, i, span, font ...
    Block, // starts and ends a line: p, div ...
    ListBlock, // the same, noted as formatting dropped: li, ul, blockquote ...
    LineBreak,
    // Table and Row both end the current line and restart the row's cell count; Cell writes " | "
    // before every cell of a row except its first.
    Table,
    Row,
    Cell,
    Link,
    Superscript,
    Subscript,
    Preformatted,
    Skipped, // its content is no text: script, style, head
    Media, // refused
};

// A tag name, in lower case, with its role; roleOf compares names regardless of case, so <P> and
// <p> match.
struct ElementRole
{
    const char *name;
    Role role;
};

// roleOf scans this list from start to end, so the lookup does not rely on its order; a name that
// is not listed reads as Ignored.
constexpr ElementRole Roles[] = {
    {"a", Role::Link},
    {"abbr", Role::Formatting},
    {"address", Role::Block},
    {"article", Role::Block},
    {"aside", Role::Block},
    {"audio", Role::Media},
    {"b", Role::Formatting},
    {"big", Role::Formatting},
    {"blockquote", Role::ListBlock},
    {"br", Role::LineBreak},
    {"caption", Role::Block},
    {"center", Role::ListBlock},
    {"cite", Role::Formatting},
    {"code", Role::Formatting},
    {"dd", Role::ListBlock},
    {"del", Role::Formatting},
    {"details", Role::Block},
    {"div", Role::Block},
    {"dl", Role::ListBlock},
    {"dt", Role::ListBlock},
    {"em", Role::Formatting},
    {"embed", Role::Media},
    {"figcaption", Role::Block},
    {"figure", Role::Block},
    {"font", Role::Formatting},
    {"footer", Role::Block},
    {"h1", Role::ListBlock},
    {"h2", Role::ListBlock},
    {"h3", Role::ListBlock},
    {"h4", Role::ListBlock},
    {"h5", Role::ListBlock},
    {"h6", Role::ListBlock},
    {"head", Role::Skipped},
    {"header", Role::Block},
    {"hr", Role::ListBlock},
    {"i", Role::Formatting},
    {"iframe", Role::Media},
    {"img", Role::Media},
    {"ins", Role::Formatting},
    {"kbd", Role::Formatting},
    {"li", Role::ListBlock},
    {"main", Role::Block},
    {"mark", Role::Formatting},
    {"math", Role::Media},
    {"nav", Role::Block},
    {"object", Role::Media},
    {"ol", Role::ListBlock},
    {"p", Role::Block},
    {"pre", Role::Preformatted},
    {"q", Role::Formatting},
    {"s", Role::Formatting},
    {"samp", Role::Formatting},
    {"script", Role::Skipped},
    {"section", Role::Block},
    {"small", Role::Formatting},
    {"span", Role::Formatting},
    {"strike", Role::Formatting},
    {"strong", Role::Formatting},
    {"style", Role::Skipped},
    {"sub", Role::Subscript},
    {"summary", Role::Block},
    {"sup", Role::Superscript},
    {"svg", Role::Media},
    {"table", Role::Table},
    {"tbody", Role::Ignored},
    {"td", Role::Cell},
    {"tfoot", Role::Ignored},
    {"th", Role::Cell},
    {"thead", Role::Ignored},
    {"tr", Role::Row},
    {"tt", Role::Formatting},
    {"u", Role::Formatting},
    {"ul", Role::ListBlock},
    {"var", Role::Formatting},
    {"video", Role::Media},
};

// A tag name must start with an ASCII letter, so the < of "1 < 2" or "<3" is written as text.
bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// HTML's five space characters; U+00A0 is not among them, and character() handles it separately.
bool isHtmlSpace(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\r':
    case u'\f':
        return true;
    default:
        return false;
    }
}

// Linear and case-insensitive: "SPAN", "Span" and "span" all give Formatting, and "custom-tag"
// gives Ignored.
Role roleOf(QStringView name)
{
    const auto found
        = std::find_if(std::begin(Roles), std::end(Roles), [name](const ElementRole &known) {
              return QLatin1String(known.name).compare(name, Qt::CaseInsensitive) == 0;
          });
    return found == std::end(Roles) ? Role::Ignored : found->role;
}

// A tag as written: <name attributes>, </name>, <name/>.
struct Tag
{
    // A view into the HTML with its case as written; roleOf ignores that case.
    QStringView name;
    bool closing = false;
    // Set only when a slash is the last thing before the >, because a following attribute clears
    // it: "<br/>" is self-closing, "<a / href=x>" is not.
    bool selfClosing = false;
    std::optional<QStringView> href; // the link's address as written, entities not yet decoded
    qsizetype end = 0; // just past the >
};

// The tag at `at` (a <), or nothing when the < starts no tag and is a character of the text, as
// in "1 < 2" or a < that no > ever closes.
std::optional<Tag> readTag(QStringView html, qsizetype at)
{
    const qsizetype size = html.size();
    Tag tag;
    qsizetype i = at + 1;
    tag.closing = i < size && html[i] == u'/';
    if (tag.closing)
        ++i;
    // After < or </, a space, a digit or the end of the text means that no tag starts here.
    if (i >= size || !isAsciiLetter(html[i]))
        return std::nullopt;
    const qsizetype nameStart = i;
    while (i < size && !isHtmlSpace(html[i]) && html[i] != u'/' && html[i] != u'>')
        ++i;
    tag.name = html.sliced(nameStart, i - nameStart);
    for (;;) {
        while (i < size && (isHtmlSpace(html[i]) || html[i] == u'/')) {
            tag.selfClosing = html[i] == u'/';
            ++i;
        }
        // A text that ends inside a tag gives no tag, so the < is written as a character.
        if (i >= size)
            return std::nullopt;
        if (html[i] == u'>') {
            tag.end = i + 1;
            return tag;
        }
        // An attribute follows, so a slash written before it did not close the tag.
        tag.selfClosing = false;
        const qsizetype attributeStart = i;
        while (i < size && !isHtmlSpace(html[i]) && html[i] != u'=' && html[i] != u'>'
            && html[i] != u'/')
            ++i;
        const QStringView attribute = html.sliced(attributeStart, i - attributeStart);
        while (i < size && isHtmlSpace(html[i]))
            ++i;
        // An attribute without a value, as in <td nowrap>: the loop goes on to the next one.
        if (i >= size || html[i] != u'=')
            continue;
        ++i;
        while (i < size && isHtmlSpace(html[i]))
            ++i;
        // A text that ends just after the = gives no tag.
        if (i >= size)
            return std::nullopt;
        qsizetype valueStart = i;
        qsizetype valueEnd = i;
        // A quoted value runs to the matching quote, past any > or line end; without that quote
        // there is no tag.
        if (html[i] == u'"' || html[i] == u'\'') {
            valueStart = i + 1;
            valueEnd = html.indexOf(html[i], valueStart);
            if (valueEnd < 0)
                return std::nullopt;
            i = valueEnd + 1;
        } else {
            // An unquoted value stops only at a space or a >, so "<a href=x/>" gives the address
            // "x/" and is not self-closing.
            while (i < size && !isHtmlSpace(html[i]) && html[i] != u'>')
                ++i;
            valueEnd = i;
        }
        // Each href overwrites the one before, so the last href of the tag is kept.
        if (attribute.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0)
            tag.href = html.sliced(valueStart, valueEnd - valueStart);
    }
}

// References are read as they are in an attribute, so an address with "&copy=2" keeps its text;
// any character that starts no reference is copied as it is.
QString decodedAttribute(QStringView value)
{
    QString out;
    for (qsizetype i = 0; i < value.size();) {
        if (const auto reference = HtmlEntities::readReference(value.sliced(i), true)) {
            out += reference->text;
            i += reference->length;
        } else {
            out += value[i++];
        }
    }
    return out;
}

// A superscript or subscript that is a number, written inline; nothing for any other content,
// which stays as it is (the "er" of 1<sup>er</sup>).
std::optional<QString> inlineScript(const QString &content, Role role)
{
    // Every character must be a digit, except a single sign (+, - or U+2212) in the first place:
    // "-2" passes, while "+" alone (no digits) and "2a" do not.
    const QString number = content.trimmed();
    qsizetype digits = 0;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const char16_t c = number[i].unicode();
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (i > 0 || (c != u'-' && c != u'+' && c != u'\u2212'))
            return std::nullopt;
    }
    if (digits == 0)
        return std::nullopt;
    // H<sub>2</sub>O gives "H_2O".
    if (role == Role::Subscript)
        return QLatin1Char('_') + number;
    // Windows-1252 has the superscript digits 1, 2 and 3 only.
    QString superscript;
    // Only the digits 1, 2 and 3 give superscript characters; any other character turns the whole
    // number into ^N: "12" gives "¹²", while "10" and "-1" give "^10" and "^-1".
    for (const QChar c : number) {
        switch (c.unicode()) {
        case u'1':
            superscript += QChar(u'\u00B9');
            break;
        case u'2':
            superscript += QChar(u'\u00B2');
            break;
        case u'3':
            superscript += QChar(u'\u00B3');
            break;
        default:
            return QLatin1Char('^') + number;
        }
    }
    return superscript;
}

// Reads the HTML once, from start to end, writing the text as it goes.
class HtmlReader
{
public:
    // Holds a view of the HTML, so the string must outlive the reader; plainTextOfHtml builds and
    // reads it within one expression.
    HtmlReader(QStringView html, LineEnds lineEnds)
        : m_html(html)
        , m_lineEnds(lineEnds)
    { }

    PlainText read()
    {
        const qsizetype size = m_html.size();
        m_out.reserve(size);
        // Reading stops at the first refusal, which is set by a media element.
        for (qsizetype i = 0; i < size && m_result.refusal.isEmpty();) {
            const QChar c = m_html[i];
            // A < that starts neither a tag nor a declaration falls through and is written as a
            // character.
            if (c == u'<') {
                if (const std::optional<Tag> tag = readTag(m_html, i)) {
                    i = element(*tag);
                    continue;
                }
                if (const std::optional<qsizetype> end = declarationEnd(i)) {
                    i = *end;
                    continue;
                }
            } else if (c == u'&') {
                if (const auto reference = HtmlEntities::readReference(m_html.sliced(i))) {
                    // Each decoded character goes through character(), so &nbsp; acts as U+00A0
                    // and &#10; as a line end.
                    for (const QChar decoded : reference->text)
                        character(decoded);
                    i += reference->length;
                    continue;
                }
            } else if (c == u'\r' && i + 1 < size && m_html[i + 1] == u'\n') {
                ++i; // one line end
                continue;
            }
            character(c);
            ++i;
        }
        // A refused text returns with no text at all.
        if (!m_result.refusal.isEmpty())
            return m_result;
        // Elements still open at the end, such as an <a> that has no </a>, are closed from the
        // innermost out, so they still get their address or their inline form.
        while (!m_open.isEmpty())
            close(m_open.size() - 1);
        m_result.text = finished();
        return m_result;
    }

private:
    // Only links, superscripts and subscripts stay open, because their end rewrites text that has
    // already been written.
    struct OpenElement
    {
        Role role;
        qsizetype start; // where its content starts in the text written
        // The decoded and trimmed address; empty for superscripts and subscripts.
        QString href;
    };

    // Where reading goes on after a <!-- comment -->, <!DOCTYPE ...> or <?...?>, none of which is
    // text; nothing when the < at `at` starts none of them.
    std::optional<qsizetype> declarationEnd(qsizetype at) const
    {
        // A comment that is never closed hides the rest of the text.
        if (m_html.sliced(at).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = m_html.indexOf(QLatin1String("-->"), at + 4);
            return end < 0 ? m_html.size() : end + 3;
        }
        // A <! or <? that no > ends is not a declaration, so its < is written as text.
        if (at + 1 < m_html.size() && (m_html[at + 1] == u'!' || m_html[at + 1] == u'?')) {
            const qsizetype end = m_html.indexOf(u'>', at);
            if (end >= 0)
                return end + 1;
        }
        return std::nullopt;
    }

    qsizetype element(const Tag &tag)
    {
        const Role role = roleOf(tag.name);
        // An end tag acts on its role alone; it needs no matching start tag.
        if (tag.closing) {
            endElement(role);
            return tag.end;
        }
        switch (role) {
        case Role::Media:
            m_result.refusal = QStringLiteral("the text embeds <%1>, which a question cannot show")
                                   .arg(tag.name.toString().toLower());
            break;
        case Role::Skipped:
            // The content of script, style and head is jumped over up to the end tag; a
            // self-closing one has no content to jump.
            return tag.selfClosing ? tag.end : endOf(tag.name, tag.end);
        case Role::Formatting:
            m_result.changes |= HtmlChange::Formatting;
            break;
        case Role::ListBlock:
            m_result.changes |= HtmlChange::Formatting;
            blockBoundary();
            break;
        case Role::Block:
            blockBoundary();
            break;
        case Role::LineBreak:
            lineBreak();
            break;
        case Role::Table:
        case Role::Row:
            m_result.changes |= HtmlChange::Tables;
            m_inCell = false;
            blockBoundary();
            m_cellsInRow = 0;
            break;
        case Role::Cell:
            m_result.changes |= HtmlChange::Tables;
            // The first cell of a row writes nothing before it: "<tr><td>a</td><td>b</td></tr>"
            // gives "a | b".
            if (m_cellsInRow++ > 0) {
                chopSpaces();
                m_out += QLatin1String(" | ");
                m_pendingSpace = false;
            }
            m_inCell = true;
            break;
        case Role::Link:
        case Role::Superscript:
        case Role::Subscript:
            // A self-closing <a/> or <sup/> has no content, so nothing is opened that would have
            // to be closed later.
            if (!tag.selfClosing)
                m_open.append({role, m_out.size(),
                    tag.href ? decodedAttribute(*tag.href).trimmed() : QString()});
            break;
        case Role::Preformatted:
            blockBoundary();
            // A counter, so that nested <pre> elements keep their spaces until the outermost one
            // ends.
            ++m_preformatted;
            m_dropLineEnd = true; // HTML drops a line end just after <pre>
            break;
        case Role::Ignored:
            break;
        }
        return tag.end;
    }

    void endElement(Role role)
    {
        switch (role) {
        case Role::Block:
        case Role::ListBlock:
            blockBoundary();
            break;
        case Role::Table:
        case Role::Row:
            m_inCell = false;
            blockBoundary();
            m_cellsInRow = 0;
            break;
        case Role::Cell:
            m_inCell = false;
            break;
        case Role::Link:
        case Role::Superscript:
        case Role::Subscript:
            // The innermost open element of the same role is closed; an end tag with no such
            // element open does nothing.
            for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
                if (m_open[i].role == role) {
                    close(i);
                    break;
                }
            }
            break;
        case Role::Preformatted:
            // Kept at 0 or above, so a stray </pre> cannot undo a later <pre>.
            m_preformatted = std::max(0, m_preformatted - 1);
            blockBoundary();
            break;
        // End tags of the other roles, including </br>, change nothing.
        default:
            break;
        }
    }

    // Just past the end tag of a script or style, or the end of the text.
    qsizetype endOf(QStringView name, qsizetype from) const
    {
        // The end tag is searched for regardless of case, followed by its >; with none, the rest
        // of the text is skipped.
        const QString endTag = QLatin1String("</") + name.toString();
        const qsizetype found = m_html.indexOf(endTag, from, Qt::CaseInsensitive);
        const qsizetype end = found < 0 ? -1 : m_html.indexOf(u'>', found);
        return end < 0 ? m_html.size() : end + 1;
    }

    void close(qsizetype index)
    {
        // Only links, superscripts and subscripts are ever opened, so any element that is not a
        // link is a superscript or a subscript.
        const OpenElement element = m_open.takeAt(index);
        if (element.role == Role::Link)
            finishLink(element);
        else
            finishScript(element);
    }

    void finishLink(const OpenElement &link)
    {
        const QString &address = link.href;
        // Empty, in-page (#...) and javascript: addresses add nothing; the link's text stays on
        // its own.
        if (address.isEmpty() || address.startsWith(u'#')
            || address.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive))
            return;
        // The min guards a start past the end of the text, which happens when an enclosing script
        // rewrite has shortened it.
        const QString text = m_out.sliced(std::min(link.start, m_out.size())).trimmed();
        // mailto: is ignored in the comparison, so <a href="mailto:x@y">x@y</a> is written just as
        // x@y.
        const QString mailbox = address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
            ? address.sliced(7)
            : address;
        if (text == address || text == mailbox)
            return;
        m_result.changes |= HtmlChange::Links;
        // With text, the address follows in brackets after a space: <a href="u">site</a> gives
        // "site (u)"; with no text, the address alone is written.
        if (!text.isEmpty())
            m_pendingSpace = true;
        for (const QChar c : QString(text.isEmpty() ? address : QLatin1Char('(') + address + u')'))
            append(c);
    }

    void finishScript(const OpenElement &script)
    {
        // The content starts before the current line, so a line break came inside it; or the text
        // was cut back below its start.
        if (script.start < m_lineStart || script.start > m_out.size())
            return; // it spans lines: left as it is
        const std::optional<QString> written
            = inlineScript(m_out.sliced(script.start), script.role);
        if (!written)
            return;
        m_result.changes |= HtmlChange::Scripts;
        // The content is replaced by its inline form: x<sup>2</sup> gives "x²".
        m_out.truncate(script.start);
        for (const QChar c : *written)
            append(c);
    }

    void character(QChar c)
    {
        // Inside <pre> spaces are kept as written and each line end breaks the line, except a line
        // end that comes right after <pre>.
        if (m_preformatted > 0) {
            const bool lineEnd = c == u'\n' || c == u'\r';
            const bool dropped = lineEnd && m_dropLineEnd;
            m_dropLineEnd = false;
            if (dropped)
                return;
            if (lineEnd)
                lineBreak();
            else
                append(c);
            return;
        }
        // Line ends break the line only with LineEnds::Break; otherwise they are spaces, and any
        // run of spaces becomes one pending space.
        if ((c == u'\n' || c == u'\r') && m_lineEnds == LineEnds::Break)
            lineBreak();
        else if (isHtmlSpace(c))
            m_pendingSpace = true;
        else if (c == u'\u00A0')
            append(QLatin1Char(' ')); // a space that does not run together with others
        else
            append(c);
    }

    void append(QChar c)
    {
        // The pending space is written only when the current line already has text and does not
        // end in a space, so lines never start with a space and spaces never double.
        if (m_pendingSpace && m_out.size() > m_lineStart && !m_out.endsWith(u' '))
            m_out += u' ';
        m_pendingSpace = false;
        m_out += c;
    }

    void chopSpaces()
    {
        // Only the current line is trimmed; lines that are already finished stay as they are.
        while (m_out.size() > m_lineStart && m_out.endsWith(u' '))
            m_out.chop(1);
    }

    void lineBreak()
    {
        // Inside a cell a break only leaves a pending space.
        if (m_inCell) {
            m_pendingSpace = true; // a row stays one line
            return;
        }
        chopSpaces();
        m_out += u'\n';
        m_lineStart = m_out.size();
        m_pendingSpace = false;
    }

    void blockBoundary()
    {
        // A block starts a new line only when the current line has text, so <div><p> gives no
        // empty line, whereas <br><br> does.
        if (m_out.size() > m_lineStart)
            lineBreak();
        else
            m_pendingSpace = false;
    }

    // The text without the empty lines before the first line and after the last.
    QString finished()
    {
        // Trailing spaces go first, so the line ends counted next are the last characters of the
        // text.
        chopSpaces();
        qsizetype first = 0;
        while (first < m_out.size() && m_out[first] == u'\n')
            ++first;
        qsizetype last = m_out.size();
        while (last > first && m_out[last - 1] == u'\n')
            --last;
        return m_out.sliced(first, last - first);
    }

    QStringView m_html;
    LineEnds m_lineEnds;
    // The text written so far; finished() trims it into the result.
    QString m_out;
    PlainText m_result;
    QList<OpenElement> m_open;
    // Where the current line starts in m_out: chopSpaces and append do not reach before it, and
    // finishScript does not rewrite content that starts before it.
    qsizetype m_lineStart = 0;
    // A space is owed before the next character written on the line.
    bool m_pendingSpace = false;
    // Between a cell's start and the end of its cell, row or table; set, it turns line breaks into
    // spaces.
    bool m_inCell = false;
    // The number of cells started in the current row; it decides whether " | " comes first.
    int m_cellsInRow = 0;
    int m_preformatted = 0;
    // Set by <pre> and cleared by the next character, whatever that character is.
    bool m_dropLineEnd = false;
};

} // namespace

namespace Exchange {

// True when reading the text as HTML would give back the same text: no <, & or U+00A0, no control
// character except \n (and \n only when line ends are breaks), no space after a space or a line
// end, no line end after a space, and no space or line end at either end.
bool readsAsWrittenInHtml(QStringView text, LineEnds lineEnds)
{
    // Four characters at a time, each lane of 16 bits tested exactly: its high bit is set where
    // the lane holds the character, or one below the space.
    constexpr quint64 Ones = 0x0001000100010001ULL;
    // Each lane with its high bit cleared; adding it to a lane cannot carry into the next lane.
    constexpr quint64 Lows = 0x7FFF7FFF7FFF7FFFULL;
    constexpr quint64 Highs = ~Lows;
    // A lane of t is zero exactly when it holds c; adding Lows sets the high bit of every lane
    // whose low bits are not zero, and the OR with t adds the lanes whose high bit is set, so only
    // a zero lane keeps its high bit clear. Example: '\n' tested for '\n' gives 0x7FFF, which
    // inverts to 0x8000.
    const auto equal = [](quint64 x, char16_t c) {
        const quint64 t = x ^ (Ones * c);
        return ~(((t & Lows) + Lows) | t) & Highs;
    };
    // Adding 0x7FE0 reaches 0x8000 exactly when the low bits hold 0x20 or more, and the OR catches
    // lanes of 0x8000 and above, so only characters below the space keep the high bit.
    const auto control = [](quint64 x) { return ~(((x & Lows) + Ones * 0x7FE0) | x) & Highs; };
    const bool lineBreaks = lineEnds == LineEnds::Break;
    const char16_t *characters = text.utf16();
    // A leading space or line end then fails as if it followed a space.
    char16_t previous = u' '; // as if a space came before: the text may not start with one
    qsizetype i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        quint64 four = 0;
        std::memcpy(&four, characters + i, sizeof four);
        const quint64 newLines = equal(four, u'\n');
        const quint64 other = equal(four, u'<') | equal(four, u'&') | equal(four, u'\u00A0')
            | (control(four) & ~(lineBreaks ? newLines : 0));
        const quint64 spaces = equal(four, u' ');
        // Each lane's previous character, as the same high bits.
        const quint64 previousSpaces = (spaces << 16) | (previous == u' ' ? 0x8000 : 0);
        const quint64 previousNewLines = (newLines << 16) | (previous == u'\n' ? 0x8000 : 0);
        // Fails on another character, two spaces, a space after a line end or a line end after a
        // space; two line ends in a row are allowed.
        if (other || (spaces & (previousSpaces | previousNewLines)) || (newLines & previousSpaces))
            return false;
        previous = characters[i + 3];
    }
    // The last one to three characters are tested one at a time, with the same rules.
    for (; i < text.size(); ++i) {
        const char16_t c = characters[i];
        switch (c) {
        case u'<':
        case u'&':
        case u'\u00A0':
            return false;
        case u'\n':
            if (!lineBreaks || previous == u' ')
                return false;
            break;
        case u' ':
            if (previous == u' ' || previous == u'\n')
                return false;
            break;
        default:
            if (c < 0x20)
                return false;
            break;
        }
        previous = c;
    }
    // An empty text reads as written; any other text must not end in a space or a line end.
    return text.isEmpty() || (previous != u' ' && previous != u'\n');
}

QString htmlChangeNote(HtmlChange change)
{
    switch (change) {
    case HtmlChange::Formatting:
        return QStringLiteral("HTML formatting dropped (bold, colours, headings, list bullets): "
                              "questions show plain text");
    case HtmlChange::Links:
        return QStringLiteral("links written as their text followed by their address in brackets");
    case HtmlChange::Tables:
        return QStringLiteral("tables written a row per line, cells separated by \" | \"");
    case HtmlChange::Scripts:
        return QStringLiteral("superscript and subscript numbers written inline: as superscript "
                              "digits where the code page has them, otherwise as ^N and _N");
    }
    Q_UNREACHABLE();
}

// A text that reads as written is returned unchanged, with no changes and no refusal: "a b" comes
// back as it is, while "a  b" goes through the reader and becomes "a b".
PlainText plainTextOfHtml(const QString &html, LineEnds lineEnds)
{
    if (readsAsWrittenInHtml(html, lineEnds))
        return {html, {}, {}};
    return HtmlReader(html, lineEnds).read();
}

} // namespace Exchange
