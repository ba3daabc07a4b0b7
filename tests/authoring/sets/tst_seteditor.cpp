// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/support/torvalescreens.h"
#include "authoring/support/torvalewindow.h"
#include "questionfiles/questionpool.h"
#include "support/questionfixtures.h"
#include "toolkit/filelistbox.h"
#include "toolkit/wrappingcheckbox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;

using QuestionFixtures::bytesOf;
using QuestionFixtures::readFile;
using QuestionFixtures::record;

namespace {

// The message expected once for each successful write: once for the set, and once more when the
// pool also takes the question.
const QString Saved = QStringLiteral("Question Saved");

// Tells the editor apart by four controls it shows and two of the naming screen that it hides. It
// checks only these six; editorsShowTheirControls compares the full list.
bool onEditor(const TorvaleWindow &torvale)
{
    return !torvale->Text1->isHidden() && !torvale->Text10->isHidden()
        && !torvale->Check1->isHidden() && !torvale->Command11->isHidden()
        && torvale->Text11->isHidden() && torvale->Command13->isHidden();
}

// The reverse of onEditor: the naming box and its button are shown, and the question box and Add
// are hidden.
bool onNamingScreen(const TorvaleWindow &torvale)
{
    return !torvale->Text11->isHidden() && !torvale->Command13->isHidden()
        && torvale->Text1->isHidden() && torvale->Command11->isHidden();
}

// Counts only the files directly in the pool folder. Each pool question is its own file, named by
// its number: after three questions the next is read back as "/4".
int poolSize(const TorvaleWindow &torvale)
{
    return int(QDir(torvale.data().poolPath()).entryList(QDir::Files).size());
}

// Only the start of the message is built. Tests compare it with startsWith because the reason that
// follows the colon is not checked. The path uses native separators, as the message does.
QString couldNotSave(const QString &path)
{
    return QStringLiteral("Could not save %1: ").arg(QDir::toNativeSeparators(path));
}

// A set of that many one-letter lines, as someone may have made by hand.
QByteArray linesSet(int lines)
{
    // linesSet(3), for example, is "x\r\nx\r\nx\r\n": each line ends in CR LF.
    return QByteArrayLiteral("x\r\n").repeated(lines);
}

} // namespace

// Covers the naming screen, the two set editors, and how "Add" writes to a set and the pool,
// including what stays unchanged when a write fails.
class TstSetEditor : public QObject
{
    Q_OBJECT

private slots:
    void createdSetGrowsByEachAdd();
    void addAlsoToThePool();
    void refusesNamesThatAreNoPlainFileName_data();
    void refusesNamesThatAreNoPlainFileName();
    void replacingAnExistingSetIsAsked_data();
    void replacingAnExistingSetIsAsked();
    void setThatCannotBeStartedKeepsTheNamingScreen();
    void addNeedsTheRightAnswer();
    void failingAppendLeavesTheSetAsItWas_data();
    void failingAppendLeavesTheSetAsItWas();
    void failingPoolWriteLeavesTheSetAlone();
    void unencodableTextWritesNothing_data();
    void unencodableTextWritesNothing();
    void fullSetIsCheckedBeforeThePool_data();
    void fullSetIsCheckedBeforeThePool();
    void letterButtonsSetTheRightAnswer_data();
    void letterButtonsSetTheRightAnswer();
    void editorsShowTheirControls_data();
    void editorsShowTheirControls();
};

