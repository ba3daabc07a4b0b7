// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Torvale's random quiz on the pool and the pool editor that adds to it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <array>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "authoring/support/torvalescreens.h"
#include "authoring/support/torvalewindow.h"
#include "questionfiles/questionpool.h"
#include "support/questionfixtures.h"
#include "support/simulatedfulldisk.h"

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;

using namespace QuestionFixtures;

namespace {

// Every entry of the pool folder, hidden ones too, sorted.
QStringList poolEntries(const TorvaleWindow &h)
{
    // Hidden entries are included, so a temporary file left in the pool folder shows up in the
    // comparison.
    QStringList entries = QDir(h.data().poolPath())
                              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Sorted as strings for a stable comparison, so "10" sorts before "2".
    entries.sort();
    return entries;
}

// The expected text of a question label: two spaces followed by the record's field.
QString captionOf(int question, int field)
{
    const QuestionRecord expected = record(question);
    return QStringLiteral("  ") + expected.fields[std::size_t(field)];
}

} // namespace

// Each test function makes its own TorvaleWindow and writes any pool files it needs under
// h.data().poolPath(). It then drives screens by clicks and checks messages, files and boxes.
class TstTorvaleRandomQuiz : public QObject
{
    Q_OBJECT

private slots:
    void letterButtonsCompareExactly_data();
    void letterButtonsCompareExactly();
    void rightAnswerDrawsAgain_data();
    void rightAnswerDrawsAgain();
    void poolEmptiedUnderTheQuiz();
    void emptyPoolStillLeadsToThePoolEditor();
    void addWritesTheNextPoolFiles_data();
    void addWritesTheNextPoolFiles();
    void addWithoutRightAnswerWritesNothing();
    void poolEditorLetterButtons();
    void unencodableCharacterIsRefused_data();
    void unencodableCharacterIsRefused();
    void fullPool();
    void failedAddKeepsTheQuestion_data();
    void failedAddKeepsTheQuestion();
};

void TstTorvaleRandomQuiz::letterButtonsCompareExactly_data()
{
    QTest::addColumn<QString>("rightLetter"); // field 10 of the only pool file
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    const QString correct = QStringLiteral("Correct");
    const QString wrong = QStringLiteral("That is not correct");
    // The comparison is exact: only the single upper-case letter matching the button is right.
    // Lower case, empty, two letters or a trailing space all give the wrong-answer message.
    QTest::newRow("A right") << QStringLiteral("A") << QStringLiteral("Command19") << correct;
    QTest::newRow("D right") << QStringLiteral("D") << QStringLiteral("Command22") << correct;
    QTest::newRow("C wrong") << QStringLiteral("B") << QStringLiteral("Command21") << wrong;
    QTest::newRow("lower-case letter")
        << QStringLiteral("b") << QStringLiteral("Command20") << wrong;
    QTest::newRow("empty") << QString() << QStringLiteral("Command19") << wrong;
    QTest::newRow("two letters") << QStringLiteral("AB") << QStringLiteral("Command19") << wrong;
    QTest::newRow("letter and space")
        << QStringLiteral("A ") << QStringLiteral("Command19") << wrong;
}

void TstTorvaleRandomQuiz::letterButtonsCompareExactly()
{
    QFETCH(QString, rightLetter);
    QFETCH(QString, button);
    QFETCH(QString, message);
    TorvaleWindow h;
    // Written before open, so the quiz draws from a pool of this one question only.
    writeFile(h.data().poolPath() + QStringLiteral("/1"), bytesOf(record(1, rightLetter)));
    QVERIFY(h.open());
    QVERIFY(h.driveTo(QStringLiteral("random quiz")));
    QCOMPARE(h->Text10->text(), rightLetter);

    QVERIFY(h.click(h->control<QPushButton>(qPrintable(button))));
    QCOMPARE(h.messages.messages, QStringList {message});
    QCOMPARE(h->Text10->text(), rightLetter); // the same (only) question, drawn again or not
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("random quiz")));
}

