// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "importdescription.h"

#include <QTest>

using QuestionFiles::QuestionRecord;

using Exchange::Format;

// Checks Aiken reading and writing through the shared helpers. read_data pairs raw file bytes with
// the lines describeImport gives, and read hands each row to compareImport with the Aiken format.
// write exports fixed records and compares the text followed by its refusals and notes. Records
// read as "five question lines|four answers|right letter", so a question with two choices shows as
// "Q|||||a|b|||B".
class TstAikenFormat : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write();
};

// The rows of questions refused, with the reason.
static void addAikenRefusals()
{
    QTest::newRow("five choices") << QByteArray("Q\nA. a\nB. b\nC. c\nD. d\nE. e\nANSWER: A")
                                  << QStringList {QStringLiteral(
                                         "1: refused: 5 choices; a question has at most 4")};
    QTest::newRow("several right answers")
        << QByteArray("Q\nA. a\nB. b\nANSWER: A, B")
        << QStringList {QStringLiteral(
               "1: refused: several right answers: only multiple choice with one right answer "
               "and true/false questions can be imported")};
    QTest::newRow("answer letter without a choice")
        << QByteArray("Q\nA. a\nB. b\nANSWER: C")
        << QStringList {QStringLiteral("1: refused: no right answer among the choices")};
    QTest::newRow("letters out of order, then a good question")
        << QByteArray("Q\nA. a\nC. c\nANSWER: A\nR\nA. a\nB. b\nANSWER: B")
        << QStringList {
               QStringLiteral("1: refused: line 3: the choices are not lettered A, B, C ..."),
               QStringLiteral("5: R|||||a|b|||B")};
    QTest::newRow("no ANSWER line")
        << QByteArray("Q\nA. a\nB. b\n")
        << QStringList {QStringLiteral("1: refused: the question has no ANSWER: line")};
    QTest::newRow("answer over 40 characters")
        << QByteArray("Q\nA. 12345678901234567890123456789012345678901\nB. b\nANSWER: B")
        << QStringList {
               QStringLiteral("1: refused: answer A has 41 characters; an answer holds 40")};
    // The UTF-8 byte order mark makes the whole file UTF-8. The arrow has no Windows-1252 byte, so
    // only its question is refused, while é, which the code page holds, passes.
    QTest::newRow("Windows-1252 and a character it lacks")
        << QByteArray("\xef\xbb\xbfQ \xe2\x86\x92\nA. a\nB. b\nANSWER: A\n"
                      "\xc3\xa9t\xc3\xa9?\nA. a\nB. b\nANSWER: A")
        << QStringList {QStringLiteral("1: refused: Cannot save \"\u2192\" in question line 1."),
               QStringLiteral("5: \u00e9t\u00e9?|||||a|b|||A")};
    QTest::newRow("Windows-1252 input")
        << QByteArray("\x93Q\x94\nA. \xe0\nB. b\nANSWER: A")
        << QStringList {QStringLiteral("1: \u201cQ\u201d|||||\u00e0|b|||A"),
               QStringLiteral(
                   "note 1:0: this line is not UTF-8: the file is read as Windows-1252")};
}

void TstAikenFormat::read_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("two questions, both letter styles")
        << QByteArray("What is the correct answer to this question?\n"
                      "A. Is it this one?\nB. Maybe this answer?\nC. Possibly this one?\n"
                      "D. Must be this one!\nANSWER: D\n\n"
                      "Which LMS has the most quiz import formats?\r\nA) Moodle\r\nB) ATutor\r\n"
                      "ANSWER: A\r\n")
        << QStringList {QStringLiteral("1: What is the correct answer to this question?|||||"
                                       "Is it this one?|Maybe this answer?|Possibly this one?|"
                                       "Must be this one!|D"),
               QStringLiteral(
                   "8: Which LMS has the most quiz import formats?|||||Moodle|ATutor|||A")};
    // Only the line before the choices is question text, so "A. Lincoln" stays a question. Spaces
    // at both ends of text and answers are dropped.
    QTest::newRow("text trimmed, a first line that looks like a choice")
        << QByteArray("  A. Lincoln was president?  \nA. yes  \nB. no\nANSWER: A")
        << QStringList {QStringLiteral("1: A. Lincoln was president?|||||yes|no|||A")};
    // The 62-character line is split at a space to fit the 45-character boxes: "... lazy dog" has
    // 43 characters.
    QTest::newRow("long text broken into lines")
        << QByteArray("The quick brown fox jumps over the lazy dog and runs far away.\nA. a\n"
                      "B. b\nANSWER: B")
        << QStringList {QStringLiteral("1: The quick brown fox jumps over the lazy dog|and runs "
                                       "far away.||||a|b|||B")};
    addAikenRefusals();
    QTest::newRow("a question without ANSWER: before the next")
        << QByteArray("Q1?\nA) a\nB) b\n\nQ2?\nA)c\nB)d\nANSWER: B\n\nANSWER: A\nQ3\nA. e\n"
                      "B. f\nANSWER: B, C")
        << QStringList {
               QStringLiteral(
                   "1: refused: no ANSWER: line before the next question starts on line 5"),
               QStringLiteral("5: Q2?|||||c|d|||B"),
               QStringLiteral("11: refused: several right answers") + RefusedTail,
               QStringLiteral("note 10:0: an ANSWER: line with no question before it, left out")};
    QTest::newRow("UTF-16 with its byte order mark") << utf16(
        QStringLiteral("Caf\u00e9?\r\nA. a\r\nB. b\r\nANSWER: B\r\n"),
        QStringConverter::Utf16LE) << QStringList {QStringLiteral("1: Caf\u00e9?|||||a|b|||B")};
}

void TstAikenFormat::read()
{
    compareImport(Format::Aiken);
}

void TstAikenFormat::write()
{
    // Record 1 has question lines One, two and three with gaps, and answers a and c with B empty.
    // Record 3 has no question text, and record 4 has a right letter outside A to D.
    const QList<QuestionRecord> records = {recordOf(QStringLiteral("One|two||three||a||c||C")),
        recordOf(QStringLiteral("Q|||||a|b|c|d|D")), recordOf(QStringLiteral("|||||a|b|||A")),
        recordOf(QStringLiteral("Q|||||a|b|||X"))};
    // Empty question lines are dropped and the rest are joined with spaces. Answer c moves up to
    // B, so right answer C becomes B. Refused records write no text, and refusals and notes count
    // records from 1.
    QCOMPARE(describeExport(Exchange::exportRecords(Format::Aiken, records, QStringLiteral("s"))),
        QStringLiteral("One two three\nA. a\nB. c\nANSWER: B\n\n"
                       "Q\nA. a\nB. b\nC. c\nD. d\nANSWER: D\n\n"
                       "refused 3: Aiken needs question text\n"
                       "refused 4: the right answer \"X\" is not one of A to D\n"
                       "note 1: Aiken holds one question line: lines joined\n"
                       "note 1: Aiken lists only the answers that are not empty: letters move\n"));
}

QTEST_GUILESS_MAIN(TstAikenFormat)
#include "tst_aikenformat.moc"
