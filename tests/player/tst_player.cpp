// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/ambrelonpool.h"
#include "support/questionfixtures.h"
#include "support/widgetprobes.h"
#include "toolkit/filelistbox.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;

using QuestionFixtures::answersOf;
using QuestionFixtures::bytesOf;
using QuestionFixtures::record;

namespace {

// The exact texts the window sends to its message sink; tests compare them character for
// character.
const QString Correct = QStringLiteral("CORRECT");
const QString Wrong = QStringLiteral("wrong");
const QString NoQuestions = QStringLiteral("There are no questions in the pool yet.");

// The files of a pool folder, by name, as they are written.
using PoolFiles = QMap<QString, QByteArray>;

// A name may hold a slash, as in 4/inside, to place a file in a subfolder of the pool.
PoolFiles poolFiles(std::initializer_list<std::pair<const char *, QByteArray>> files)
{
    PoolFiles pool;
    for (const auto &[name, bytes] : files)
        pool.insert(QLatin1String(name), bytes);
    return pool;
}

// Every file under the folder, with its content, to see that nothing was written.
PoolFiles snapshotOf(const QString &folder)
{
    // Hidden and system files and subfolders are included, keyed by path relative to the folder,
    // so a snapshot equals the PoolFiles a test wrote only if no file was added, removed or
    // changed.
    PoolFiles files;
    QDirIterator it(
        folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), QuestionFixtures::readFile(path));
    }
    return files;
}

QPushButton *letterButton(const AmbrelOnPool &ambrel, const QString &letter)
{
    const QHash<QString, QPushButton *> buttons {
        {QStringLiteral("A"), ambrel->Command1},
        {QStringLiteral("B"), ambrel->Command2},
        {QStringLiteral("C"), ambrel->Command3},
        {QStringLiteral("D"), ambrel->Command4},
    };
    // Any letter other than A to D gives a null button.
    return buttons.value(letter);
}

// Lines joined with the line end, the last one ended too unless told otherwise.
QByteArray linesOf(
    const QList<QByteArray> &lines, const QByteArray &lineEnd, bool lastLineEnded = true)
{
    // With lines x and y and the end CR LF this gives x CR LF y CR LF, or stops after y when
    // lastLineEnded is false.
    QByteArray bytes = lines.join(lineEnd);
    if (lastLineEnded)
        bytes += lineEnd;
    return bytes;
}

// The ten lines of the record, without line ends.
QList<QByteArray> fieldsOf(const QuestionRecord &question)
{
    // CR LF becomes LF before splitting so no field keeps a CR; mid keeps only the first
    // FieldCount lines, dropping the empty piece after the final line end.
    return bytesOf(question).replace("\r\n", "\n").split('\n').mid(0, QuestionRecord::FieldCount);
}

// What the window shows for these fields: the first nine behind two spaces, the tenth as is.
QStringList shownFor(const QList<QByteArray> &fields)
{
    QStringList shown;
    for (qsizetype i = 0; i < QuestionRecord::FieldCount; ++i) {
        // value() gives an empty field past the end of a short list, so three lines show as three
        // fields followed by empty ones.
        const QString field = QString::fromLatin1(fields.value(i));
        shown << (i < QuestionRecord::RightAnswerField ? QStringLiteral("  ") + field : field);
    }
    return shown;
}

} // namespace

// Each test builds its own AmbrelOnPool on a fresh temporary folder, fills the pool, starts the
// window and checks what it shows, the messages it sends, how many numbers it draws and whether it
// ended.
class TstPlayer : public QObject
{
    Q_OBJECT

private slots:
    void onePoolQuestionIsAlwaysShown_data();
    void onePoolQuestionIsAlwaysShown();
    void letterIsComparedExactly_data();
    void letterIsComparedExactly();
    void rightAnswerDrawsAgain();
    void wrongAnswerChangesNothing();
    void letterButtonsDescribeTheirAnswers();
    void showsEveryFieldAsWritten_data();
    void showsEveryFieldAsWritten();
    void stopEnds();
    void focusStartsOnAAndEnterOrSpaceAnswers_data();
    void focusStartsOnAAndEnterOrSpaceAnswers();
    void letterKeysAnswer_data();
    void letterKeysAnswer();
    void handEditedPools_data();
    void handEditedPools();
    void emptyPoolSaysSoAndEnds_data();
    void emptyPoolSaysSoAndEnds();
    void unreadablePoolFolderSaysWhyAndEnds();
    void vanishedFileIsPassedOver();
    void drawsSeeQuestionsAddedMeanwhile();
    void poolEmptiedWhileRunningSaysSoAndEnds();
};