void TstTorvaleRandomQuiz::rightAnswerDrawsAgain_data()
{
    QTest::addColumn<QList<int>>("pool");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("shown"); // after "Just Random", then after the right answer

    // With three files, the draw 0.0 shows the first and 0.9 the third, while 0.5 shows the second
    // both times. In the pool 2, 5, 9, a draw of 0.5 gives the second file present, 5.
    QTest::newRow("another question")
        << QList<int> {1, 2, 3} << QList<double> {0.0, 0.9} << QList<int> {1, 3};
    QTest::newRow("the same question again")
        << QList<int> {1, 2, 3} << QList<double> {0.5, 0.5} << QList<int> {2, 2};
    QTest::newRow("k-th file of a pool with gaps")
        << QList<int> {2, 5, 9} << QList<double> {0.0, 0.5} << QList<int> {2, 5};
    // A draw so near 1 that single precision rounds it to 1.0 must still give the last of three
    // files, 3, not one past it.
    QTest::newRow("r that rounds up to 1 in single precision")
        << QList<int> {1, 2, 3} << QList<double> {0.0, 0.9999999999} << QList<int> {1, 3};
}

void TstTorvaleRandomQuiz::rightAnswerDrawsAgain()
{
    QFETCH(QList<int>, pool);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, shown);
    TorvaleWindow h;
    writePool(h.data().poolPath(), pool);
    // The queued draws are used in order: the first for "Just Random", the second after the right
    // answer.
    h.randomNumbers = draws;
    QVERIFY(h.open());
    Torvale::Form1 &f = *h;
    const auto labels = std::array {
        f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7, f.Label8, f.Label9, f.Label10};
    // Label2 to Label10 show fields 0 to 8 in turn. filename is the shown pool file's number as
    // text, and every record here has B as its right letter.
    const auto checkShows = [&](int question) {
        QCOMPARE(f.windowState().filename, QString::number(question));
        for (int field = 0; field < 9; ++field)
            QCOMPARE(labels[std::size_t(field)]->text(), captionOf(question, field));
        QCOMPARE(f.Text10->text(), QStringLiteral("B"));
    };

    QVERIFY(h.click(f.Command1));
    checkShows(shown[0]);
    // Command20 is the random quiz's "B", which is right for every record drawn here.
    QVERIFY(h.click(f.Command20));
    QCOMPARE(h.messages.messages, QStringList {QStringLiteral("Correct")});
    checkShows(shown[1]);
}

// The question on show vanished from the pool: a right answer finds no other, and the quiz says
// so instead of showing the old question as if it had been drawn again.
void TstTorvaleRandomQuiz::poolEmptiedUnderTheQuiz()
{
    TorvaleWindow h;
    writePool(h.data().poolPath(), {1});
    QVERIFY(h.open());
    Torvale::Form1 &f = *h;
    QVERIFY(h.click(f.Command1));
    QCOMPARE(f.Label2->text(), captionOf(1, 0));
    // With the only file removed, the draw after the answer finds an empty pool.
    QVERIFY(QFile::remove(h.data().poolPath() + QStringLiteral("/1")));

    QVERIFY(h.click(f.Command20));
    // The answer is judged first and the redraw reports the empty pool after it, so both messages
    // appear in that order.
    QCOMPARE(h.messages.messages,
        QStringList({QStringLiteral("Correct"),
            QStringLiteral("There are no questions in the pool yet.")}));
    for (const QLabel *label :
        {f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7, f.Label8, f.Label9, f.Label10})
        QCOMPARE(label->text(), QString());
    QCOMPARE(f.Text10->text(), QString());
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("random quiz")));
}

// An empty pool still opens the random quiz, since its "Add" is the way to the pool editor.
void TstTorvaleRandomQuiz::emptyPoolStillLeadsToThePoolEditor()
{
    TorvaleWindow h;
    QVERIFY(h.open());
    Torvale::Form1 &f = *h;
    // A stale caption shows that an empty pool clears the labels instead of leaving old text.
    f.Label2->setText(QStringLiteral("left from before"));
    QVERIFY(h.click(f.Command1));
    QCOMPARE(h.messages.messages,
        QStringList {QStringLiteral("There are no questions in the pool yet.")});
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("random quiz")));
    QCOMPARE(f.Label2->text(), QString());

    QVERIFY(h.click(f.Command20)); // no letter is right on an empty pool
    // Command16, the random quiz's "Add", opens the pool editor, and Command17 saves there. After
    // Command15, Command1 draws from the pool again.
    QVERIFY(h.click(f.Command16));
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("pool editor")));
    QVERIFY(h.type(record(7, QStringLiteral("a"))));
    QVERIFY(h.click(f.Command17));
    // The typed lower-case "a" is stored as "A" in the first pool file.
    QCOMPARE(readFile(h.data().poolPath() + QStringLiteral("/1")),
        bytesOf(record(7, QStringLiteral("A"))));

    QVERIFY(h.click(f.Command15));
    QVERIFY(h.click(f.Command1));
    // File 1 is the only file, now holding question 7, so it is the one drawn.
    QCOMPARE(f.windowState().filename, QStringLiteral("1"));
    QCOMPARE(f.Label2->text(), captionOf(7, 0));
    QCOMPARE(h.messages.messages,
        QStringList({QStringLiteral("There are no questions in the pool yet."),
            QStringLiteral("That is not correct"), QStringLiteral("Question Saved")}));
}

