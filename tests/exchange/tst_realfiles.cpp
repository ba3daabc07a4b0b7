// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Question files nobody here wrote, read as a teacher would expect: the learning platform's own
// import fixtures and GIFT examples, the test files of two other GIFT parsers and a CSV plugin's
// sample (tests/data, its README says where each comes from); and small cases written here that
// show what banks in other languages hold, whose licence does not let them be kept here.

#include "importdescription.h"

#include <QFile>
#include <QTest>

using QuestionFiles::QuestionRecord;

using Exchange::Format;

// Lets Exchange::Format serve as a QTest column type, which addColumn<Format> and QFETCH(Format,
// ...) need.
Q_DECLARE_METATYPE(Exchange::Format)

class TstRealFiles : public QObject
{
    Q_OBJECT

private slots:
    void realFiles_data();
    void realFiles();
    void otherLanguages_data();
    void otherLanguages();
    void recordsComeBack_data();
    void recordsComeBack();
};

namespace {

// Reads a file under the TEST_DATA directory. A missing or unreadable file stops the whole test
// program with qFatal instead of failing one row, so a missing file is never read as an empty one.
QByteArray dataFile(const QString &name)
{
    QFile file(QStringLiteral(TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
    return file.readAll();
}

// Builds the line for a question refused for its type: typeRefused(14, "short answer") gives "14:
// refused: short answer" followed by RefusedTail, so the rows need not repeat the shared ending.
QString typeRefused(int line, const char *type)
{
    return QStringLiteral("%1: refused: %2").arg(line).arg(QLatin1String(type)) + RefusedTail;
}

} // namespace

void TstRealFiles::realFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("moodle/examples.txt")
        << QStringLiteral("moodle/examples.txt") << Format::Gift
        << QStringList {
               QStringLiteral("8: Who's buried in Grant's tomb?|||||Grant|Jefferson|no one||C"),
               QStringLiteral("10: Grant is _____ in Grant's tomb.|||||buried|entombed|living||B"),
               QStringLiteral("12: Grant is buried in Grant's tomb.|||||True|False|||B"),
               typeRefused(14, "short answer"), typeRefused(16, "numerical"),
               QStringLiteral("25: Who's buried in Grant's tomb?|||||Grant|Jefferson|no one||C"),
               QStringLiteral("27: Grant is _____ in Grant's tomb.|||||buried|entombed|living||B"),
               QStringLiteral("29: The American holiday of Thanksgiving is|celebrated on the _____ "
                              "Thursday of November.||||second|third|fourth||C"),
               QStringLiteral("35: Japanese characters originally came from "
                              "what|country?||||India|China|Korea|Egypt|B"),
               typeRefused(43, "short answer"), typeRefused(45, "short answer"),
               QStringLiteral("49: Grant is buried in Grant's tomb.|||||True|False|||B"),
               QStringLiteral("51: The sun rises in the east.|||||True|False|||A"),
               typeRefused(55, "matching"), typeRefused(61, "matching"),
               typeRefused(70, "numerical"), typeRefused(72, "numerical"),
               typeRefused(74, "numerical"), typeRefused(76, "numerical"),
               typeRefused(85, "numerical"), typeRefused(90, "short answer"),
               QStringLiteral("93: The American holiday of Thanksgiving is|celebrated on the _____ "
                              "Thursday of November.||||second|third|fourth||C"),
               QStringLiteral("98: What's the answer to this multiple-choice|question?||||wrong "
                              "answer|another wrong answer|right answer||C"),
               typeRefused(103, "short answer"), typeRefused(108, "short answer"),
               QStringLiteral("113: Grant is buried in Grant's tomb.|||||True|False|||B"),
               typeRefused(115, "weight 50%"), typeRefused(117, "weight 25%"),
               typeRefused(123, "short answer"), typeRefused(130, "weight 50%"),
               typeRefused(136, "weight 50%"),
               QStringLiteral("143: Which answer equals 5?|||||= 2 + 2|= 2 + 3|= 2 + 4||B"),
               QStringLiteral("148: refused: 6 choices; a question has at most 4"),
               QStringLiteral("167: Who's buried in Grant's tomb?|||||Grant|Jefferson|no one||C"),
               QStringLiteral("169: Grant is _____ in Grant's tomb.|||||buried|entombed|living||B"),
               QStringLiteral("171: Grant is buried in Grant's tomb.|||||True|False|||B"),
               typeRefused(173, "short answer"), typeRefused(175, "numerical"),
               typeRefused(177, "matching"),
               QStringLiteral("184: Grant is _____ in Grant's tomb.|||||buried|entombed|living||B"),
               typeRefused(190, "weight 50%"), typeRefused(195, "short answer"),
               typeRefused(202, "numerical"),
               QStringLiteral("note 90:0: dropped from this file (questions have no place for "
                              "them): titles, feedback")};
    QTest::newRow("moodle/questions.gift.txt")
        << QStringLiteral("moodle/questions.gift.txt") << Format::Gift
        << QStringList {typeRefused(2, "essay"), typeRefused(5, "matching"),
               QStringLiteral(
                   "14: What's between orange and green in the|spectrum?||||yellow|red|blue||A"),
               typeRefused(22, "weight 50%"), typeRefused(31, "numerical"),
               typeRefused(34, "short answer"),
               QStringLiteral(
                   "41: 42 is the Absolute Answer to|everything._____\";||||True|False|||B"),
               QStringLiteral("46: TSL is blablabla.|||||True|False|||A"),
               QStringLiteral("49: TSL is blablabla.|||||True|False|||A"),
               QStringLiteral("note 2:0: dropped from this file (questions have no place for "
                              "them): titles, feedback")};
    QTest::newRow("moodle/questions_in_category.gift.txt")
        << QStringLiteral("moodle/questions_in_category.gift.txt") << Format::Gift
        << QStringList {typeRefused(5, "matching"),
               QStringLiteral(
                   "14: Listen to this "
                   "greeting:|(http://demo.moodle.net/file.php/5/media/bonj|our.mp3)||What "
                   "language is being spoken?|English|French|German|Spanish|B"),
               typeRefused(22, "short answer"),
               QStringLiteral("27: Moodle is an acronym for Modular|Object-Oriented Dynamic "
                              "Learning Environment.||||True|False|||A"),
               QStringLiteral(
                   "note 14:0: links written as their text followed by their address in brackets"),
               QStringLiteral("note 27:0: HTML formatting dropped (bold, colours, headings, list "
                              "bullets): questions show plain text"),
               QStringLiteral("note 5:0: dropped from this file (questions have no place for "
                              "them): titles, feedback"),
               QStringLiteral("category 2: $course$/Default for New Features from question 1")};
    QTest::newRow("moodle/aiken_errors.txt")
        << QStringLiteral("moodle/aiken_errors.txt") << Format::Aiken
        << QStringList {QStringLiteral("1: refused: fewer than two choices"),
               QStringLiteral("5: refused: line 7: ANSWER: names no choice letter"),
               QStringLiteral("9: A good question|||||Correct|Incorrect|||A"),
               QStringLiteral(
                   "14: refused: no ANSWER: line before the next question starts on line 18"),
               QStringLiteral(
                   "18: A second good question|||||Incorrect (No space)|Correct (No space)|||B")};
    // HTML in Aiken text is kept as written, markup and ampersand alike, and no note about it is
    // expected.
    QTest::newRow("moodle/questions.aiken.txt")
        << QStringLiteral("moodle/questions.aiken.txt") << Format::Aiken
        << QStringList {QStringLiteral("1: The Moodle project was started by:|||||Petr "
                                       "Skoda|Martin Dougiamas|Eloy Lafuente|Tim Hunt|B"),
               QStringLiteral("8: Moodle's abilities include handling user|input that includes "
                              "<html class=\"cool\"> &|images:|||True|False|||A")};
    QTest::newRow("moodle/nested_categories_with_questions.xml")
        << QStringLiteral("moodle/nested_categories_with_questions.xml") << Format::MoodleXml
        << QStringList {QStringLiteral("15: Testing Iota Question|||||True|False|||A"),
               typeRefused(55, "essay"),
               QStringLiteral("83: Testing Kappa Question|||||True|False|||A"),
               QStringLiteral("123: Testing Lambda Question|||||True|False|||A"),
               QStringLiteral("163: Testing Mu Question|||||True|False|||A"),
               QStringLiteral("category 4: $course$/Iota from question 1"),
               QStringLiteral("category 44: $course$/Iota/Kappa from question 2"),
               QStringLiteral("category 112: $course$/Iota/Kappa/Lambda from question 4"),
               QStringLiteral("category 152: $course$/Iota/Mu from question 5")};
    // An embedded image refuses the question, whereas the other HTML in questions_in_category is
    // dropped with a note.
    QTest::newRow("moodle/sample_questions_with_old_image_tag.xml")
        << QStringLiteral("moodle/sample_questions_with_old_image_tag.xml") << Format::MoodleXml
        << QStringList {typeRefused(16, "cloze"),
               QStringLiteral("36: refused: the text embeds <img>, which a question cannot show"),
               QStringLiteral(
                   "category 6: $course$/Default for Test images in backup from question 1")};
    QTest::newRow("gift-grammar/giftFormatPhpExamples.gift")
        << QStringLiteral("gift-grammar/giftFormatPhpExamples.gift") << Format::Gift
        << QStringList {
               QStringLiteral("5: Who's buried in Grant's tomb?|||||Grant|Jefferson|no one||C"),
               QStringLiteral("7: Grant is _____ in Grant's tomb.|||||buried|entombed|living||B"),
               QStringLiteral("9: Grant is buried in Grant's tomb.|||||True|False|||B"),
               typeRefused(11, "short answer"), typeRefused(13, "numerical"),
               typeRefused(15, "matching"),
               QStringLiteral("22: Grant is _____ in Grant's tomb.|||||buried|entombed|living||B"),
               typeRefused(28, "weight 50%"), typeRefused(33, "short answer"),
               typeRefused(40, "numerical"),
               QStringLiteral("note 22:0: dropped from this file (questions have no place for "
                              "them): titles, feedback")};
    QTest::newRow("gift-grammar/totara_moodle_multichoice.gift")
        << QStringLiteral("gift-grammar/totara_moodle_multichoice.gift") << Format::Gift
        << QStringList {
               QStringLiteral(
                   "4: What's between orange and green in the|spectrum?||||yellow|red|blue||A"),
               QStringLiteral("note 4:0: dropped from this file (questions have no place for "
                              "them): titles, feedback")};
    // The | among the symbols belongs to the text, so in this description it looks like one more
    // field separator; count fields from the end when reading it.
    QTest::newRow("gift-grammar/symbolsAll.gift")
        << QStringLiteral("gift-grammar/symbolsAll.gift") << Format::Gift
        << QStringList {QStringLiteral("1: Here's a question that has symbols inside,|such as "
                                       "`-=[];',./~!@#$%^&*()_+{}|:\"<>?||||True|False|||A"),
               QStringLiteral(
                   "note 1:0: dropped from this file (questions have no place for them): titles")};
    QTest::newRow("gift-grammar/formatExamples.gift")
        << QStringLiteral("gift-grammar/formatExamples.gift") << Format::Gift
        << QStringList {typeRefused(2, "matching"),
               QStringLiteral(
                   "note 2:0: dropped from this file (questions have no place for them): titles")};
    QTest::newRow("pygiftparser/testSingle.gift")
        << QStringLiteral("pygiftparser/testSingle.gift") << Format::Gift
        << QStringList {QStringLiteral("2: refused: 5 choices; a question has at most 4"),
               QStringLiteral("15: What's the answer to this multiple-choice|question?||||wrong "
                              "answer|another wrong answer|right answer||C"),
               typeRefused(22, "weight 25%"), typeRefused(29, "short answer"),
               QStringLiteral("note 2:0: dropped from this file (questions have no place for "
                              "them): titles, feedback")};
    QTest::newRow("pygiftparser/test.gift")
        << QStringLiteral("pygiftparser/test.gift") << Format::Gift
        << QStringList {typeRefused(2, "essay"), typeRefused(7, "short answer"),
               typeRefused(15, "short answer"), typeRefused(22, "description (no answers)"),
               typeRefused(27, "short answer"), typeRefused(29, "essay"),
               QStringLiteral(
                   "note 2:0: dropped from this file (questions have no place for them): titles"),
               QStringLiteral("category 20: $course$/Toutes from question 4")};
    QTest::newRow("pygiftparser/escapes.gift")
        << QStringLiteral("pygiftparser/escapes.gift") << Format::Gift
        << QStringList {typeRefused(1, "short answer"), typeRefused(7, "short answer"),
               typeRefused(11, "short answer"),
               QStringLiteral("note 1:0: dropped from this file (questions have no place for "
                              "them): feedback")};
    QTest::newRow("pygiftparser/moodleFormat.gift")
        << QStringLiteral("pygiftparser/moodleFormat.gift") << Format::Gift
        << QStringList {typeRefused(1, "essay"), typeRefused(7, "essay"), typeRefused(12, "essay"),
               typeRefused(17, "essay"), typeRefused(21, "essay"),
               QStringLiteral(
                   "note 1:0: dropped from this file (questions have no place for them): titles")};
    QTest::newRow("qformat-csv/sample.csv")
        << QStringLiteral("qformat-csv/sample.csv") << Format::Csv
        << QStringList {QStringLiteral("note 1:0: columns ignored: questionname, questiontext, A, "
                                       "B, C, D, Answer 1, Answer 2"),
               QStringLiteral("error 1: the header row has no column \"question line 1\""),
               QStringLiteral("error 1: the header row has no column \"answer A\""),
               QStringLiteral("error 1: the header row has no column \"answer B\""),
               QStringLiteral("error 1: the header row has no column \"right answer\"")};
}

// Joining both lists with newlines makes this a comparison of whole texts, so a missing or extra
// line fails it as surely as a changed one.
void TstRealFiles::realFiles()
{
    QFETCH(QString, file);
    QFETCH(Format, format);
    QFETCH(QStringList, expected);
    QCOMPARE(describeImport(format, dataFile(file)).join(u'\n'), expected.join(u'\n'));
}

// Each row holds the file's bytes inline, in the encoding its name gives, and the expected lines
// take the same shapes as in realFiles_data.
void TstRealFiles::otherLanguages_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QStringList>("expected");