void TstPlayer::onePoolQuestionIsAlwaysShown_data()
{
    QTest::addColumn<double>("random");

    // The single file must be picked for any number from 0 up to just below 1.
    QTest::newRow("0") << 0.0;
    QTest::newRow("0.5") << 0.5;
    QTest::newRow("just below 1") << 0.9999999;
}

void TstPlayer::onePoolQuestionIsAlwaysShown()
{
    QFETCH(double, random);
    AmbrelOnPool ambrel;
    ambrel.fillPool(1);
    // Two numbers: one for the draw in Load, one for the draw after the right answer.
    ambrel.randomNumbers = {random, random};

    ambrel.start();
    QCOMPARE(ambrel.shownQuestion(), AmbrelOnPool::shownRecord(1));
    QCOMPARE(ambrel->File1->path(), ambrel.poolPath());
    QCOMPARE(ambrel->File1->listCount(), 1);

    // B is the right letter of record 1, so this answer draws again from the same single file,
    // which makes two draws in all.
    QVERIFY(ambrel.press(ambrel->Command2));
    QCOMPARE(ambrel.messages.messages, QStringList {Correct});
    QCOMPARE(ambrel.shownQuestion(), AmbrelOnPool::shownRecord(1));
    QCOMPARE(ambrel.randomDraws, 2);
    QCOMPARE(ambrel.ends, 0);
}

void TstPlayer::letterIsComparedExactly_data()
{
    QTest::addColumn<QString>("rightLetter"); // field 10 of the pool file
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("message");

    // Only a right field equal to the pressed letter counts: lower case, empty, two letters or a
    // trailing space are all wrong.
    QTest::newRow("B, pressed A") << "B"
                                  << "A" << Wrong;
    QTest::newRow("B, pressed B") << "B"
                                  << "B" << Correct;
    QTest::newRow("B, pressed C") << "B"
                                  << "C" << Wrong;
    QTest::newRow("B, pressed D") << "B"
                                  << "D" << Wrong;
    QTest::newRow("D, pressed D") << "D"
                                  << "D" << Correct;
    QTest::newRow("lower-case b, pressed B") << "b"
                                             << "B" << Wrong;
    QTest::newRow("lower-case a, pressed A") << "a"
                                             << "A" << Wrong;
    QTest::newRow("empty, pressed A") << ""
                                      << "A" << Wrong;
    QTest::newRow("empty, pressed D") << ""
                                      << "D" << Wrong;
    QTest::newRow("AB, pressed A") << "AB"
                                   << "A" << Wrong;
    QTest::newRow("AB, pressed B") << "AB"
                                   << "B" << Wrong;
    QTest::newRow("B and a space, pressed B") << "B "
                                              << "B" << Wrong;
}

void TstPlayer::letterIsComparedExactly()
{
    QFETCH(QString, rightLetter);
    QFETCH(QString, pressed);
    QFETCH(QString, message);
    AmbrelOnPool ambrel;
    QuestionFixtures::writeFile(
        ambrel.poolFile(QStringLiteral("1")), bytesOf(record(1, rightLetter)));
    ambrel.start();
    // Text1 shows the right field untouched, a trailing space included.
    QCOMPARE(ambrel->Text1->text(), rightLetter);

    QVERIFY(ambrel.press(letterButton(ambrel, pressed)));

    QCOMPARE(ambrel.messages.messages, QStringList {message});
    // A wrong answer gives a message but does not end the program.
    QCOMPARE(ambrel.ends, 0);
}