// A new set starts empty and takes each question at its end, the right letter upper-cased.
// Editing it later appends behind what is there. The boxes keep the last question.
void TstSetEditor::createdSetGrowsByEachAdd()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    // The path is worked out before the set exists, so the test can check that createSet makes the
    // file.
    const QString path = torvale.setPath(QStringLiteral("algebra"));

    QVERIFY(torvale.createSet(QStringLiteral("algebra")));
    QVERIFY(onEditor(torvale));
    // Creating the set already leaves an empty file on disk, before any "Add".
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(torvale->windowState().filename, QStringLiteral("algebra"));

    // The typed right answers mix cases: a, B, c. The file must hold A, B and C.
    const QString letters[] = {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("c")};
    for (int n = 1; n <= 3; ++n) {
        QVERIFY(torvale.type(record(n, letters[n - 1])));
        QVERIFY(torvale.click(torvale->Command11));
    }
    // The expected set is the three records in the order they were added, each with an upper-case
    // right answer.
    const QByteArray threeQuestions = bytesOf(record(1, QStringLiteral("A")))
        + bytesOf(record(2, QStringLiteral("B"))) + bytesOf(record(3, QStringLiteral("C")));
    QCOMPARE(readFile(path), threeQuestions);
    QCOMPARE(torvale.messages.messages, (QStringList {Saved, Saved, Saved}));
    // The boxes keep question 3 with its lower-case c. Upper-casing happens only in what is
    // written.
    QCOMPARE(torvale.typedQuestion(), fieldsOf(record(3, QStringLiteral("c"))));
    QCOMPARE(torvale->windowState().setname, QStringLiteral("algebra"));
    // Check1 was never ticked, so the pool folder stays empty.
    QCOMPARE(poolSize(torvale), 0);

    // Command15 returns to the main menu. editSet then opens the same set again, with its name
    // shown in Text11.
    QVERIFY(torvale.click(torvale->Command15));
    QVERIFY(torvale.editSet(QStringLiteral("algebra")));
    QVERIFY(onEditor(torvale));
    QCOMPARE(torvale->Text11->text(), QStringLiteral("algebra"));
    QVERIFY(torvale.type(record(4, QStringLiteral("d"))));
    QVERIFY(torvale.click(torvale->Command11));
    QCOMPARE(readFile(path), threeQuestions + bytesOf(record(4, QStringLiteral("D"))));
    // No yes/no question was asked, neither when the set was created nor when it was opened for
    // editing.
    QVERIFY(torvale.messages.questions.isEmpty());
}

// With the box checked the question also becomes the pool's next file, "Question Saved" shows
// for each, and the box is unchecked so that the next "Add" goes to the set alone.
void TstSetEditor::addAlsoToThePool()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    // The pool already holds questions 1 to 3, so the next pool file must be number 4.
    QuestionFixtures::writePool(torvale.data().poolPath(), {1, 2, 3});
    const QString path = torvale.setPath(QStringLiteral("geometry"));
    QuestionFixtures::writeFile(path, bytesOf(record(1)));

    QVERIFY(torvale.editSet(QStringLiteral("geometry")));
    QVERIFY(torvale.click(torvale->Check1));
    QVERIFY(torvale->Check1->isChecked());
    QVERIFY(torvale.type(record(7, QStringLiteral("a"))));
    QVERIFY(torvale.click(torvale->Command11));

    const QByteArray added = bytesOf(record(7, QStringLiteral("A")));
    // Pool file 4 holds exactly the added record, with its right answer upper-cased to A.
    QCOMPARE(readFile(torvale.data().poolPath() + QStringLiteral("/4")), added);
    QCOMPARE(readFile(path), bytesOf(record(1)) + added);
    QCOMPARE(torvale.messages.messages, (QStringList {Saved, Saved}));
    QVERIFY(!torvale->Check1->isChecked());

    // A second "Add" with the box now unchecked writes the boxes' question to the set once more
    // and leaves the pool at four files.
    QVERIFY(torvale.click(torvale->Command11));
    QCOMPARE(poolSize(torvale), 4);
    QCOMPARE(readFile(path), bytesOf(record(1)) + added + added);
}