    // As a Russian course bank writes its questions (vlad-bsuir-master/pm, questions.gift): a
    // letter in each choice, weights on every choice, true/false on lines of their own.
    QTest::newRow("Russian GIFT")
        << QByteArray(
               "::Q1:: \xd0\xa7\xd1\x82\xd0\xbe \xd0\xbb\xd1\x83\xd1\x87\xd1\x88\xd0\xb5? {\n"
               "~%0%A) \xd0\x9f\xd1\x80\xd0\xbe\xd1\x86\xd0\xb5\xd1\x81\xd1\x81\xd1\x8b\n"
               "~%100%B) \xd0\xa6\xd0\xb5\xd0\xbd\xd0\xbd\xd0\xbe\xd1\x81\xd1\x82\xd1\x8c\n"
               "}\n\n::Q6:: PMBOK 7? {\n~%0%A) 5\n~%0%B) 8\n~%100%C) 12\n~%0%D) 15\n}\n\n"
               "::Q7:: PMBOK 7 is about value. {\nTRUE\n}\n")
        << Format::Gift
        << QStringList {QStringLiteral("1: refused: Cannot save \"\u0427\" in question line 1."),
               QStringLiteral("6: PMBOK 7?|||||A) 5|B) 8|C) 12|D) 15|C"),
               QStringLiteral("13: PMBOK 7 is about value.|||||True|False|||A"),
               QStringLiteral("note 1:0: dropped from this file (questions have no place for "
                              "them): titles")};
    // As a French student project writes them (JulieVanHoudenhove/GL02_MACHINE_A24,
    // questions/questions.gift): feedback on every answer, both TRUE and FALSE in one block,
    // brackets meant as blanks.
    QTest::newRow("French GIFT")
        << QByteArray(
               "//Liste de questions\n::Question 1::Quelle est la couleur du ciel ? {\n"
               "=Bleu#Bonne r\xc3\xa9ponse\n~Rouge#Mauvaise r\xc3\xa9ponse\n}\n\n"
               "::Question 4::Le soleil se l\xc3\xa8ve \xc3\xa0 l'[Est].\n\n"
               "::Question 18::Les math\xc3\xa9matiques sont amusantes ? {\nTRUE\nFALSE\n}\n")
        << Format::Gift
        << QStringList {QStringLiteral("2: Quelle est la couleur du ciel ?|||||Bleu|Rouge|||A"),
               typeRefused(7, "description (no answers)"), typeRefused(9, "short answer"),
               QStringLiteral("note 2:0: dropped from this file (questions have no place for "
                              "them): titles, feedback")};
    // As a Spanish teacher's templates write them (marcosruiz.github.io, "Tutorial:
    // Cuestionarios GIFT en Moodle"): Markdown text, penalties, shared credit.
    QTest::newRow("Spanish GIFT")
        << QByteArray("::T01 01::[markdown]\xc2\xbf"
                      "Cu\xc3\xa1l es **la** correcta?{\n"
                      "    =Respuesta\n    ~%-50%Respuesta mala\n}\n\n"
                      "::T01 02::[markdown]Pregunta{\n    ~%50%Uno\n    ~%50%Dos\n"
                      "    ~%-50%Tres\n}\n")
        << Format::Gift
        << QStringList {QStringLiteral("1: \u00bfCu\u00e1l es **la** correcta?|||||Respuesta|"
                                       "Respuesta mala|||A"),
               typeRefused(6, "weight 50%"),
               QStringLiteral("note 1:0: dropped from this file (questions have no place for "
                              "them): titles, penalties")};
    QTest::newRow("Spanish Aiken saved as ANSI")
        << QByteArray("\xbf"
                      "Cu\xe1l es la capital de Espa\xf1"
                      "a?\nA. Madrid\nB. Barcelona\n"
                      "ANSWER: A\n")
        << Format::Aiken
        << QStringList {QStringLiteral("1: \u00bfCu\u00e1l es la capital de Espa\u00f1a?|||||"
                                       "Madrid|Barcelona|||A"),
               QStringLiteral("note 1:0: this line is not UTF-8: the file is read as "
                              "Windows-1252")};
    // utf16 turns the text into UTF-16LE bytes; unlike the Windows-1252 row, no note about the
    // encoding is expected.
    QTest::newRow("German GIFT saved as Unicode")
        << utf16(QStringLiteral("W\u00e4hle die Hauptstadt: {=Berlin ~M\u00fcnchen}\r\n"),
               QStringConverter::Utf16LE)
        << Format::Gift
        << QStringList {
               QStringLiteral("1: W\u00e4hle die Hauptstadt:|||||Berlin|M\u00fcnchen|||A")};
}