void TstPlayer::rightAnswerDrawsAgain()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(3);
    // With three files, 0.0 picks file 1, 0.9 file 3 and 0.4 file 2, so the numbers map onto the
    // files in their numeric order.
    ambrel.randomNumbers = {0.0, 0.9, 0.4};
    ambrel.start();
    QCOMPARE(ambrel.shownQuestion(), AmbrelOnPool::shownRecord(1));

    QVERIFY(ambrel.press(ambrel->Command2));
    QCOMPARE(ambrel.shownQuestion(), AmbrelOnPool::shownRecord(3));
    QVERIFY(ambrel.press(ambrel->Command2));
    QCOMPARE(ambrel.shownQuestion(), AmbrelOnPool::shownRecord(2));

    QCOMPARE(ambrel.messages.messages, QStringList({Correct, Correct}));
    // One draw in Load plus one for each right answer.
    QCOMPARE(ambrel.randomDraws, 3);
}

// A screen reader says the answer with its letter, for each new question.
void TstPlayer::letterButtonsDescribeTheirAnswers()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(3);
    ambrel.randomNumbers = {0.0, 0.9};
    ambrel.start();
    const QList<QWidget *> buttons {
        ambrel->Command1, ambrel->Command2, ambrel->Command3, ambrel->Command4};
    const QList<QWidget *> labels {ambrel->Label7, ambrel->Label8, ambrel->Label9, ambrel->Label10};
    // The descriptions follow the labels of the question shown: after the right answer, 0.9 brings
    // in record 3 and they must change with it.
    QCOMPARE(WidgetProbes::letterDescriptions(buttons, labels), answersOf(1));

    QVERIFY(ambrel.press(ambrel->Command2));
    QCOMPARE(WidgetProbes::letterDescriptions(buttons, labels), answersOf(3));
}

void TstPlayer::wrongAnswerChangesNothing()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(3);
    // 0.5 among three files picks file 2; the second number would only be used by another draw,
    // which a wrong answer must not make.
    ambrel.randomNumbers = {0.5, 0.0};
    ambrel.start();
    const QStringList shown = ambrel.shownQuestion();
    QCOMPARE(shown, AmbrelOnPool::shownRecord(2));

    for (QPushButton *button : {ambrel->Command1, ambrel->Command3, ambrel->Command4})
        QVERIFY(ambrel.press(button));

    QCOMPARE(ambrel.messages.messages, QStringList({Wrong, Wrong, Wrong}));
    QCOMPARE(ambrel.shownQuestion(), shown);
    // Still one draw: the three wrong answers drew nothing.
    QCOMPARE(ambrel.randomDraws, 1);
}

void TstPlayer::showsEveryFieldAsWritten_data()
{
    QTest::addColumn<QString>("field");

    QTest::newRow("leading spaces") << "   three spaces before";
    QTest::newRow("trailing spaces") << "two spaces after  ";
    QTest::newRow("empty") << "";
    QTest::newRow("markup") << "<b>x</b>";
    QTest::newRow("ampersand and quotes") << "Q&A, \"quoted\", 'single'";
    QTest::newRow("code page") << "Café – 5 €";
}

void TstPlayer::showsEveryFieldAsWritten()
{
    QFETCH(QString, field);
    QuestionRecord question;
    // Every field gets the same text, then the right field is set to A so the record stays
    // answerable.
    question.fields.fill(field);
    question.fields[QuestionRecord::RightAnswerField] = QStringLiteral("A");
    AmbrelOnPool ambrel;
    const Result<QByteArray> bytes = question.toBytes();
    QVERIFY(bytes.ok());
    QuestionFixtures::writeFile(ambrel.poolFile(QStringLiteral("1")), bytes.value());

    ambrel.start();

    for (QLabel *label : {ambrel->Label2, ambrel->Label3, ambrel->Label4, ambrel->Label5,
             ambrel->Label6, ambrel->Label7, ambrel->Label8, ambrel->Label9, ambrel->Label10}) {
        QCOMPARE(label->text(), QStringLiteral("  ") + field);
        // Plain text keeps markup from being rendered, so the label shows exactly the characters
        // of the field.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // A screen reader gets the same text, the two leading spaces included.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
            QStringLiteral("  ") + field);
    }
    QVERIFY(ambrel.messages.messages.isEmpty());
}

void TstPlayer::stopEnds()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(2);
    ambrel.start();
    QCOMPARE(ambrel.ends, 0);
    QVERIFY(!ambrel->hasEnded());

    // Command5 is Stop: it ends without a message and without drawing beyond the one draw in Load.
    QVERIFY(ambrel.press(ambrel->Command5));

    QCOMPARE(ambrel.ends, 1);
    QVERIFY(ambrel->hasEnded());
    QVERIFY(ambrel.messages.messages.isEmpty());
    QCOMPARE(ambrel.randomDraws, 1);
}