void TstSetEditor::refusesNamesThatAreNoPlainFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedMessage");

    // An empty name gets its own message. Every other row gets the message for an invalid name.
    const QString invalid = QStringLiteral("Please Enter a valid File Name");
    // The rows cover a path that leaves the sets folder, a subfolder, device names with and
    // without an extension, a drive prefix, a trailing dot, and a leading dot.
    QTest::newRow("empty") << QString() << QStringLiteral("Please Enter a File Name");
    QTest::newRow("outside the sets folder") << QStringLiteral("../x") << invalid;
    QTest::newRow("in a subfolder") << QStringLiteral("x/y") << invalid;
    QTest::newRow("device name") << QStringLiteral("CON") << invalid;
    QTest::newRow("device name with extension") << QStringLiteral("nul.txt") << invalid;
    QTest::newRow("drive letter") << QStringLiteral("c:x") << invalid;
    QTest::newRow("trailing dot") << QStringLiteral("algebra.") << invalid;
    QTest::newRow("hidden") << QStringLiteral(".algebra") << invalid;
}

// Nothing is written anywhere, and the name stays on the naming screen to be mended.
void TstSetEditor::refusesNamesThatAreNoPlainFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expectedMessage);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    const QDir root(torvale.data().root());
    // The data root is listed before the attempt. Comparing the lists afterwards proves that
    // nothing appeared beside the sets folder either.
    const QStringList rootBefore = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    QVERIFY(torvale.createSet(name));
    QCOMPARE(torvale.messages.messages, QStringList {expectedMessage});
    QVERIFY(onNamingScreen(torvale));
    QCOMPARE(torvale->Text11->text(), name);
    // The sets folder must have no entry at all, hidden and system ones included.
    QVERIFY(QDir(torvale.setPath({}))
                .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    QCOMPARE(root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), rootBefore);
}

// Each row gives the answer to the replace question, the name the set has on disk, and the name as
// typed.
void TstSetEditor::replacingAnExistingSetIsAsked_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("typed");

    const QString algebra = QStringLiteral("algebra");
    QTest::newRow("No keeps the set") << false << algebra << algebra;
    QTest::newRow("Yes empties it") << true << algebra << algebra;
    // The same name in another Unicode form stands for that set: no second set that looks
    // the same.
    const QString composed = QStringView(u"caf\u00E9").toString();
    const QString decomposed = QStringView(u"cafe\u0301").toString();
    QTest::newRow("typed in another form, No") << false << composed << decomposed;
    QTest::newRow("typed in another form, Yes") << true << composed << decomposed;
}

void TstSetEditor::replacingAnExistingSetIsAsked()
{
    QFETCH(bool, replace);
    QFETCH(QString, onDisk);
    QFETCH(QString, typed);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    const QString path = torvale.setPath(onDisk);
    // The set ends without a line end, so that keeping it on "No" must leave even that unfinished
    // last line intact.
    const QByteArray questions = bytesOf(record(1)) + "no line end";
    QuestionFixtures::writeFile(path, questions);
    // The one yes/no question receives this queued answer.
    torvale.messages.answers = {replace};

    QVERIFY(torvale.createSet(typed));
    // The question names the set as it is on disk, not as it was typed.
    QCOMPARE(torvale.messages.questions,
        QStringList {QStringLiteral("A set named %1 already exists. Replace it with an empty set?")
                         .arg(onDisk)});
    QVERIFY(torvale.messages.messages.isEmpty());
    QCOMPARE(readFile(path), replace ? QByteArray() : questions);
    // Exactly one entry remains in the sets folder, under the name on disk. "Yes" empties that
    // file rather than creating a second one.
    QCOMPARE(
        QDir(torvale.setPath({})).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList {onDisk});
    // "Yes" goes on to the editor. "No" stays on the naming screen.
    QCOMPARE(onEditor(torvale), replace);
    QCOMPARE(onNamingScreen(torvale), !replace);
}

// A folder that bears the name cannot become a set: the reason is shown with the path.
void TstSetEditor::setThatCannotBeStartedKeepsTheNamingScreen()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    // A folder stands at the set's path, so the set file cannot be created there.
    const QString path = torvale.setPath(QStringLiteral("notes"));
    QVERIFY(QDir().mkpath(path));

    QVERIFY(torvale.createSet(QStringLiteral("notes")));
    QCOMPARE(torvale.messages.messages.size(), 1);
    QVERIFY2(torvale.messages.messages.first().startsWith(couldNotSave(path)),
        qPrintable(torvale.messages.messages.first()));
    QVERIFY(onNamingScreen(torvale));
    QCOMPARE(torvale->Text11->text(), QStringLiteral("notes"));
    // The folder is still there, and still a folder.
    QVERIFY(QFileInfo(path).isDir());
}

