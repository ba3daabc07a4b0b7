// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importdescription.h"

#include <QTest>

using QuestionFiles::QuestionRecord;

using Exchange::Format;

class TstGiftFormat : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write_data();
    void write();
};

namespace {

// The note expected once a file loses bold, colours or other formatting; it is shared by the rows
// that drop such markup.
const QString FormattingNote = QStringLiteral(
    "note 1:0: HTML formatting dropped (bold, colours, headings, list bullets): questions show "
    "plain text");

} // namespace

// The note expected when a ~ or = has no text after it; it is written once for the file, as the ~=
// row below shows with two such slips and one note.
const QString EmptyChoiceNote = QStringLiteral(
    "note 1:0: choices with no text dropped, as the platform drops them (a ~ or = with nothing "
    "after it, as in ~=)");

// The rows of questions refused, with the reason.
static void addGiftRefusals()
{
    QTest::newRow("image refused")
        << QByteArray("[html]<img src=\"a.png\"> What? {=a ~b}")
        << QStringList {QStringLiteral("1: refused: the text embeds <img>, which a question "
                                       "cannot show")};
    // Each pair is a GIFT question and the type it is refused as; the type is both the row's name
    // and the middle of the expected reason. An empty block reads as an essay, only = answers as
    // short answer, a weight below 100% as partial credit, and text with no block as a
    // description.
    const QList<std::pair<QByteArray, QString>> refusedTypes = {
        {"Write an essay. {}", QStringLiteral("essay")},
        {"Who? {=Grant =Ulysses S. Grant}", QStringLiteral("short answer")},
        {"Match {=a -> 1 =b -> 2 ~c}", QStringLiteral("matching")},
        {"When? {#1822:5}", QStringLiteral("numerical")},
        {"Pick two {~%50%a ~%50%b ~%-100%c}", QStringLiteral("weight 50%")},
        {"Pick {=a =b ~c}", QStringLiteral("several right answers")},
        {"Just text", QStringLiteral("description (no answers)")},
    };
    // qPrintable gives the row tag as bytes; RefusedTail, from importdescription.h, ends each of
    // these reasons alike.
    for (const auto &[gift, type] : refusedTypes)
        QTest::newRow(qPrintable(type))
            << gift << QStringList {QStringLiteral("1: refused: ") + type + RefusedTail};
    QTest::newRow("five choices") << QByteArray("Q {=a ~b ~c ~d ~e}")
                                  << QStringList {QStringLiteral(
                                         "1: refused: 5 choices; a question has at most 4")};
    // The bare ~ is dropped, which leaves one choice: the refusal and the empty-choice note both
    // appear.
    QTest::newRow("one choice") << QByteArray("Q {=a ~}")
                                << QStringList {
                                       QStringLiteral("1: refused: fewer than two choices"),
                                       EmptyChoiceNote};
    // Each source line starts a question line, so six lines need six of the five there are.
    QTest::newRow("six lines of text")
        << QByteArray("1\n2\n3\n4\n5\n6 {=a ~b}")
        << QStringList {QStringLiteral(
               "1: refused: the text needs 6 lines of 45 characters; a question has 5")};
    // The wrong answer is 41 characters, one over the 40 an answer holds, and the reason names it
    // as answer B.
    QTest::newRow("answer over 40 characters")
        << QByteArray("Q {=a ~12345678901234567890123456789012345678901}")
        << QStringList {
               QStringLiteral("1: refused: answer B has 41 characters; an answer holds 40")};
    // Only the answer's U+2713 is refused; the reason names the character and the field it is in.
    QTest::newRow("character the code page lacks")
        << QByteArray("Costs \xe2\x82\xac 5 {=ok ~\xe2\x9c\x93}")
        << QStringList {QStringLiteral("1: refused: Cannot save \"\u2713\" in answer B.")};
    // The byte order mark is no part of the text, and a file with it is read as UTF-8 with no
    // note.
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray(
        "\xef\xbb\xbf"
        "Caf\xc3\xa9? {=a ~b}") << QStringList {QStringLiteral("1: Caf\u00e9?|||||a|b|||A")};
    // The bytes are not UTF-8, so the file is read as Windows-1252, which gives the é and the € of
    // the expected text.
    QTest::newRow("Windows-1252")
        << QByteArray("Caf\xe9 \x80? {=a ~b}")
        << QStringList {QStringLiteral("1: Caf\u00e9 \u20ac?|||||a|b|||A"),
               QStringLiteral(
                   "note 1:0: this line is not UTF-8: the file is read as Windows-1252")};
    QTest::newRow("unclosed answers") << QByteArray(
        "Q {=a ~b") << QStringList {QStringLiteral("1: refused: the answers' { has no closing }")};
}