void TstPlayer::focusStartsOnAAndEnterOrSpaceAnswers_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("rightLetter");
    QTest::addColumn<QString>("message");

    QTest::newRow("Enter, right") << Qt::Key_Return << "A" << Correct;
    QTest::newRow("Enter, wrong") << Qt::Key_Return << "C" << Wrong;
    QTest::newRow("Space, right") << Qt::Key_Space << "A" << Correct;
}

void TstPlayer::focusStartsOnAAndEnterOrSpaceAnswers()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, rightLetter);
    QFETCH(QString, message);
    AmbrelOnPool ambrel;
    QuestionFixtures::writeFile(
        ambrel.poolFile(QStringLiteral("1")), bytesOf(record(1, rightLetter)));
    ambrel.start();
    // The window has to be shown and active for focus to land; QTRY waits because focus arrives
    // through the event loop.
    ambrel->show();
    QApplication::setActiveWindow(ambrel.form.get());
    QVERIFY(QTest::qWaitForWindowActive(ambrel.form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), ambrel->Command1);

    // The key goes to the widget holding focus, which is Command1, so Enter or Space answers A.
    QTest::keyClick(QApplication::focusWidget(), key);

    QCOMPARE(ambrel.messages.messages, QStringList {message});
}

void TstPlayer::letterKeysAnswer_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed"); // the letter button pressed; empty: none

    // none is an empty set of modifiers.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    QTest::newRow("a") << Qt::Key_A << none << "A";
    QTest::newRow("A") << Qt::Key_A << shift << "A";
    QTest::newRow("b") << Qt::Key_B << none << "B";
    QTest::newRow("C") << Qt::Key_C << shift << "C";
    QTest::newRow("d") << Qt::Key_D << none << "D";
    QTest::newRow("e") << Qt::Key_E << none << "";
    // E has no button, and a letter with Control held answers nothing.
    QTest::newRow("Ctrl+B") << Qt::Key_B << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void TstPlayer::letterKeysAnswer()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    AmbrelOnPool ambrel;
    ambrel.fillPool(1); // the right letter is B
    ambrel.start();
    ambrel->show();
    QApplication::setActiveWindow(ambrel.form.get());
    QVERIFY(QTest::qWaitForWindowActive(ambrel.form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), ambrel->Command1);
    QStringList clicked;
    // Each button records its own text when clicked, which the rows compare with the letter; the
    // button is the context object, so the connection goes away with it.
    for (QPushButton *button :
        {ambrel->Command1, ambrel->Command2, ambrel->Command3, ambrel->Command4})
        connect(button, &QPushButton::clicked, button,
            [&clicked, button] { clicked << button->text(); });

    // The key is sent to Command1 yet must click the button of its letter, not the focused one.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);

    if (pressed.isEmpty()) {
        QCOMPARE(clicked, QStringList());
        QVERIFY(ambrel.messages.messages.isEmpty());
    } else {
        QCOMPARE(clicked, QStringList {pressed});
        // The pool's only record has B as its right letter, so only B is correct.
        QCOMPARE(ambrel.messages.messages,
            QStringList {pressed == QLatin1String("B") ? Correct : Wrong});
    }
}