// Without a right answer "Add" writes nothing, not even to the pool.
void TstSetEditor::addNeedsTheRightAnswer()
{
    // record(1, QString()) carries an empty right answer. Check1 is ticked so the test can show
    // that the pool is refused as well.
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QVERIFY(torvale.createSet(QStringLiteral("algebra")));
    QVERIFY(torvale.click(torvale->Check1));
    QVERIFY(torvale.type(record(1, QString())));

    QVERIFY(torvale.click(torvale->Command11));
    QCOMPARE(torvale.messages.messages, QStringList {QStringLiteral("Must Enter Correct ANSWER")});
    QCOMPARE(readFile(torvale.setPath(QStringLiteral("algebra"))), QByteArray());
    QCOMPARE(poolSize(torvale), 0);
    // Nothing was saved, so the box stays ticked for the next try.
    QVERIFY(torvale->Check1->isChecked());
}

void TstSetEditor::failingAppendLeavesTheSetAsItWas_data()
{
    // Each row is run without and with the pool, to show which writes survive a set write that
    // fails.
    QTest::addColumn<bool>("addToPool");
    QTest::newRow("set only") << false;
    QTest::newRow("pool too") << true;
}

// A write that breaks off part-way leaves the set byte for byte as it was and keeps the typed
// question. A question the pool has already taken stays there.
void TstSetEditor::failingAppendLeavesTheSetAsItWas()
{
    QFETCH(bool, addToPool);
    TorvaleWindow torvale;
    // Writes a few bytes at a time and gives up before the end.
    torvale.setWriter = [](QFile &file, const char *data, qint64 size) -> qint64 {
        // A call asking for more than Step bytes writes only the first Step. A call for Step bytes
        // or fewer returns -1. Either way the record is never finished.
        constexpr qint64 Step = 7;
        return size > Step ? file.write(data, Step) : -1;
    };
    // setWriter is set before open(), so the window uses it from the start.
    QVERIFY(torvale.open());
    const QString path = torvale.setPath(QStringLiteral("history"));
    const QByteArray before = bytesOf(record(1)) + bytesOf(record(2));
    QuestionFixtures::writeFile(path, before);

    QVERIFY(torvale.editSet(QStringLiteral("history")));
    if (addToPool)
        QVERIFY(torvale.click(torvale->Check1));
    QVERIFY(torvale.type(record(3, QStringLiteral("c"))));
    QVERIFY(torvale.click(torvale->Command11));

    // The set is byte for byte as it was, and the typed question stays in the boxes.
    QCOMPARE(readFile(path), before);
    QCOMPARE(torvale.typedQuestion(), fieldsOf(record(3, QStringLiteral("c"))));
    const QStringList &shown = torvale.messages.messages;
    // With the pool, two messages appear in this order: the pool's "Question Saved", then the
    // set's error. The pool is written first and is not hit by the failing writer.
    QCOMPARE(shown.size(), addToPool ? 2 : 1);
    QVERIFY2(shown.last().startsWith(couldNotSave(path)), qPrintable(shown.last()));
    if (addToPool) {
        QCOMPARE(shown.first(), Saved);
        // The pool's first file holds the question with an upper-case C, and the box is unticked
        // because the pool took it.
        QCOMPARE(readFile(torvale.data().poolPath() + QStringLiteral("/1")),
            bytesOf(record(3, QStringLiteral("C"))));
        QVERIFY(!torvale->Check1->isChecked());
    }
    QCOMPARE(poolSize(torvale), addToPool ? 1 : 0);
}