void TstTorvaleRandomQuiz::addWritesTheNextPoolFiles_data()
{
    QTest::addColumn<QList<int>>("pool");
    QTest::addColumn<QStringList>("added"); // the pool files the two adds write

    QTest::newRow("empty pool") << QList<int> {}
                                << QStringList {QStringLiteral("1"), QStringLiteral("2")};
    // New files take the lowest free numbers. An empty pool gets 1 and 2, a pool of 1 to 4 gets 5
    // and 6, and 1, 2, 4 gets the gap 3 before 5.
    QTest::newRow("pool of four") << QList<int> {1, 2, 3, 4}
                                  << QStringList {QStringLiteral("5"), QStringLiteral("6")};
    QTest::newRow("a gap is filled, nothing replaced")
        << QList<int> {1, 2, 4} << QStringList {QStringLiteral("3"), QStringLiteral("5")};
}

// Two adds with unchanged boxes give two files of the same content; the typed lower-case right
// letter is stored upper-cased, and the boxes keep what was typed for the next question.
void TstTorvaleRandomQuiz::addWritesTheNextPoolFiles()
{
    QFETCH(QList<int>, pool);
    QFETCH(QStringList, added);
    TorvaleWindow h;
    writePool(h.data().poolPath(), pool);
    QVERIFY(h.open());
    Torvale::Form1 &f = *h;
    QVERIFY(h.driveTo(QStringLiteral("pool editor")));
    h.messages.messages.clear();
    QuestionRecord typed = record(42, QStringLiteral("b"));
    // Edge spaces, quotes, commas and an empty field must all reach the file exactly as typed.
    typed.fields[2] = QStringLiteral("  \"quoted\", with commas  ");
    typed.fields[4].clear();
    QVERIFY(h.type(typed));

    QVERIFY(h.click(f.Command17));
    QVERIFY(h.click(f.Command17));

    QuestionRecord stored = typed;
    // Storing changes only the right letter, which is upper-cased from "b".
    stored.fields[9] = QStringLiteral("B");
    for (const QString &name : added)
        QCOMPARE(readFile(h.data().poolPath() + QLatin1Char('/') + name), bytesOf(stored));
    QStringList expectedEntries = added;
    for (const int number : pool)
        expectedEntries.append(QString::number(number));
    expectedEntries.sort();
    // No other entry, hidden ones included, may appear. The next loop checks that each earlier
    // file is byte-for-byte unchanged.
    QCOMPARE(poolEntries(h), expectedEntries);
    for (const int number : pool)
        QCOMPARE(readFile(h.data().poolPath() + QLatin1Char('/') + QString::number(number)),
            bytesOf(record(number)));
    QCOMPARE(h.messages.messages,
        QStringList({QStringLiteral("Question Saved"), QStringLiteral("Question Saved")}));
    QCOMPARE(h.typedQuestion(), fieldsOf(typed));
}

void TstTorvaleRandomQuiz::addWithoutRightAnswerWritesNothing()
{
    TorvaleWindow h;
    writePool(h.data().poolPath(), {1});
    QVERIFY(h.open());
    QVERIFY(h.driveTo(QStringLiteral("pool editor")));
    // The record has an empty right letter, so Command17 refuses it before anything is written.
    QVERIFY(h.type(record(5, QString())));

    QVERIFY(h.click(h->Command17));
    QCOMPARE(h.messages.messages, QStringList {QStringLiteral("Must Enter Correct ANSWER")});
    QCOMPARE(poolEntries(h), QStringList {QStringLiteral("1")});
    QCOMPARE(h->Text1->text(), record(5).fields[0]);
}