void TstPlayer::handEditedPools_data()
{
    QTest::addColumn<PoolFiles>("files");
    QTest::addColumn<double>("random");
    QTest::addColumn<QStringList>("shown");

    const QByteArray stray = bytesOf(record(99));
    const QList<QByteArray> fields = fieldsOf(record(4));

    // With files 2, 5 and 9, the numbers 0.0, 0.5 and 0.99 pick the first, middle and last, so
    // gaps in the numbering are closed up.
    QTest::newRow("holes, first") << poolFiles(
        {{"2", bytesOf(record(2))}, {"5", bytesOf(record(5))}, {"9", bytesOf(record(9))}})
                                  << 0.0 << AmbrelOnPool::shownRecord(2);
    QTest::newRow("holes, middle") << poolFiles(
        {{"2", bytesOf(record(2))}, {"5", bytesOf(record(5))}, {"9", bytesOf(record(9))}})
                                   << 0.5 << AmbrelOnPool::shownRecord(5);
    QTest::newRow("holes, last") << poolFiles(
        {{"2", bytesOf(record(2))}, {"5", bytesOf(record(5))}, {"9", bytesOf(record(9))}})
                                 << 0.99 << AmbrelOnPool::shownRecord(9);
    // Numeric order puts 9 before 10, which a plain text sort would not, so 0.0 picks 9.
    QTest::newRow("numbers in numeric order")
        << poolFiles({{"10", bytesOf(record(10))}, {"9", bytesOf(record(9))}}) << 0.0
        << AmbrelOnPool::shownRecord(9);
    // Only 1 and 2 count, so 0.99 picks 2: a leading zero, a sign, zero, 32768, a dot name, an
    // extension, a name that is no number and a subfolder are all left out.
    QTest::newRow("stray files left out") << poolFiles({{"1", bytesOf(record(1))},
        {"2", bytesOf(record(2))}, {"notes.txt", stray}, {".hidden", stray}, {"05", stray},
        {"7.txt", stray}, {"+3", stray}, {"0", stray}, {"32768", stray}, {"4/inside", stray}})
                                          << 0.99 << AmbrelOnPool::shownRecord(2);
    // The same ten fields with LF, CR or no final line end must show alike.
    QTest::newRow("LF line ends") << poolFiles({{"1", linesOf(fields, "\n")}}) << 0.0
                                  << shownFor(fields);
    QTest::newRow("CR line ends") << poolFiles({{"1", linesOf(fields, "\r")}}) << 0.0
                                  << shownFor(fields);
    QTest::newRow("last line without its end")
        << poolFiles({{"1", linesOf(fields, "\r\n", false)}}) << 0.0 << shownFor(fields);
    // A file of three lines shows those three and leaves the rest empty.
    QTest::newRow("three lines") << poolFiles({{"1", linesOf(fields.mid(0, 3), "\r\n")}}) << 0.0
                                 << shownFor(fields.mid(0, 3));
    // An empty file is a number that another program is filling, or no question at all.
    QTest::newRow("empty file passed over")
        << poolFiles({{"1", QByteArray()}, {"2", bytesOf(record(2))}}) << 0.0
        << AmbrelOnPool::shownRecord(2);
    // Lines past the tenth are ignored.
    QTest::newRow("twelve lines") << poolFiles(
        {{"1", linesOf(fields + QList<QByteArray> {"11", "12"}, "\r\n")}})
                                  << 0.0 << shownFor(fields);
}

void TstPlayer::handEditedPools()
{
    QFETCH(PoolFiles, files);
    QFETCH(double, random);
    QFETCH(QStringList, shown);
    AmbrelOnPool ambrel;
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        QuestionFixtures::writeFile(ambrel.poolFile(file.key()), file.value());
    // One number for the first draw; any later draw gets 0.0 from the exhausted list.
    ambrel.randomNumbers = {random};

    ambrel.start();
    QCOMPARE(ambrel.shownQuestion(), shown);
    QVERIFY(ambrel.messages.messages.isEmpty());
    // Every answer and then Stop is pressed, so the final snapshot covers every path through the
    // window.
    for (QPushButton *button :
        {ambrel->Command1, ambrel->Command2, ambrel->Command3, ambrel->Command4})
        QVERIFY(ambrel.press(button));
    QVERIFY(ambrel.press(ambrel->Command5));

    QCOMPARE(ambrel.ends, 1);
    QCOMPARE(snapshotOf(ambrel.poolPath()), files); // read, never written
}

void TstPlayer::emptyPoolSaysSoAndEnds_data()
{
    QTest::addColumn<PoolFiles>("files");
    QTest::addColumn<bool>("poolFolder");

    QTest::newRow("no pool folder") << PoolFiles() << false;
    QTest::newRow("empty pool folder") << PoolFiles() << true;
    QTest::newRow("stray files only") << poolFiles(
        {{"notes.txt", "1\r\n"}, {".1", bytesOf(record(1))}, {"01", bytesOf(record(1))}})
                                      << true;
    // A folder named 1 is not a question file.
    QTest::newRow("a folder named 1") << poolFiles({{"1/1", bytesOf(record(1))}}) << true;
    QTest::newRow("empty files only")
        << poolFiles({{"1", QByteArray()}, {"2", QByteArray()}}) << true;
}