// When the pool cannot take the question the set does not get it either, and the box stays
// checked for another try.
void TstSetEditor::failingPoolWriteLeavesTheSetAlone()
{
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    const QString path = torvale.setPath(QStringLiteral("history"));
    QuestionFixtures::writeFile(path, bytesOf(record(1)));
    QVERIFY(torvale.editSet(QStringLiteral("history")));
    // The pool folder is removed after the set is opened, so that only the pool write fails.
    QVERIFY(QDir(torvale.data().poolPath()).removeRecursively());

    QVERIFY(torvale.click(torvale->Check1));
    QVERIFY(torvale.type(record(2)));
    QVERIFY(torvale.click(torvale->Command11));

    QCOMPARE(torvale.messages.messages.size(), 1);
    // The error names the first pool file, "/1", the number the emptied pool would have given the
    // question.
    QVERIFY2(torvale.messages.messages.first().startsWith(
                 couldNotSave(torvale.data().poolPath() + QStringLiteral("/1"))),
        qPrintable(torvale.messages.messages.first()));
    // The set keeps only its first record. The pool is written first, and its failure stops "Add"
    // before the set.
    QCOMPARE(readFile(path), bytesOf(record(1)));
    QVERIFY(torvale->Check1->isChecked());
    QCOMPARE(torvale.typedQuestion(), fieldsOf(record(2)));
}

void TstSetEditor::unencodableTextWritesNothing_data()
{
    // Each row is run without and with the pool, to show that the check comes before either write.
    QTest::addColumn<bool>("addToPool");
    QTest::newRow("set only") << false;
    QTest::newRow("pool too") << true;
}

// Text the question files cannot hold is named before anything is written anywhere.
void TstSetEditor::unencodableTextWritesNothing()
{
    QFETCH(bool, addToPool);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writePool(torvale.data().poolPath(), {1});
    const QString path = torvale.setPath(QStringLiteral("circles"));
    QuestionFixtures::writeFile(path, bytesOf(record(1)));
    QVERIFY(torvale.editSet(QStringLiteral("circles")));
    if (addToPool)
        QVERIFY(torvale.click(torvale->Check1));
    QuestionRecord question = record(2);
    question.fields[2] = QStringLiteral("area = \u03c0r\u00b2");
    QVERIFY(torvale.type(question));

    QVERIFY(torvale.click(torvale->Command11));
    QCOMPARE(torvale.messages.messages,
        QStringList {QStringLiteral("Cannot save \"\u03c0\" in question line 3.")});
    QCOMPARE(readFile(path), bytesOf(record(1)));
    // The pool still has its one file, and the box is as it was set, since nothing was written.
    QCOMPARE(poolSize(torvale), 1);
    QCOMPARE(torvale->Check1->isChecked(), addToPool);
    QCOMPARE(torvale.typedQuestion(), fieldsOf(question));
}

void TstSetEditor::fullSetIsCheckedBeforeThePool_data()
{
    QTest::addColumn<int>("linesBefore");
    QTest::addColumn<bool>("fits");
    // A question takes ten lines. MaxFields - 10 lines plus ten more reaches MaxFields exactly and
    // fits. MaxFields - 9 plus ten is one line over.
    QTest::newRow("fills the last ten lines") << QuestionSets::MaxFields - 10 << true;
    QTest::newRow("one line too many") << QuestionSets::MaxFields - 9 << false;
}

// A set without room for ten more lines refuses the question before the pool gets it.
void TstSetEditor::fullSetIsCheckedBeforeThePool()
{
    QFETCH(int, linesBefore);
    QFETCH(bool, fits);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    const QString path = torvale.setPath(QStringLiteral("big"));
    const QByteArray before = linesSet(linesBefore);
    QuestionFixtures::writeFile(path, before);
    QVERIFY(torvale.editSet(QStringLiteral("big")));
    // The pool is ticked so the test can show that the size check comes before the pool write.
    QVERIFY(torvale.click(torvale->Check1));
    QVERIFY(torvale.type(record(1)));

    QVERIFY(torvale.click(torvale->Command11));
    if (fits) {
        QCOMPARE(torvale.messages.messages, (QStringList {Saved, Saved}));
        QCOMPARE(readFile(path), before + bytesOf(record(1)));
        QCOMPARE(poolSize(torvale), 1);
    } else {
        // A full set gets this message alone. The set, the pool and the ticked box are all left
        // unchanged.
        QCOMPARE(torvale.messages.messages,
            QStringList {QStringLiteral("The set big is full (32767 lines).")});
        QCOMPARE(readFile(path), before);
        QCOMPARE(poolSize(torvale), 0);
        QVERIFY(torvale->Check1->isChecked());
    }
}