// The rows of what files from the learning platform and from teachers hold, which were read
// wrongly once.
static void addFaultRows()
{
    // The answers have no [html] of their own yet lose their <p>, since they are read in their
    // question's format; the title goes with a note, and paragraphs alone bring no formatting
    // note.
    QTest::newRow("answers take their question's [html]")
        << QByteArray("::Q1::[html]<p>Where does the sun rise?</p>{\n\t=<p>The east.</p>\n"
                      "\t~<p>The west.</p>\n}\n")
        << QStringList {QStringLiteral("1: Where does the sun rise?|||||The east.|The west.|||A"),
               QStringLiteral("note 1:0: dropped from this file (questions have no place for "
                              "them): titles")};
    // The 40-character limit is checked after the markup is gone: the span is far longer, but
    // November 2020 fits. Inside HTML, \= and \: are still GIFT escapes.
    QTest::newRow("an answer that fits once its markup is gone")
        << QByteArray("[html]<p>Since when?</p>{=<p><span style\\=\"font-size\\: 0.9375rem;\">"
                      "November 2020</span></p> ~<p>May 2021</p>}")
        << QStringList {
               QStringLiteral("1: Since when?|||||November 2020|May 2021|||A"), FormattingNote};
    // ~= reads as an empty ~ choice, dropped, then a right =desert., so desert. is B; the second
    // question's ~=d makes d the right D, and one note covers both.
    QTest::newRow("the ~= slip")
        << QByteArray("Where does it never rain?{~volcano. ~=desert. ~mountain range.}\n\n"
                      "Which?{~a ~b ~c ~=d}")
        << QStringList {QStringLiteral("1: Where does it never rain?|||||volcano.|desert.|"
                                       "mountain range.||B"),
               QStringLiteral("3: Which?|||||a|b|c|d|D"), EmptyChoiceNote};
    QTest::newRow("two questions without a blank line")
        << QByteArray("Q one?{~a =b}\nQ two?{\n~c\n=d\n}")
        << QStringList {QStringLiteral("1: refused: line 2: a second answer block, or a { or } "
                                       "that should be written \\{ or \\}")};
    QTest::newRow("two answer blocks")
        << QByteArray("// comment\nThere is not\n// comment\n{~many~=much} water,\nnor "
                      "{=many~much} fish.")
        << QStringList {QStringLiteral("2: refused: line 5: a second answer block, or a { or } "
                                       "that should be written \\{ or \\}")};
    QTest::newRow("a closing brace first")
        << QByteArray("Is 1} {=a ~b}")
        << QStringList {QStringLiteral("1: refused: line 1: a } with no { before it")};
    // References are read in unmarked text as well as [html] text: question 3 has no marker and
    // still gives ç. An escaped \# still makes a numeric reference, &#150; falls in the
    // Windows-1252 range, &euro with no semicolon stays as written while &copy2 gives ©2, and <br>
    // starts a new question line.
    QTest::newRow("named entities, HTML and unmarked")
        << QByteArray("[html]fran&ccedil;ais &eacute;t&eacute; &Eacute;cole<br>&uuml;ber "
                      "se&ntilde;or Stra&szlig;e<br>&laquo;x&raquo; &frac12; m&sup2;"
                      "{=&half;&NewLine;x ~&lsquor;&\\#150;&\\#x20AC;&euro &copy2}\n\n"
                      "fran&ccedil;ais{=a ~b}")
        << QStringList {QStringLiteral("1: fran\u00e7ais \u00e9t\u00e9 \u00c9cole|\u00fcber "
                                       "se\u00f1or Stra\u00dfe|\u00abx\u00bb \u00bd "
                                       "m\u00b2|||\u00bd x|\u201a\u2013\u20ac&euro "
                                       "\u00a92|||A"),
               QStringLiteral("3: fran\u00e7ais|||||a|b|||A")};
    // Both byte orders of UTF-16 read to the same record as UTF-8.
    QTest::newRow("UTF-16 little endian") << utf16(QStringLiteral("Caf\u00e9? {=a ~b}"),
        QStringConverter::Utf16LE) << QStringList {QStringLiteral("1: Caf\u00e9?|||||a|b|||A")};
    QTest::newRow("UTF-16 big endian") << utf16(QStringLiteral("Caf\u00e9? {=a ~b}"),
        QStringConverter::Utf16BE) << QStringList {QStringLiteral("1: Caf\u00e9?|||||a|b|||A")};
    QTest::newRow("not UTF-8, noted with its line")
        << QByteArray("Euro \xe2\x82\xac {=a ~b}\n\nCaf\xe9 {=a ~b}")
        << QStringList {QStringLiteral("1: Euro \u00e2\u201a\u00ac|||||a|b|||A"),
               QStringLiteral("3: Caf\u00e9|||||a|b|||A"),
               QStringLiteral("note 3:0: this line is not UTF-8: the file is read as "
                              "Windows-1252")};
    QTest::newRow("categories")
        << QByteArray("$CATEGORY: $course$/top/Biology\nQ {=a ~b}\n$CATEGORY: tom/dick\n\n"
                      "R {=a ~b}")
        << QStringList {QStringLiteral("2: Q|||||a|b|||A"), QStringLiteral("5: R|||||a|b|||A"),
               QStringLiteral("category 1: $course$/top/Biology from question 1"),
               QStringLiteral("category 3: tom/dick from question 2")};
    // On = answers a %50% stays text; on ~ answers %0% is dropped, leaving %50%5, and %100
    // followed by a space is no weight. In R, %100% makes a the right A, and the negative weight
    // on b goes with a penalties note.
    QTest::newRow("weights as the platform reads them")
        << QByteArray("Q {=%50%5 ~%0%%50%5 ~%100 %x}\n\nR {~%100%a ~%-33.33333%b}")
        << QStringList {QStringLiteral("1: Q|||||%50%5|%50%5|%100 %x||A"),
               QStringLiteral("3: R|||||a|b|||A"),
               QStringLiteral("note 3:0: dropped from this file (questions have no place for "
                              "them): penalties")};
}

