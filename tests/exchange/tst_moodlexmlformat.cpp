// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/bounds.h"
#include "importdescription.h"

#include <QTest>

using QuestionFiles::QuestionRecord;

using Exchange::Format;

class TstMoodleXmlFormat : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write();
};

namespace {

QByteArray quiz(const QByteArray &questions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

// One multichoice question with a fixed name; text and answers are put in raw, so callers can pass
// markup, CDATA or line ends, and format defaults to plain_text.
QByteArray multichoice(
    const QByteArray &text, const QByteArray &answers, const QByteArray &format = "plain_text")
{
    return "<question type=\"multichoice\"><name><text>n</text></name>"
           "<questiontext format=\""
        + format + "\"><text>" + text + "</text></questiontext>" + answers + "</question>\n";
}

// Each answer is marked html and has feedback, so rows can check that feedback leaves no trace in
// the record.
QByteArray answer(const QByteArray &fraction, const QByteArray &text)
{
    return "<answer fraction=\"" + fraction + "\" format=\"html\"><text>" + text
        + "</text><feedback><text>fb</text></feedback></answer>";
}

// A wrong a then a right b: the records of most rows end in B.
QByteArray twoAnswers()
{
    return answer("0", "a") + answer("100", "b");
}

} // namespace

// The rows of questions refused, with the reason.
static void addMoodleXmlRefusals()
{
    // A fraction between 0 and 100 is refused, its value named in the reason.
    QTest::newRow("partial credit")
        << quiz(multichoice("Q", answer("50", "a") + answer("50", "b")))
        << QStringList {QStringLiteral("3: refused: fraction 50") + RefusedTail};
    QTest::newRow("several right answers")
        << quiz(multichoice("Q", answer("100", "a") + answer("100", "b")))
        << QStringList {QStringLiteral("3: refused: several right answers") + RefusedTail};
    QTest::newRow("other types") << quiz(
        "<question type=\"essay\"><questiontext><text>E</text></questiontext></question>\n"
        "<question type=\"shortanswer\"></question>\n<question type=\"matching\"/>\n")
                                 << QStringList {QStringLiteral("3: refused: essay") + RefusedTail,
                                        QStringLiteral("4: refused: shortanswer") + RefusedTail,
                                        QStringLiteral("5: refused: matching") + RefusedTail};
    QTest::newRow("five choices") << quiz(
        multichoice("Q", twoAnswers() + answer("0", "c") + answer("0", "d") + answer("0", "e")))
                                  << QStringList {QStringLiteral(
                                         "3: refused: 5 choices; a question has at most 4")};
    // Each line of plain text is a question line, so six lines need one more than the five there
    // are.
    QTest::newRow("text too long")
        << quiz(multichoice("1\n2\n3\n4\n5\n6", twoAnswers()))
        << QStringList {QStringLiteral(
               "3: refused: the text needs 6 lines of 45 characters; a question has 5")};
    QTest::newRow("character the code page lacks")
        << quiz(multichoice("\xe2\x9c\x93", twoAnswers()))
        << QStringList {QStringLiteral("3: refused: Cannot save \"\u2713\" in question line 1.")};
    // A file that is not well-formed gives one error for the whole file, not a refusal.
    QTest::newRow("not well-formed")
        << QByteArray("<quiz><question type=\"multichoice\">")
        << QStringList {QStringLiteral("error 1: not well-formed XML: Premature end of document.")};
}

// The rows of what files from the learning platform and from teachers hold, which were read
// wrongly once.
static void addFaultRows()
{
    // Markup written straight into <text> is read as HTML even under plain_text: &amp;amp; is
    // unescaped by XML and again as a reference, giving &.
    QTest::newRow("mixed content")
        << quiz(multichoice("First line<br/>Second line", twoAnswers(), "html")
               + multichoice("One<p>two &amp;amp; three</p>", twoAnswers(), "plain_text"))
        << QStringList {QStringLiteral("3: First line|Second line||||a|b|||B"),
               QStringLiteral("4: One|two & three||||a|b|||B")};
    QTest::newRow("named entities")
        << quiz(multichoice("<![CDATA[<p>fran&ccedil;ais &frac12; &Eacute;t&eacute;</p>]]>",
               twoAnswers(), "html"))
        << QStringList {QStringLiteral("3: fran\u00e7ais \u00bd \u00c9t\u00e9|||||a|b|||B")};
    // An answer with no format takes the question's html, so <p>yes</p> gives yes; the one marked
    // plain_text keeps <p>.
    QTest::newRow("answers take their question's format") << quiz(
        "<question type=\"multichoice\"><questiontext format=\"html\"><text>"
        "&lt;p&gt;Q&lt;/p&gt;</text></questiontext>"
        "<answer fraction=\"100\"><text>&lt;p&gt;yes&lt;/p&gt;</text></answer>"
        "<answer fraction=\"0\" format=\"plain_text\"><text>&lt;p&gt;</text></answer>"
        "</question>\n") << QStringList {QStringLiteral("3: Q|||||yes|<p>|||A")};
    // moodle_auto_format keeps line ends as line breaks, and dropping <b> brings the formatting
    // note.
    QTest::newRow("the platform's auto format keeps line ends")
        << quiz(multichoice("One\nTwo &lt;b&gt;bold&lt;/b&gt;", twoAnswers(), "moodle_auto_format"))
        << QStringList {QStringLiteral("3: One|Two bold||||a|b|||B"),
               QStringLiteral("note 3:0: HTML formatting dropped (bold, colours, headings, list "
                              "bullets): questions show plain text")};
    // The answers' own words are not used: the record always reads True and False, and fraction
    // 100 on the first makes A right.
    QTest::newRow("true/false written in another language")
        << quiz("<question type=\"truefalse\"><questiontext><text>Sky blue?</text>"
                "</questiontext>"
               + answer("100", "Verdadero") + answer("0", "Falso") + "</question>\n")
        << QStringList {QStringLiteral("3: Sky blue?|||||True|False|||A")};
    // A separate <image> element is refused in the same words as an embedded <img>.
    QTest::newRow("an image the old way")
        << quiz("<question type=\"multichoice\"><questiontext format=\"html\"><text>Q</text>"
                "</questiontext><image>a.png</image><image_base64>iVBORw0K</image_base64>"
               + twoAnswers() + "</question>\n")
        << QStringList {
               QStringLiteral("3: refused: the text embeds <img>, which a question cannot show")};
    // Ten characters past Exchange::Bounds::MaxQuestionChars.
    const QByteArray longerThanAnyQuestion(Exchange::Bounds::MaxQuestionChars + 10, 'x');
    QTest::newRow("a text longer than any question, then a question")
        << quiz(multichoice(longerThanAnyQuestion + "\n\n", twoAnswers())
               + multichoice("Q", twoAnswers()))
        << QStringList {QStringLiteral("3: refused: more than 1048576 characters: longer than "
                                       "any question"),
               QStringLiteral("6: Q|||||a|b|||B")};
    // Markup that long ends reading with an error for the whole file, not a refusal.
    QTest::newRow("markup longer than any question")
        << quiz("<question type=\"" + longerThanAnyQuestion + "\">\n</question>\n")
        << QStringList {QStringLiteral("error 3: markup of more than 1048576 characters: this "
                                       "is no file of questions")};
    QTest::newRow("categories") << quiz(
        "<question type=\"category\"><category><text>$course$/top/Biology</text>"
        "</category></question>\n"
        + multichoice("Q", twoAnswers()))
                                << QStringList {QStringLiteral("4: Q|||||a|b|||B"),
                                       QStringLiteral(
                                           "category 3: $course$/top/Biology from question 1")};
}

void TstMoodleXmlFormat::read_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("plain text keeps spaces and lines; category kept")
        << quiz("<question type=\"category\"><category><text>$course$/top/x</text></category>"
                "</question>\n"
               + multichoice(" one \n\n three",
                   answer("0", "a") + answer("100.0000000", "b") + answer("0", "")
                       + answer("0", "d")))
        << QStringList {QStringLiteral("4:  one || three|||a|b||d|B"),
               QStringLiteral("category 3: $course$/top/x from question 1")};
    // &nbsp; becomes a space, and the CDATA's <p> blocks become two lines.
    QTest::newRow("html made plain")
        << quiz(multichoice("<![CDATA[<p>Is <b>x</b> &lt; y&nbsp;?</p>\n<p>Sure</p>]]>",
               answer("100", "<![CDATA[<p>yes</p>]]>") + answer("0", "no"), "html"))
        << QStringList {QStringLiteral("3: Is x < y ?|Sure||||yes|no|||A"),
               QStringLiteral("note 3:0: HTML formatting dropped (bold, colours, headings, list "
                              "bullets): questions show plain text")};
    // Media in the HTML refuses the whole question.
    QTest::newRow("embedded image")
        << quiz(multichoice(
               "<![CDATA[<p><img src=\"@@PLUGINFILE@@/a.png\"></p>]]>", twoAnswers(), "html"))
        << QStringList {
               QStringLiteral("3: refused: the text embeds <img>, which a question cannot show")};
    // Fraction 100 on the second answer makes B right.
    QTest::newRow("true/false") << quiz(
        "<question type=\"truefalse\"><questiontext format=\"html\"><text>Sky blue?</text>"
        "</questiontext>"
        + answer("0", "true") + answer("100", "false") + "</question>\n")
                                << QStringList {QStringLiteral("3: Sky blue?|||||True|False|||B")};
    // Negative fractions on wrong answers are dropped with one note, which gives a different
    // position than the formatting note.
    QTest::newRow("negative fractions dropped with a note")
        << quiz(multichoice("Q", answer("-33.33333", "a") + answer("100", "b")))
        << QStringList {QStringLiteral("3: Q|||||a|b|||B"),
               QStringLiteral("note 3:1: negative fractions of wrong answers dropped")};
    addMoodleXmlRefusals();
    addFaultRows();
}