void TstSetEditor::letterButtonsSetTheRightAnswer_data()
{
    // newSet chooses between a freshly created "fresh" and an existing "algebra".
    QTest::addColumn<bool>("newSet");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("letter");

    QTest::newRow("new set editor, A") << true << QStringLiteral("Command6") << QStringLiteral("A");
    QTest::newRow("new set editor, D") << true << QStringLiteral("Command9") << QStringLiteral("D");
    QTest::newRow("set editor, B") << false << QStringLiteral("Command7") << QStringLiteral("B");
    QTest::newRow("set editor, C") << false << QStringLiteral("Command8") << QStringLiteral("C");
}

// On the editors a letter button writes its letter as the right answer and does nothing else:
// no message, no file touched, the quiz state as it was.
void TstSetEditor::letterButtonsSetTheRightAnswer()
{
    QFETCH(bool, newSet);
    QFETCH(QString, button);
    QFETCH(QString, letter);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    const QString name = newSet ? QStringLiteral("fresh") : QStringLiteral("algebra");
    // "algebra" is written in every row. Its first question has the row's letter as its right
    // answer.
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("algebra")),
        bytesOf(record(1, letter)) + bytesOf(record(2)));
    QVERIFY(newSet ? torvale.createSet(name) : torvale.editSet(name));
    QVERIFY(onEditor(torvale));
    const QByteArray setBefore = readFile(torvale.setPath(name));
    // The typed question's right answer starts as "x", so the first press changes it to the row's
    // letter.
    QVERIFY(torvale.type(record(5, QStringLiteral("x"))));

    // Pressed twice: the second time the letter matches the right answer, where a comparison
    // as on the set quiz would answer "CORRECT" and fetch a question of the set.
    for (int press = 0; press < 2; ++press) {
        QVERIFY(torvale.click(torvale->control<QPushButton>(button.toLatin1().constData())));
        QCOMPARE(torvale.typedQuestion(), fieldsOf(record(5, letter)));
    }
    // No message, quizstart still 1, and the edited set unchanged: a press did nothing beyond the
    // right answer.
    QVERIFY(torvale.messages.messages.isEmpty());
    QCOMPARE(torvale->windowState().quizstart, 1);
    QCOMPARE(readFile(torvale.setPath(name)), setBefore);
}

void TstSetEditor::editorsShowTheirControls_data()
{
    QTest::addColumn<bool>("newSet");
    QTest::addColumn<QString>("editor");

    // The naming screen's heading stays on the new set editor, the main menu's on the other.
    QTest::newRow("new set editor") << true << QStringLiteral("new set editor");
    QTest::newRow("set editor") << false << QStringLiteral("set editor");
}

// Each editor shows its controls when it opens and keeps them through "Add" and the letters.
void TstSetEditor::editorsShowTheirControls()
{
    QFETCH(bool, newSet);
    QFETCH(QString, editor);
    TorvaleWindow torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("algebra")), bytesOf(record(1)));

    QVERIFY(newSet ? torvale.createSet(QStringLiteral("fresh"))
                   : torvale.editSet(QStringLiteral("algebra")));
    QCOMPARE(torvale.shownControls(), screenControls(editor));
    // A letter, a typed question and "Add" come between the two checks. None of them may change
    // which controls are shown.
    QVERIFY(torvale.click(torvale->Command7));
    QVERIFY(torvale.type(record(2)));
    QVERIFY(torvale.click(torvale->Command11));
    QCOMPARE(torvale.shownControls(), screenControls(editor));
}

// QTEST_MAIN supplies main(). The .moc include builds the meta-object code for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(TstSetEditor)
#include "tst_seteditor.moc"