// On the pool editor the random quiz's letters lie over the set quiz's. The upper ones are the
// ones a user meets, and like every letter button on an editor they set the right answer
// instead of answering: a draw there would replace what the author typed.
void TstTorvaleRandomQuiz::poolEditorLetterButtons()
{
    TorvaleWindow h;
    writePool(h.data().poolPath(), {1, 2});
    // The first draw, 0.0, shows file 1. A second draw would be 0.9, file 2, so the filename still
    // being 1 later shows that no draw happened.
    h.randomNumbers = {0.0, 0.9};
    QVERIFY(h.open());
    Torvale::Form1 &f = *h;
    QVERIFY(h.driveTo(QStringLiteral("pool editor")));
    QCOMPARE(f.Text10->text(), QStringLiteral("B")); // the right letter of the question asked

    const std::array covered {f.Command6, f.Command7, f.Command8, f.Command9};
    const std::array upper {f.Command19, f.Command20, f.Command21, f.Command22};
    for (std::size_t i = 0; i < covered.size(); ++i) {
        QVERIFY(!covered[i]->isHidden());
        // childAt at each covered button's centre must find the upper button, so a mouse click
        // lands there.
        QCOMPARE(f.childAt(covered[i]->geometry().center()), upper[i]);
        QCOMPARE(covered[i]->focusPolicy(), Qt::NoFocus);
    }

    // Clicking sets the right letter to C instead of answering, and Command20 sets it back to B.
    QVERIFY(h.click(f.Command21));
    QCOMPARE(f.Text10->text(), QStringLiteral("C"));
    QVERIFY(h.click(f.Command20)); // the drawn question's right letter: no draw either
    QCOMPARE(f.Text10->text(), QStringLiteral("B"));
    QCOMPARE(h.messages.messages, QStringList {});
    QCOMPARE(f.windowState().filename, QStringLiteral("1"));
    QCOMPARE(f.Label2->text(), captionOf(1, 0));
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("pool editor")));

    // Round the whole tab order from the first text box.
    f.Text1->setFocus();
    // setFocus may take effect only once the window is active, so the test waits for it before
    // tabbing.
    QTRY_COMPARE(QApplication::focusWidget(), f.Text1);
    QSet<QString> reached;
    // Each of the forty Tab presses records the name of the widget that then has focus.
    for (int i = 0; i < 40; ++i) {
        h.pressKey(Qt::Key_Tab);
        reached.insert(QApplication::focusWidget()->objectName());
    }
    for (std::size_t i = 0; i < covered.size(); ++i) {
        QVERIFY(!reached.contains(covered[i]->objectName()));
        QVERIFY(reached.contains(upper[i]->objectName()));
    }
}

void TstTorvaleRandomQuiz::unencodableCharacterIsRefused_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("question line 1") << QStringLiteral("Text1") << QStringLiteral("What is Ω?")
                                     << QStringLiteral("Cannot save \"Ω\" in question line 1.");
    // € and œ are accepted, so the message names Ł, the first character in the line that is
    // refused.
    QTest::newRow("the first refused one of a line")
        << QStringLiteral("Text5") << QStringLiteral("€ and œ fit, Ł and ✓ do not")
        << QStringLiteral("Cannot save \"Ł\" in question line 5.");
    QTest::newRow("answer B") << QStringLiteral("Text7") << QStringLiteral("✓")
                              << QStringLiteral("Cannot save \"✓\" in answer B.");
    QTest::newRow("the right answer") << QStringLiteral("Text10") << QStringLiteral("中")
                                      << QStringLiteral("Cannot save \"中\" in the right answer.");
}

void TstTorvaleRandomQuiz::unencodableCharacterIsRefused()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TorvaleWindow h;
    writePool(h.data().poolPath(), {1});
    QVERIFY(h.open());
    QVERIFY(h.driveTo(QStringLiteral("pool editor")));
    QVERIFY(h.type(record(2)));
    auto *textBox = h->control<QLineEdit>(qPrintable(box));
    // Only one box gets the text, after a complete valid record has been typed.
    textBox->setText(text);

    QVERIFY(h.click(h->Command17));
    QCOMPARE(h.messages.messages, QStringList {message});
    QCOMPARE(poolEntries(h), QStringList {QStringLiteral("1")});
    // Nothing is written, and the box keeps its text for another try.
    QCOMPARE(textBox->text(), text);
}