void TstMoodleXmlFormat::read()
{
    compareImport(Format::MoodleXml);
}

void TstMoodleXmlFormat::write()
{
    // The first record has markup characters, a leading space, four empty lines, an empty B and D
    // right; answer A of the second holds U+0001.
    const QList<QuestionRecord> records = {recordOf(QStringLiteral(" a <b> &|||||x||y|z|D")),
        recordOf(QStringLiteral("Q|||||x\x01|y|||A"))};
    // The name s gives the category $course$/top/s and question names s 1, s 2.
    const QString written
        = describeExport(Exchange::exportRecords(Format::MoodleXml, records, QStringLiteral("s")));
    // Lines are compared as a list, so a failure names the first line that differs. The text is
    // escaped, its empty lines are kept as line ends, the empty B is kept with empty text, only D
    // has fraction 100, and the second record is refused with its number and field.
    QCOMPARE(written.split(QLatin1Char('\n')),
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
            "    <question type=\"category\">\n        <category>\n"
            "            <text>$course$/top/s</text>\n        </category>\n    </question>\n"
            "    <question type=\"multichoice\">\n        <name>\n"
            "            <text>s 1</text>\n        </name>\n"
            "        <questiontext format=\"plain_text\">\n"
            "            <text> a &lt;b&gt; &amp;\n\n\n\n</text>\n        </questiontext>\n"
            "        <single>true</single>\n        <shuffleanswers>0</shuffleanswers>\n"
            "        <answernumbering>ABCD</answernumbering>\n"
            "        <answer fraction=\"0\" format=\"plain_text\">\n"
            "            <text>x</text>\n        </answer>\n"
            "        <answer fraction=\"0\" format=\"plain_text\">\n"
            "            <text></text>\n        </answer>\n"
            "        <answer fraction=\"0\" format=\"plain_text\">\n"
            "            <text>y</text>\n        </answer>\n"
            "        <answer fraction=\"100\" format=\"plain_text\">\n"
            "            <text>z</text>\n        </answer>\n"
            "    </question>\n</quiz>\n"
            "refused 2: XML cannot hold the character U+0001 in answer A\n")
            .split(QLatin1Char('\n')));
}

QTEST_GUILESS_MAIN(TstMoodleXmlFormat)
#include "tst_moodlexmlformat.moc"