void TstGiftFormat::read_data()
{
    QTest::addColumn<QByteArray>("input");
    // Each expected entry is the source line a question starts on, then its ten |-separated
    // fields; notes, categories and refusals follow in their own forms.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("multiple choice on one line")
        << QByteArray("Who's buried in Grant's tomb?{~Grant =Jefferson ~no one}")
        << QStringList {
               QStringLiteral("1: Who's buried in Grant's tomb?|||||Grant|Jefferson|no one||B")};
    QTest::newRow("title and feedback dropped with one note")
        << QByteArray("::Q1:: What is 2+2? {\n  =4 # right\n  ~3 # wrong\n}\n\n"
                      "::Q2:: 1+1? {=2 ~3 ####good}\n")
        << QStringList {QStringLiteral("1: What is 2+2?|||||4|3|||A"),
               QStringLiteral("6: 1+1?|||||2|3|||A"),
               QStringLiteral(
                   "note 1:0: dropped from this file (questions have no place for them): "
                   "titles, feedback")};
    // True/false questions become the two answers True and False; {F} makes B right and {TRUE}
    // makes A.
    QTest::newRow("true and false")
        << QByteArray("Grant is buried in Grant's tomb.{F}\n\nThe sun rises in the east.{TRUE}")
        << QStringList {QStringLiteral("1: Grant is buried in Grant's tomb.|||||True|False|||B"),
               QStringLiteral("3: The sun rises in the east.|||||True|False|||A")};
    // Each escaped character stands for itself, and \n starts a new question line.
    QTest::newRow("escapes") << QByteArray(
        "Set \\{1\\} is 1\\:1 \\= \\~x \\# \\\\?\\nNext line {=a\\~b ~c\\=d}")
                             << QStringList {QStringLiteral(
                                    "1: Set {1} is 1:1 = ~x # \\?|Next line||||a~b|c=d|||A")};
    QTest::newRow("comments skipped, categories kept")
        << QByteArray("// a comment\n$CATEGORY: top/x\n\n// another\nWhy?\n// inside\n{=a ~b}")
        << QStringList {QStringLiteral("5: Why?|||||a|b|||A"),
               QStringLiteral("category 2: top/x from question 1")};
    // The first line ends after Indian: 38 characters, and " holiday" would make 46, over the 45 a
    // line holds. A block in mid-text becomes _____, and 2nd, the third answer, is C.
    QTest::newRow("source line breaks kept, long lines broken")
        << QByteArray("Mahatma Gandhi's birthday is an Indian holiday on {~15th ~3rd =2nd} of "
                      "October.\n\nShort\nlines {=a ~b}")
        << QStringList {QStringLiteral("1: Mahatma Gandhi's birthday is an Indian|holiday on "
                                       "_____ of October.||||15th|3rd|2nd||C"),
               QStringLiteral("3: Short|lines||||a|b|||A")};
    // The word is 52 letters; its first 45 fill a line and TUVWXYZ goes on the next.
    QTest::newRow("a word longer than a line is cut")
        << QByteArray("x ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ {=a ~b}")
        << QStringList {QStringLiteral(
               "1: x|ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRS|TUVWXYZ|||a|b|||A")};
    // [html] on an answer is read the same as on the text, and [plain] keeps <no> as it stands.
    QTest::newRow("html made plain")
        << QByteArray("[html]<p>Is <b>this</b> &amp; &#233;</p><p>that<br/>too?</p> "
                      "{=[html]<i>yes</i> ~[plain]<no>}")
        << QStringList {
               QStringLiteral("1: Is this & \u00e9|that|too?|||yes|<no>|||A"), FormattingNote};
    // Only [html] leads to markup being read; other markers are taken off and the text is kept as
    // written.
    QTest::newRow("markers other than html keep the text")
        << QByteArray("[markdown]**Bold**? {=[moodle]a ~b}")
        << QStringList {QStringLiteral("1: **Bold**?|||||a|b|||A")};
    // Negative and zero weights on wrong answers leave those answers as they are, with a single
    // note.
    QTest::newRow("penalties dropped") << QByteArray("Q? {=a ~%-50%b ~%0%c}")
                                       << QStringList {QStringLiteral("1: Q?|||||a|b|c||A"),
                                              QStringLiteral("note 1:0: dropped from this file "
                                                             "(questions have no place for them): "
                                                             "penalties")};
    addGiftRefusals();
    addFaultRows();
}

