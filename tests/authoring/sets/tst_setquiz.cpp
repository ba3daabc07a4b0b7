// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/support/torvalescreens.h"
#include "authoring/support/torvalewindow.h"
#include "support/questionfixtures.h"
#include "toolkit/filelistbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using QuestionFiles::QuestionRecord;

using QuestionFixtures::bytesOf;
using QuestionFixtures::record;

namespace {

const QString Correct = QStringLiteral("CORRECT");
const QString NotCorrect = QStringLiteral("That is not correct");
const QString Earlier = QStringLiteral("shown before");

// The questions back to back, as a set file holds them.
QByteArray setOf(std::initializer_list<QuestionRecord> questions)
{
    QByteArray bytes;
    for (const QuestionRecord &question : questions)
        bytes += bytesOf(question);
    return bytes;
}

// Each line of a set file, without its line end.
QStringList linesOf(const QByteArray &set)
{
    QStringList lines = QString::fromLatin1(set).split(QStringLiteral("\r\n"));
    lines.removeLast(); // behind the last line end
    return lines;
}

// The letter button of the set quiz that answers with the letter.
QPushButton *letterButton(const TorvaleWindow &torvale, const QString &letter)
{
    const QHash<QString, QPushButton *> buttons {
        {QStringLiteral("A"), torvale->Command6},
        {QStringLiteral("B"), torvale->Command7},
        {QStringLiteral("C"), torvale->Command8},
        {QStringLiteral("D"), torvale->Command9},
    };
    return buttons.value(letter);
}

// From the main menu through the quiz picker to the set quiz on the named set.
bool startQuiz(TorvaleWindow &torvale, const QString &setName)
{
    return torvale.loadSet(setName) && !torvale->Command15->isHidden();
}

// Puts a known text into every place a question shows, to see what a question leaves alone.
void showEarlierTexts(TorvaleWindow &torvale)
{
    for (QLabel *label : {torvale->Label2, torvale->Label3, torvale->Label4, torvale->Label5,
             torvale->Label6, torvale->Label7, torvale->Label8, torvale->Label9, torvale->Label10})
        label->setText(Earlier);
    torvale->Text10->setText(QStringLiteral("C"));
}

} // namespace

class TstSetQuiz : public QObject
{
    Q_OBJECT

private slots:
    void goesThroughTheSetAndWraps_data();
    void goesThroughTheSetAndWraps();
    void emptySetShowsNothingNew();
    void checksTheLetterExactly_data();
    void checksTheLetterExactly();
    void loadingAgainStartsAfreshAndRecounts();
    void setGoneDuringTheQuizKeepsTheQuestion();
    void setQuizShowsItsControls();
};

void TstSetQuiz::goesThroughTheSetAndWraps_data()
{
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<QList<int>>("starts");

    const QByteArray three = setOf({record(1, QStringLiteral("A")), record(2, QStringLiteral("B")),
        record(3, QStringLiteral("C"))});
    QTest::newRow("30 fields") << three << QList<int> {1, 11, 21, 1};
    QTest::newRow("25 fields: last question incomplete")
        << setOf({record(1, QStringLiteral("A")), record(2, QStringLiteral("B"))})
            + "Q3 line 1\r\nQ3 line 2\r\nQ3 line 3\r\nQ3 line 4\r\nQ3 line 5\r\n"
        << QList<int> {1, 11, 21, 1};
    QTest::newRow("31 fields: a stray line at the end") << three + "stray\r\n"
                                                        << QList<int> {1, 11, 21, 31, 1, 11};
    QTest::newRow("one question repeats")
        << setOf({record(1, QStringLiteral("D"))}) << QList<int> {1, 1, 1};
}

// Each right answer moves ten fields on, back to 1 only once the next start lies past the last
// field. A start near the end gets only the fields that are there; the places that get none
// keep the text of the question before. What is on show tells where the quiz stands, since
// every field of the set differs.
void TstSetQuiz::goesThroughTheSetAndWraps()
{
    QFETCH(QByteArray, set);
    QFETCH(QList<int>, starts);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("algebra")), set);
    showEarlierTexts(torvale);

    QVERIFY(startQuiz(torvale, QStringLiteral("algebra")));
    const QStringList fields = linesOf(set);
    QCOMPARE(torvale->windowState().filename, QStringLiteral("algebra"));

    QStringList expected = torvale.shownQuestion();
    for (qsizetype step = 0; step < starts.size(); ++step) {
        const int start = starts[step];
        for (int slot = 0; slot < QuestionRecord::FieldCount && start + slot <= fields.size();
             ++slot) {
            const QString &field = fields[start + slot - 1];
            expected[slot]
                = slot == QuestionRecord::RightAnswerField ? field : QStringLiteral("  ") + field;
        }
        QCOMPARE(torvale.shownQuestion(), expected);

        torvale.messages.messages.clear();
        QVERIFY(torvale.click(letterButton(torvale, torvale->Text10->text())));
        QCOMPARE(torvale.messages.messages, QStringList {Correct});
    }
}