// The same whole-text comparison as realFiles, on the bytes given inline.
void TstRealFiles::otherLanguages()
{
    QFETCH(QByteArray, input);
    QFETCH(Format, format);
    QFETCH(QStringList, expected);
    QCOMPARE(describeImport(format, input).join(u'\n'), expected.join(u'\n'));
}

// Five files from which some questions import, drawn from the three formats that are read here.
void TstRealFiles::recordsComeBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Format>("from");

    const std::pair<const char *, Format> files[] = {
        {"moodle/examples.txt", Format::Gift},
        {"moodle/questions_in_category.gift.txt", Format::Gift},
        {"moodle/questions.aiken.txt", Format::Aiken},
        {"moodle/nested_categories_with_questions.xml", Format::MoodleXml},
        {"gift-grammar/symbolsAll.gift", Format::Gift},
    };
    // The file path doubles as the row name.
    for (const auto &[file, from] : files)
        QTest::newRow(file) << QString::fromLatin1(file) << from;
}

void TstRealFiles::recordsComeBack()
{
    // What a real file gave writes to each format that holds it and reads back the same.
    QFETCH(QString, file);
    QFETCH(Format, from);
    // Only imported questions carry a record; refused ones are left out, so the round trip covers
    // just what the file gave.
    QList<QuestionRecord> records;
    for (const Exchange::ImportedQuestion &question :
        Exchange::importText(from, Exchange::decodeBytes(dataFile(file))).questions) {
        if (question.record)
            records.append(*question.record);
    }
    // A file that yields nothing would let every loop below pass without checking anything.
    QVERIFY(!records.isEmpty());
    // Aiken is read from in this test but not written to.
    for (const Format to : {Format::Gift, Format::MoodleXml, Format::Csv}) {
        const Exchange::WrittenFile written = Exchange::exportRecords(to, records, file);
        // No refusals means every record went into the written bytes, which the count check below
        // relies on.
        QVERIFY(written.refusals.isEmpty());
        const Exchange::ImportedFile back
            = Exchange::importText(to, Exchange::decodeBytes(written.bytes));
        // The same count and, index by index, the same fields: the writer must keep the records in
        // order and the reader must find them in that order.
        QCOMPARE(back.questions.size(), records.size());
        for (qsizetype i = 0; i < records.size(); ++i) {
            // A question refused on the way back fails here, with its refusal text as the message.
            QVERIFY2(back.questions[i].record, qPrintable(back.questions[i].refusal));
            QCOMPARE(back.questions[i].record->fields, records[i].fields);
        }
    }
}

QTEST_GUILESS_MAIN(TstRealFiles)
#include "tst_realfiles.moc"
