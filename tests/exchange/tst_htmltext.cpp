// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/htmlentities.h"
#include "exchange/htmltext.h"

#include <QTest>

using Exchange::HtmlChange;
using Exchange::HtmlChanges;
using Exchange::LineEnds;

// Both types have to be registered before they can be data columns for QFETCH.
Q_DECLARE_METATYPE(Exchange::LineEnds)
Q_DECLARE_METATYPE(Exchange::HtmlChanges)

class TstHtmlText : public QObject
{
    Q_OBJECT

private slots:
    void plainText_data();
    void plainText();
    void media_data();
    void media();
    void references_data();
    void references();
    void everyNamedReference();
};

void TstHtmlText::plainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<LineEnds>("lineEnds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<HtmlChanges>("changes");

    const LineEnds space = LineEnds::Space;
    // A link's text is kept, with its address in brackets, and the Links change is reported.
    QTest::newRow("a link with its address")
        << QStringLiteral("See <a href=\"https://example.org/map\">this map</a>.") << space
        << QStringLiteral("See this map (https://example.org/map).")
        << HtmlChanges(HtmlChange::Links);
    // No address is added, and no change reported, when the text is the address, for a mailto:
    // link, or for addresses starting with # or javascript:.
    QTest::newRow("a link that shows its address, a mail link, an anchor")
        << QStringLiteral("<a href='https://x.org'>https://x.org</a> <a href=mailto:a@b.org>"
                          "a@b.org</a> <a href=\"#top\">up</a> <a href=\"javascript:x()\">run</a>")
        << space << QStringLiteral("https://x.org a@b.org up run") << HtmlChanges();
    // Within an attribute, &amp; and &eacute; are read, but &copy followed by = is left as
    // written.
    QTest::newRow("an address with references, one an attribute leaves as it is")
        << QStringLiteral("<a href=\"?a=1&amp;b=&eacute;&copy=3\">q</a>") << space
        << QStringLiteral("q (?a=1&b=\u00e9&copy=3)") << HtmlChanges(HtmlChange::Links);
    // Cells are joined by " | " and each row becomes a line; a <br> inside a cell becomes a space.
    QTest::newRow("a table: cells separated, rows as lines")
        << QStringLiteral("<table><tr><th>a</th><th>b</th></tr>\n<tr><td>1</td><td><p>2<br>3</p>"
                          "</td></tr></table>after")
        << space << QStringLiteral("a | b\n1 | 2 3\nafter") << HtmlChanges(HtmlChange::Tables);
    // Inside pre, line ends and leading spaces stay; the line end straight after <pre> adds no
    // empty line.
    QTest::newRow("pre keeps its lines")
        << QStringLiteral("<p>Code:</p><pre>\nint x;\n  x = 1;\n</pre>after") << space
        << QStringLiteral("Code:\nint x;\n  x = 1;\nafter") << HtmlChanges();
    // Superscript 2, 3 and 123 become superscript characters, 10 and -1 are written after ^,
    // subscript 2 after _, and er and -x lose their mark.
    QTest::newRow("superscript and subscript numbers")
        << QStringLiteral("a<sup>2</sup> + b<sup>3</sup> = c<sup>10</sup>, H<sub>2</sub>O, "
                          "x<sup>-1</sup>, 1<sup>er</sup>, e<sup>-x</sup>, 2<sup>123</sup>")
        << space
        << QStringLiteral("a\u00b2 + b\u00b3 = c^10, H_2O, x^-1, 1er, e-x, 2\u00b9\u00b2\u00b3")
        << HtmlChanges(HtmlChange::Scripts);
    // Runs of white space become one space, two <br> leave an empty line, and the empty <p></p>
    // adds nothing.
    QTest::newRow("blocks and line breaks")
        << QStringLiteral("<p>One</p>\n\n<p>Two   three</p><div>Four<br><br>Five</div><p></p>")
        << space << QStringLiteral("One\nTwo three\nFour\n\nFive") << HtmlChanges();
    QTest::newRow("list items as lines, formatting dropped")
        << QStringLiteral("<ul><li><b>a</b></li><li>b</li></ul>") << space << QStringLiteral("a\nb")
        << HtmlChanges(HtmlChange::Formatting);
    // Style and script content, comments and <!x> all give no text.
    QTest::newRow("scripts, styles and comments are no text")
        << QStringLiteral("<style>p {}</style><script>if (a<b) x();</script>Te<!-- c -->xt<!x>")
        << space << QStringLiteral("Text") << HtmlChanges();
    // A < or > that starts no tag stays as text, even with a letter after it as in a<b.
    QTest::newRow("a < that starts no tag")
        << QStringLiteral("1 < 2 and 3 > 2, a<b") << space << QStringLiteral("1 < 2 and 3 > 2, a<b")
        << HtmlChanges();
    // With LineEnds::Break each of \r\n and \r starts a new line; spaces still collapse.
    QTest::newRow("the platform's auto format: line ends break lines")
        << QStringLiteral("One\r\nTwo <i>x</i>\rThree  four") << LineEnds::Break
        << QStringLiteral("One\nTwo x\nThree four") << HtmlChanges(HtmlChange::Formatting);
    QTest::newRow("text that reads as written")
        << QStringLiteral("Plain text, no markup.") << LineEnds::Break
        << QStringLiteral("Plain text, no markup.") << HtmlChanges();
    // &nbsp; does not collapse as ordinary spaces do.
    QTest::newRow("no-break spaces stay") << QStringLiteral("a&nbsp;&nbsp;b\u00a0c") << space
                                          << QStringLiteral("a  b c") << HtmlChanges();
}