void TstPlayer::emptyPoolSaysSoAndEnds()
{
    QFETCH(PoolFiles, files);
    QFETCH(bool, poolFolder);
    AmbrelOnPool ambrel;
    // Removing the folder checks that a missing pool is reported rather than created.
    if (!poolFolder)
        QVERIFY(QDir(ambrel.poolPath()).removeRecursively());
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        QuestionFixtures::writeFile(ambrel.poolFile(file.key()), file.value());

    ambrel.start();

    QCOMPARE(ambrel.messages.messages, QStringList {NoQuestions});
    QCOMPARE(ambrel.ends, 1);
    QVERIFY(ambrel->hasEnded());
    // The window must neither create a missing pool folder nor remove an existing one.
    QCOMPARE(QFileInfo::exists(ambrel.poolPath()), poolFolder);
    if (poolFolder)
        QCOMPARE(snapshotOf(ambrel.poolPath()), files);
}

void TstPlayer::unreadablePoolFolderSaysWhyAndEnds()
{
    AmbrelOnPool ambrel;
    // A file where the folder belongs fails to be read also for root, whom modes do not stop.
    QVERIFY(QDir(ambrel.poolPath()).removeRecursively());
    QuestionFixtures::writeFile(ambrel.poolPath(), "a file, not a folder");

    ambrel.start();

    // The message names the path with native separators and ends with the system's reason.
    QCOMPARE(ambrel.messages.messages,
        QStringList {QStringLiteral("Could not read %1: Not a directory")
                         .arg(QDir::toNativeSeparators(ambrel.poolPath()))});
    QCOMPARE(ambrel.ends, 1);
    QVERIFY(ambrel->hasEnded());
}

void TstPlayer::vanishedFileIsPassedOver()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(2);
    // File 1 goes between the listing and the reading, as when another program removes it.
    ambrel.duringDraw = [&ambrel] { QFile::remove(ambrel.poolFile(QStringLiteral("1"))); };
    // Both numbers are 0.0: the first would pick file 1, which duringDraw has removed by the time
    // it is read, so the window must pass over it and show record 2 without a message; removing it
    // again in a later draw just fails quietly.
    ambrel.randomNumbers = {0.0, 0.0};

    ambrel.start();

    QCOMPARE(ambrel.shownQuestion(), AmbrelOnPool::shownRecord(2));
    QVERIFY(ambrel.messages.messages.isEmpty());
    QCOMPARE(ambrel.ends, 0);
}

void TstPlayer::drawsSeeQuestionsAddedMeanwhile()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(1);
    ambrel.randomNumbers = {0.0, 0.99};
    ambrel.start();
    // The list box shows the listing made for the first draw.
    QCOMPARE(ambrel->File1->listCount(), 1);

    // File 2 appears after start; the right answer below lists the pool again, so 0.99 now picks
    // the second of two files.
    QuestionFixtures::writePool(ambrel.poolPath(), {2});
    QVERIFY(ambrel.press(ambrel->Command2));

    QCOMPARE(ambrel.shownQuestion(), AmbrelOnPool::shownRecord(2));
    QCOMPARE(ambrel->File1->listCount(), 2);
}

void TstPlayer::poolEmptiedWhileRunningSaysSoAndEnds()
{
    AmbrelOnPool ambrel;
    ambrel.fillPool(1);
    ambrel.start();
    // The only file goes while the window still shows its question.
    QVERIFY(QFile::remove(ambrel.poolFile(QStringLiteral("1"))));

    QVERIFY(ambrel.press(ambrel->Command1)); // a wrong answer draws nothing
    QCOMPARE(ambrel.ends, 0);
    QVERIFY(ambrel.press(ambrel->Command2));

    // The empty pool is found only when the right answer draws, after the wrong answer and the
    // CORRECT message.
    QCOMPARE(ambrel.messages.messages, QStringList({Wrong, Correct, NoQuestions}));
    QCOMPARE(ambrel.ends, 1);
}

QTEST_MAIN(TstPlayer)
#include "tst_player.moc"