// With no fields there is nothing to show: the labels and the right letter stay as they were,
// and the letter buttons compare against the letter that stayed.
void TstSetQuiz::emptySetShowsNothingNew()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("empty")), {});
    showEarlierTexts(torvale);
    const QStringList before = torvale.shownQuestion();

    QVERIFY(startQuiz(torvale, QStringLiteral("empty")));
    QCOMPARE(torvale->windowState().setcount, 0);
    QCOMPARE(torvale.shownQuestion(), before);

    QVERIFY(torvale.click(torvale->Command8));
    QVERIFY(torvale.click(torvale->Command6));
    QCOMPARE(torvale.messages.messages, (QStringList {Correct, NotCorrect}));
    QCOMPARE(torvale->windowState().quizstart, 1);
    QCOMPARE(torvale.shownQuestion(), before);
}

void TstSetQuiz::checksTheLetterExactly_data()
{
    QTest::addColumn<QString>("rightLetter");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("nextStart");

    QTest::newRow("right") << QStringLiteral("B") << QStringLiteral("B") << Correct << 11;
    QTest::newRow("right D") << QStringLiteral("D") << QStringLiteral("D") << Correct << 11;
    QTest::newRow("wrong") << QStringLiteral("B") << QStringLiteral("A") << NotCorrect << 1;
    QTest::newRow("lower case in the set")
        << QStringLiteral("b") << QStringLiteral("B") << NotCorrect << 1;
    QTest::newRow("letter with a space")
        << QStringLiteral("B ") << QStringLiteral("B") << NotCorrect << 1;
}

void TstSetQuiz::checksTheLetterExactly()
{
    QFETCH(QString, rightLetter);
    QFETCH(QString, pressed);
    QFETCH(QString, answer);
    QFETCH(int, nextStart);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writeFile(
        torvale.setPath(QStringLiteral("history")), setOf({record(1, rightLetter), record(2)}));
    QVERIFY(startQuiz(torvale, QStringLiteral("history")));
    QCOMPARE(torvale->Text10->text(), rightLetter);

    QVERIFY(torvale.click(letterButton(torvale, pressed)));
    QCOMPARE(torvale.messages.messages, QStringList {answer});
    QCOMPARE(torvale->Label2->text(), QStringLiteral("  Q%1 line 1").arg(nextStart == 1 ? 1 : 2));
}

// "Stop" forgets the quiz: loading the set again starts at its first question and counts the
// set as it is now, here grown by a question meanwhile.
void TstSetQuiz::loadingAgainStartsAfreshAndRecounts()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    const QString path = torvale.setPath(QStringLiteral("history"));
    QuestionFixtures::writeFile(path, setOf({record(1, QStringLiteral("A")), record(2)}));
    QVERIFY(startQuiz(torvale, QStringLiteral("history")));
    QVERIFY(torvale.click(torvale->Command6));
    QCOMPARE(torvale->Label2->text(), QStringLiteral("  Q2 line 1"));
    QVERIFY(torvale.click(torvale->Command15));

    QuestionFixtures::writeFile(
        path, setOf({record(1, QStringLiteral("A")), record(2), record(3, QStringLiteral("C"))}));
    QVERIFY(startQuiz(torvale, QStringLiteral("history")));
    QCOMPARE(torvale->Label2->text(), QStringLiteral("  Q1 line 1"));

    QVERIFY(torvale.click(torvale->Command6));
    QVERIFY(torvale.click(torvale->Command7));
    QCOMPARE(torvale->Label2->text(), QStringLiteral("  Q3 line 1"));
    QCOMPARE(torvale->Text10->text(), QStringLiteral("C"));
    // Thirty fields counted afresh: after the third question the quiz wraps to the first.
    QVERIFY(torvale.click(torvale->Command8));
    QCOMPARE(torvale->Label2->text(), QStringLiteral("  Q1 line 1"));
}

// A set taken away by another program during the quiz is reported by name; the question on
// show stays.
void TstSetQuiz::setGoneDuringTheQuizKeepsTheQuestion()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("history")),
        setOf({record(1, QStringLiteral("A")), record(2)}));
    QVERIFY(startQuiz(torvale, QStringLiteral("history")));
    const QStringList first = torvale.shownQuestion();
    QVERIFY(QFile::remove(torvale.setPath(QStringLiteral("history"))));

    QVERIFY(torvale.click(torvale->Command6));
    QCOMPARE(torvale.messages.messages,
        (QStringList {
            Correct, QStringLiteral("The set history is no longer in the sets folder.")}));
    QCOMPARE(torvale.shownQuestion(), first);
}

// The quiz picker gives way to the set quiz, and an answer keeps it.
void TstSetQuiz::setQuizShowsItsControls()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("history")), bytesOf(record(1)));
    const QStringList setQuiz = screenControls(QStringLiteral("set quiz"));

    QVERIFY(startQuiz(torvale, QStringLiteral("history")));
    QCOMPARE(torvale.shownControls(), setQuiz);
    QVERIFY(torvale.click(torvale->Command6));
    QVERIFY(torvale.click(torvale->Command7));
    QCOMPARE(torvale.shownControls(), setQuiz);
}

QTEST_MAIN(TstSetQuiz)
#include "tst_setquiz.moc"