void TstHtmlText::plainText()
{
    QFETCH(QString, html);
    QFETCH(LineEnds, lineEnds);
    QFETCH(QString, text);
    QFETCH(HtmlChanges, changes);

    const Exchange::PlainText plain = Exchange::plainTextOfHtml(html, lineEnds);
    QCOMPARE(plain.text, text);
    QCOMPARE(plain.changes, changes);
    // None of these rows is refused.
    QCOMPARE(plain.refusal, QString());
}

void TstHtmlText::media_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("element");

    // The tag's case does not matter: IMG is refused as img.
    QTest::newRow("image") << QStringLiteral("<p>Q<IMG src=a.png></p>") << QStringLiteral("img");
    QTest::newRow("video") << QStringLiteral("<video src=\"a.mp4\"></video>")
                           << QStringLiteral("video");
    QTest::newRow("formula") << QStringLiteral("x <math><mi>y</mi></math>")
                             << QStringLiteral("math");
}

void TstHtmlText::media()
{
    QFETCH(QString, html);
    QFETCH(QString, element);
    // The reason names the element that was found.
    QCOMPARE(Exchange::plainTextOfHtml(html).refusal,
        QStringLiteral("the text embeds <%1>, which a question cannot show").arg(element));
}

void TstHtmlText::references_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");

    // 0, numbers past 0x10FFFF, surrogates and numbers too large to hold each give U+FFFD; 128 to
    // 159 are read as Windows-1252 (128 gives €, 0x9F gives Ÿ), and a number with no semicolon is
    // still read.
    QTest::newRow("numbers out of range, the Windows-1252 range, no semicolon") << QStringLiteral(
        "&#0; &#x110000; &#xD800; &#99999999999999999999; &#128; &#x9F; &#65 "
        "&#x41;") << QStringLiteral("\ufffd \ufffd \ufffd \ufffd \u20ac \u0178 A A");
    // &notin; is a whole name, but &notit; takes only &not and leaves it;; &amp and &copy are read
    // with no semicolon even with text after them, and &euro is not.
    QTest::newRow("names without their semicolon, as text allows some")
        << QStringLiteral("&notin; &notit; &amp &ampx &copy2024 &euro")
        << QStringLiteral("\u2209 \u00acit; & &x \u00a92024 &euro");
    // Some names stand for two characters.
    QTest::newRow("a name of two characters")
        << QStringLiteral("&NotEqualTilde;") << QStringLiteral("\u2242\u0338");
    // Unknown names and an & with no name or no digits after it are left as written.
    QTest::newRow("no reference") << QStringLiteral("&unknown; & &#; &#x; &;")
                                  << QStringLiteral("&unknown; & &#; &#x; &;");
    QTest::newRow("the names of the question's faults")
        << QStringLiteral("&eacute;&Eacute;&ccedil;&uuml;&ntilde;&szlig;&laquo;&frac12;&sup2;")
        << QStringLiteral("\u00e9\u00c9\u00e7\u00fc\u00f1\u00df\u00ab\u00bd\u00b2");
}

void TstHtmlText::references()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(Exchange::plainTextOfHtml(html).text, text);
}

void TstHtmlText::everyNamedReference()
{
    // All of HTML5's names, each read back to its characters: the table is complete, sorted for
    // its lookup, and names without their semicolon are found without one.
    using namespace Exchange::HtmlEntities;
    // 2231 named references in the table.
    QCOMPARE(TableSize, std::size_t(2231));
    for (std::size_t i = 0; i < TableSize; ++i) {
        const QString name = QString::fromLatin1(Table[i].name);
        // A space is put after the name so the test also checks that the reference stops where the
        // name ends.
        const QString written = u'&' + name + u' ';
        const std::optional<Reference> read = readReference(written);
        QVERIFY2(read, qPrintable(name));
        const char32_t expected[2] = {Table[i].first, Table[i].second};
        // A second of 0 marks a name with one character; otherwise both characters are expected.
        QCOMPARE(read->text, QString::fromUcs4(expected, Table[i].second == 0 ? 1 : 2));
        // The length counts the & and the name, not the space after it.
        QCOMPARE(read->length, name.size() + 1);
    }
}

QTEST_GUILESS_MAIN(TstHtmlText)
#include "tst_htmltext.moc"