void TstGiftFormat::read()
{
    // QTest calls this once for each row of read_data, and the format names which reader those
    // rows are checked against.
    compareImport(Format::Gift);
}

void TstGiftFormat::write_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("expected");

    // Question lines are joined by line ends, the characters GIFT gives meaning to are escaped,
    // the right B gets = and the other answer ~, and titles are the file name with the question's
    // number.
    QTest::newRow("lines, escapes, the right answer")
        << QStringList {QStringLiteral("Is 1:1 {x}?|second||||a=b|c~d|||B")}
        << QStringLiteral("::quiz 1::Is 1\\:1 \\{x\\}?\nsecond {\n\t~a\\=b\n\t=c\\~d\n}\n");
    // An empty first line or a line that would read as a comment puts the whole text on one line
    // with \n between lines, and [plain] goes before the empty first line.
    QTest::newRow("empty and comment-like lines written as \\n, plain for the empty first line")
        << QStringList {QStringLiteral("|two||// four||a|b|||A")}
        << QStringLiteral("::quiz 1::[plain]\\ntwo\\n\\n// four {\n\t=a\n\t~b\n}\n");
    // The empty B is left out, so the right C becomes the second answer listed; the note says
    // letters move.
    QTest::newRow("empty answers left out, letters move")
        << QStringList {QStringLiteral("Q|||||a||c||C"), QStringLiteral("R|||||a|b|||A")}
        << QStringLiteral("::quiz 1::Q {\n\t~a\n\t=c\n}\n\n::quiz 2::R {\n\t=a\n\t~b\n}\n"
                          "note 1: GIFT lists only the answers that are not empty: letters move\n");
    // [plain] is put before any text that would otherwise be read as a format marker, in answers
    // too.
    QTest::newRow("a text that starts like a format marker")
        << QStringList {QStringLiteral("[html]<b>x</b>|||||[plain]a|b|||A")}
        << QStringLiteral("::quiz 1::[plain][html]<b>x</b> {\n\t=[plain][plain]a\n\t~b\n}\n");
    // A double space or a reference would read as HTML, so the text gets [plain]; the answers,
    // which take their question's format, need no marker of their own.
    QTest::newRow("text that would read as HTML")
        << QStringList {QStringLiteral("a  b|||||x &amp; y|<i>|||A")}
        << QStringLiteral("::quiz 1::[plain]a  b {\n\t=x &amp; y\n\t~<i>\n}\n");
    // A wrong answer that starts like a weight gets %0% before it, which the reader drops again;
    // the right answer's = keeps %50%5 as text, as in the reading row above.
    QTest::newRow("a wrong answer that starts like a weight")
        << QStringList {QStringLiteral("Q|||||%50%5|%50%5|||B")}
        << QStringLiteral("::quiz 1::Q {\n\t~%0%%50%5\n\t=%50%5\n}\n");
    // Refusals give the record's number and why: a letter outside A to D, a right answer that is
    // empty, or fewer than two answers with text.
    QTest::newRow("refused")
        << QStringList {QStringLiteral("Q|||||a|b|||E"), QStringLiteral("Q|||||a|b|||C"),
               QStringLiteral("Q|||||a||||A")}
        << QStringLiteral("refused 1: the right answer \"E\" is not one of A to D\n"
                          "refused 2: the right answer C is empty\n"
                          "refused 3: GIFT needs at least two answers that are not empty\n");
}

void TstGiftFormat::write()
{
    QFETCH(QStringList, records);
    QFETCH(QString, expected);
    QList<QuestionRecord> list;
    for (const QString &record : records)
        list.append(recordOf(record));
    // The file name becomes the title of each question, as quiz 1, quiz 2.
    QCOMPARE(describeExport(Exchange::exportRecords(Format::Gift, list, QStringLiteral("quiz"))),
        expected);
}

QTEST_GUILESS_MAIN(TstGiftFormat)
#include "tst_giftformat.moc"