// The pool's limit of 32767 questions, with real files: hard links to one file, which cost less
// to make than 32767 files of their own.
void TstTorvaleRandomQuiz::fullPool()
{
    TorvaleWindow h;
    QVERIFY(h.open());
    const QString first = h.data().poolPath() + QStringLiteral("/1");
    writeFile(first, bytesOf(record(2)));
    // Numbers 2 to MaxQuestions all point at file 1's content. On Unix, ::link makes hard links;
    // elsewhere, QFile::copy makes copies.
    for (int number = 2; number <= QuestionPool::MaxQuestions; ++number) {
        const QString path = h.data().poolPath() + QLatin1Char('/') + QString::number(number);
#ifdef Q_OS_UNIX
        QVERIFY(
            ::link(QFile::encodeName(first).constData(), QFile::encodeName(path).constData()) == 0);
#else
        QVERIFY(QFile::copy(first, path));
#endif
    }
    QVERIFY(h.driveTo(QStringLiteral("pool editor")));
    QVERIFY(h.type(record(1)));

    QVERIFY(h.click(h->Command17));
    QCOMPARE(h.messages.messages,
        QStringList {QStringLiteral("The question pool is full (32767 questions).")});
    // The count stays at MaxQuestions, and Text1 keeps the typed line.
    QCOMPARE(poolEntries(h).size(), QuestionPool::MaxQuestions);
    QCOMPARE(h->Text1->text(), record(1).fields[0]);
}

void TstTorvaleRandomQuiz::failedAddKeepsTheQuestion_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("pool folder replaced by a file") << QStringLiteral("file in the way");
    QTest::newRow("the system refuses the write") << QStringLiteral("write refused");
}

// Whatever goes wrong, the author is told the path and the reason, the pool gains no file, not
// even half of one, and the boxes keep the question for another try.
void TstTorvaleRandomQuiz::failedAddKeepsTheQuestion()
{
    QFETCH(QString, failure);
    TorvaleWindow h;
    QVERIFY(h.open());
    QVERIFY(h.driveTo(QStringLiteral("pool editor")));
    QVERIFY(h.type(record(3)));
    h.messages.messages.clear();
    const QString pool = h.data().poolPath();

    QString expectedStart;
    if (failure == QLatin1String("file in the way")) {
        // The pool folder is replaced by a plain file at the same path, so writing a question
        // there must fail and leave that file's content intact.
        QVERIFY(QDir(pool).removeRecursively());
        writeFile(pool, QByteArrayLiteral("not a folder"));
        expectedStart = QStringLiteral("Could not ");
        QVERIFY(h.click(h->Command17));
        QCOMPARE(readFile(pool), QByteArrayLiteral("not a folder"));
    } else {
#ifdef Q_OS_UNIX
        // No pool files were written, so the add targets file 1, and the message must start with
        // its native path.
        expectedStart = QStringLiteral("Could not save %1: ")
                            .arg(QDir::toNativeSeparators(pool + QStringLiteral("/1")));
        {
            // The limit lasts only for this block's scope, so it is lifted before the checks run.
            const SimulatedFullDisk fullDisk(16);
            QVERIFY(h.click(h->Command17));
        }
        // No question, whole or half, and no hidden temporary file left behind.
        QCOMPARE(poolEntries(h).join(QLatin1Char(' ')), QString());
#else
        QSKIP("Needs a file size limit of the system");
#endif
    }

    // Exactly one message. It must start as expected, contain the pool folder's native path, and
    // carry a non-empty reason after the first ": ".
    QCOMPARE(h.messages.messages.size(), 1);
    const QString message = h.messages.messages.first();
    QVERIFY2(message.startsWith(expectedStart), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(pool)), qPrintable(message));
    QVERIFY2(message.section(QStringLiteral(": "), 1).size() > 0, qPrintable(message));
    // The boxes still hold question 3 for another try.
    QCOMPARE(h.typedQuestion(), fieldsOf(record(3)));
}

// Builds main around a QApplication and runs each private slot, with its data rows, as a test.
QTEST_MAIN(TstTorvaleRandomQuiz)
#include "tst_torvalerandomquiz.moc"
