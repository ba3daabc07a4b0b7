// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Torvale's screens: which controls each shows, the moves between them, the way back to the main
// menu, and the keyboard.
#include "authoring/support/torvalescreens.h"
#include "authoring/support/torvalewindow.h"
#include "support/questionfixtures.h"
#include "support/widgetprobes.h"
#include "toolkit/wrappingcheckbox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

using namespace QuestionFixtures;

// Qt Test runs each private slot as a test, and a slot with a matching _data slot runs once per
// row added there, with its columns read back through QFETCH in the same order they were added.
class TstTorvaleScreens : public QObject
{
    Q_OBJECT

private slots:
    void screens_data();
    void screens();
    void moves_data();
    void moves();
    void stopRestoresTheMainMenu_data();
    void stopRestoresTheMainMenu();
    void exitEndsTheProgram();
    void escape_data();
    void escape();
    void letterKeys_data();
    void letterKeys();
    void lettersTypedIntoTextBoxesStayTyping_data();
    void lettersTypedIntoTextBoxesStayTyping();
    void tabOrder_data();
    void tabOrder();
    void quizLettersDescribeTheirAnswers_data();
    void quizLettersDescribeTheirAnswers();
    void editorLettersDescribeNothing_data();
    void editorLettersDescribeNothing();

private:
    // Opens the window on a pool of three questions (right letter B) and the set PickedSet of
    // three.
    static bool openWithQuestions(TorvaleWindow &h);
};

// Both files are written before h.open(), so the window finds the pool and the picked set when it
// starts. The result of open() is returned so that each caller can wrap this call in QVERIFY.
bool TstTorvaleScreens::openWithQuestions(TorvaleWindow &h)
{
    writePool(h.data().poolPath(), {1, 2, 3});
    // The set file is one buffer holding records 1, 2 and 3 back to back, in that order, written
    // with a single writeFile.
    QByteArray set;
    for (int n = 1; n <= 3; ++n)
        set += bytesOf(record(n));
    writeFile(h.setPath(TorvaleWindow::PickedSet), set);
    return h.open();
}

// Adds one row per screen from screenNames(), and names each row after its screen so that a
// failure reports which screen it was.
void TstTorvaleScreens::screens_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString &screen : screenNames())
        QTest::newRow(qPrintable(screen)) << screen;
}

// Every screen is reached through driveTo on a window that already holds questions. The controls
// shown there must then match screenControls for that screen exactly.
void TstTorvaleScreens::screens()
{
    QFETCH(QString, screen);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.driveTo(screen));
    QCOMPARE(h.shownControls(), screenControls(screen));
}

// Each row holds a start screen, a button's object name and the screen expected after the click.
// addRow names the row "from: button", for example "main menu: Command1".
void TstTorvaleScreens::moves_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("to");

    const auto move = [](const char *from, const char *button, const char *to) {
        QTest::addRow("%s: %s", from, button)
            << QString::fromLatin1(from) << QString::fromLatin1(button) << QString::fromLatin1(to);
    };
    move("main menu", "Command1", "random quiz");
    move("main menu", "Command2", "quiz picker");
    move("main menu", "Command3", "set naming");
    move("main menu", "Command4", "edit picker");
    move("main menu", "Command24", "print picker");
    // The four letters Command19 to Command22 leave both the random quiz and the pool editor where
    // they were. The loop adds two rows per letter, eight in all.
    for (const char *letter : {"Command19", "Command20", "Command21", "Command22"}) {
        move("random quiz", letter, "random quiz");
        move("pool editor", letter, "pool editor");
    }
    move("random quiz", "Command16", "pool editor");
    move("random quiz", "Command18", "main menu");
    move("pool editor", "Command17", "pool editor");
    move("pool editor", "Command15", "main menu");
    // The pickers and the naming screen stay, with a message, when nothing is picked or typed.
    move("quiz picker", "Command14", "quiz picker");
    move("edit picker", "Command23", "edit picker");
    move("print picker", "Command25", "print picker");
    move("set naming", "Command13", "set naming");
    // On the set quiz and on both set editors the letters are Command6 to Command9, and Command15
    // returns to the main menu. Each of the three screens gets four letter rows and one stop row,
    // fifteen rows in all.
    for (const char *screen : {"set quiz", "new set editor", "set editor"}) {
        for (const char *letter : {"Command6", "Command7", "Command8", "Command9"})
            move(screen, letter, screen);
        move(screen, "Command15", "main menu");
    }
    // Command11 leaves each set editor on show. moves() puts a right answer into Text10 before the
    // click, so this "Add" goes through with a save rather than being refused.
    move("new set editor", "Command11", "new set editor");
    move("set editor", "Command11", "set editor");
}

// Each row opens a fresh window, so no move depends on an earlier one.
void TstTorvaleScreens::moves()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, to);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.driveTo(from));
    h->Text10->setText(QStringLiteral("B")); // lets "Add" save on the editors

    // The button is found by its object name. Besides the screen reached, programEnds must stay 0,
    // so no move in the table ends the program.
    QVERIFY(h.click(h->control<QPushButton>(qPrintable(button))));
    QCOMPARE(h.shownControls(), screenControls(to));
    QCOMPARE(h.programEnds, 0);
}

// Rows are named by screen alone, so each screen may appear only once in this table.
void TstTorvaleScreens::stopRestoresTheMainMenu_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("pressed"); // a button pressed before stopping, or none
    QTest::addColumn<QString>("stop"); // the button, or Esc

    const auto row = [](const char *screen, const char *pressed, const char *stop) {
        QTest::newRow(screen) << QString::fromLatin1(screen) << QString::fromLatin1(pressed)
                              << QString::fromLatin1(stop);
    };
    // Command20 is the letter B, the right answer to every question from openWithQuestions. The
    // random quiz has therefore moved on before Command18 stops it.
    row("random quiz", "Command20", "Command18");
    row("pool editor", "", "Command15");
    // The right answer moves the quiz on to the second question.
    row("set quiz", "Command7", "Command15");
    row("new set editor", "", "Command15");
    row("set editor", "", "Command15");
    // The pickers and the naming screen are left with Esc, as the stop column shows. The other
    // screens use their own button.
    row("quiz picker", "", "Esc");
    row("edit picker", "", "Esc");
    row("print picker", "", "Esc");
    row("set naming", "", "Esc");
}

// Stop resets the counters but keeps every text, the check box and the names, which the next
// screen shows again. The names come from a question added to a set of their own first.
void TstTorvaleScreens::stopRestoresTheMainMenu()
{
    // Stop is tested after the window has built up state, so the test can show which parts of that
    // state are reset and which are kept.
    QFETCH(QString, screen);
    QFETCH(QString, pressed);
    QFETCH(QString, stop);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    Torvale::Form1 &f = *h;
    // The set is created, a question with right answer B is added through Command11, and Command15
    // returns to the main menu. Only after that is the screen under test reached. This order is
    // what gives setname the value "the set".
    QVERIFY(h.createSet(QStringLiteral("the set")));
    f.Text10->setText(QStringLiteral("B"));
    QVERIFY(h.click(f.Command11));
    QVERIFY(h.click(f.Command15));
    QVERIFY(h.driveTo(screen));
    if (!pressed.isEmpty())
        QVERIFY(h.click(f.control<QPushButton>(qPrintable(pressed))));

    // Every line edit and label gets a text that differs from its neighbours. The number in each
    // text follows the control's name: Text1 to Text11 are boxes 1 to 11, and Label2 to Label10
    // are labels 2 to 10, hence the i + 2.
    const std::vector<QLineEdit *> boxes {f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6,
        f.Text7, f.Text8, f.Text9, f.Text10, f.Text11};
    const std::vector<QLabel *> labels {
        f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7, f.Label8, f.Label9, f.Label10};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QStringLiteral("box %1").arg(i + 1));
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(QStringLiteral("label %1").arg(i + 2));
    f.Check1->setChecked(true);
    // The state is taken after the texts are set and just before stopping. filename must not be
    // empty, so that the later equality check cannot pass by comparing two empty names.
    const Torvale::Form1::WindowState before = f.windowState();
    QVERIFY(!before.filename.isEmpty());
    QCOMPARE(before.setname, QStringLiteral("the set"));

    // Esc is sent as a key press. Any other value in the stop column is the name of a button to
    // click.
    if (stop == QLatin1String("Esc"))
        h.pressKey(Qt::Key_Escape);
    else
        QVERIFY(h.click(f.control<QPushButton>(qPrintable(stop))));

    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("main menu")));
    const Torvale::Form1::WindowState after = f.windowState();
    // Whichever screen is stopped and whatever was pressed first, the counters come back to these
    // fixed values, while filename and setname keep their earlier values.
    QCOMPARE(after.setcount, 0);
    QCOMPARE(after.quizstart, 1);
    QCOMPARE(after.printcount, 0);
    QCOMPARE(after.printstart, 1);
    QCOMPARE(after.printnumber, 1);
    QCOMPARE(after.nextpage, 50);
    QCOMPARE(after.filename, before.filename);
    QCOMPARE(after.setname, before.setname);
    // Each box and label must still hold the text set before the stop.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        QCOMPARE(boxes[i]->text(), QStringLiteral("box %1").arg(i + 1));
    for (std::size_t i = 0; i < labels.size(); ++i)
        QCOMPARE(labels[i]->text(), QStringLiteral("label %1").arg(i + 2));
    QVERIFY(f.Check1->isChecked());
    QCOMPARE(h.programEnds, 0);
}

// Command5 on the main menu ends the program exactly once, and hasEnded() reports it. No message
// box is shown on the way out.
void TstTorvaleScreens::exitEndsTheProgram()
{
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.click(h->Command5));
    QCOMPARE(h.programEnds, 1);
    QVERIFY(h->hasEnded());
    QCOMPARE(h.messages.messages, QStringList {});
}

// Each row names the screen, the control that holds focus, and the screen expected after Esc. The
// focus column shows that Esc acts the same wherever the focus is.
void TstTorvaleScreens::escape_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("after");

    const auto row = [](const char *screen, const char *focus, const char *after) {
        QTest::addRow("%s, focus on %s", screen, focus) << QString::fromLatin1(
            screen) << QString::fromLatin1(focus) << QString::fromLatin1(after);
    };
    row("quiz picker", "File2", "main menu");
    row("quiz picker", "Command14", "main menu");
    row("edit picker", "File2", "main menu");
    row("edit picker", "Command23", "main menu");
    row("print picker", "File2", "main menu");
    row("print picker", "Command25", "main menu");
    row("set naming", "Text11", "main menu");
    row("set naming", "Command13", "main menu");
    // Screens with a "Stop" button of their own keep to it.
    row("random quiz", "Command18", "random quiz");
    row("pool editor", "Text1", "pool editor");
    row("main menu", "Command1", "main menu");
}

// Focus is set and then awaited with QTRY_COMPARE, which runs the event loop until the focus
// widget matches or the time runs out, so that the key goes to the intended control.
void TstTorvaleScreens::escape()
{
    QFETCH(QString, screen);
    QFETCH(QString, focus);
    QFETCH(QString, after);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.driveTo(screen));
    QWidget *focused = h->control(qPrintable(focus));
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    h.pressKey(Qt::Key_Escape);
    QCOMPARE(h.shownControls(), screenControls(after));
}

// The key is stored as an int and turned back into Qt::Key in letterKeys. The modifiers column
// shows Shift for upper-case letters.
void TstTorvaleScreens::letterKeys_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed"); // the letter button pressed; empty: none

    const auto row = [](const char *name, const char *screen, const char *focus, Qt::Key key,
                         Qt::KeyboardModifiers modifiers, const char *pressed) {
        QTest::newRow(name) << QString::fromLatin1(screen) << QString::fromLatin1(focus) << int(key)
                            << modifiers << QString::fromLatin1(pressed);
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // A lower-case letter and a shifted upper-case one both press the matching letter button, and
    // the focused control differs between rows. "e" is no answer letter and Ctrl+A is no plain
    // letter, so neither presses anything.
    row("random quiz: a", "random quiz", "Command18", Qt::Key_A, none, "Command19");
    row("random quiz: B", "random quiz", "Command18", Qt::Key_B, Qt::ShiftModifier, "Command20");
    row("random quiz: c", "random quiz", "Command16", Qt::Key_C, none, "Command21");
    row("random quiz: D", "random quiz", "Command19", Qt::Key_D, Qt::ShiftModifier, "Command22");
    row("random quiz: e", "random quiz", "Command18", Qt::Key_E, none, "");
    row("random quiz: Ctrl+A", "random quiz", "Command18", Qt::Key_A, Qt::ControlModifier, "");
    // On the set quiz the letters map to Command6 to Command9: "a" to Command6 and "D" to
    // Command9.
    row("set quiz: a", "set quiz", "Command15", Qt::Key_A, none, "Command6");
    row("set quiz: D", "set quiz", "Command15", Qt::Key_D, Qt::ShiftModifier, "Command9");
    // The editors are no quiz: a letter there would change the right answer behind the back.
    row("pool editor: c", "pool editor", "Command17", Qt::Key_C, none, "");
    row("new set editor: c", "new set editor", "Command11", Qt::Key_C, none, "");
    row("set editor: c", "set editor", "Command15", Qt::Key_C, none, "");
    row("main menu: a", "main menu", "Command1", Qt::Key_A, none, "");
    row("quiz picker: a", "quiz picker", "Command14", Qt::Key_A, none, "");
}

// Each row checks that a single key press clicks exactly the expected button, or none at all.
void TstTorvaleScreens::letterKeys()
{
    QFETCH(QString, screen);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.driveTo(screen));
    // The right answer is read before the key press. It is compared again only in rows where no
    // button is expected, to show that the key did not write a letter into Text10.
    const QString rightAnswer = h->Text10->text();
    QWidget *focused = h->control(qPrintable(focus));
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    QStringList clicked;
    // Every push button in the window reports its object name on clicked. The recorded list
    // therefore shows each button the key reached, in order, and must be exactly the expected one.
    for (QPushButton *button : h->findChildren<QPushButton *>()) {
        connect(button, &QPushButton::clicked, this,
            [&clicked, button] { clicked.append(button->objectName()); });
    }
    h.pressKey(Qt::Key(key), modifiers);

    QCOMPARE(clicked, pressed.isEmpty() ? QStringList {} : QStringList {pressed});
    if (pressed.isEmpty())
        QCOMPARE(h->Text10->text(), rightAnswer);
}

// The typed texts are made of the answer letters a to d, the keys that on a quiz screen would
// press a letter button.
void TstTorvaleScreens::lettersTypedIntoTextBoxesStayTyping_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");

    QTest::newRow("pool editor, a question line")
        << QStringLiteral("pool editor") << QStringLiteral("Text1") << QStringLiteral("a bad cab");
    QTest::newRow("pool editor, the right answer")
        << QStringLiteral("pool editor") << QStringLiteral("Text10") << QStringLiteral("c");
    QTest::newRow("new set editor, an answer")
        << QStringLiteral("new set editor") << QStringLiteral("Text6") << QStringLiteral("Dab");
    QTest::newRow("set naming") << QStringLiteral("set naming") << QStringLiteral("Text11")
                                << QStringLiteral("abcd");
}

// The box is cleared, given focus, and the letters are typed into it. The box must then hold
// exactly what was typed. The message count must not grow, counted from before typing so that
// earlier messages do not matter, and the screen must stay the same.
void TstTorvaleScreens::lettersTypedIntoTextBoxesStayTyping()
{
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.driveTo(screen));
    auto *textBox = h->control<QLineEdit>(qPrintable(box));
    textBox->clear();
    textBox->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), textBox);
    const int messagesBefore = h.messages.messages.size();

    QTest::keyClicks(textBox, typed);
    QCOMPARE(textBox->text(), typed);
    QCOMPARE(h.messages.messages.size(), messagesBefore);
    QCOMPARE(h.shownControls(), screenControls(screen));
}

// Each cycle lists the controls Tab visits, starting with the one that gets focus first. After as
// many Tab presses as there are entries, focus must be back on the first control.
void TstTorvaleScreens::tabOrder_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("cycle"); // from the focused control on, Tab by Tab

    // On the main menu Tab runs through the range from Command1 to Command5, then on to Command24.
    QTest::newRow("main menu") << QStringLiteral("main menu")
                               << (controlRange("Command", 1, 5) << QStringLiteral("Command24"));
    QTest::newRow("random quiz") << QStringLiteral("random quiz")
                                 << (QStringList {
                                         QStringLiteral("Command16"), QStringLiteral("Command18")}
                                        + controlRange("Command", 19, 22));
    // The covered Command6 to Command9 are never reached.
    QTest::newRow("pool editor") << QStringLiteral("pool editor")
                                 << (controlRange("Text", 1, 10)
                                        + QStringList {QStringLiteral("Command15")}
                                        + controlRange("Command", 19, 22)
                                        + QStringList {QStringLiteral("Command17")});
    QTest::newRow("quiz picker") << QStringLiteral(
        "quiz picker") << QStringList {QStringLiteral("File2"), QStringLiteral("Command14")};
    QTest::newRow("set naming") << QStringLiteral(
        "set naming") << QStringList {QStringLiteral("Text11"), QStringLiteral("Command13")};
    // On the set editor Tab goes through the letter buttons, then the ten question boxes, then
    // Add, Stop and the check box.
    QTest::newRow("set editor") << QStringLiteral("set editor")
                                << (controlRange("Command", 6, 9) + controlRange("Text", 1, 10)
                                       + QStringList {QStringLiteral("Command11"),
                                           QStringLiteral("Command15"), QStringLiteral("Check1")});
}

// For the main menu, the test also checks which control holds focus when the window opens, before
// driveTo runs. The test then presses Tab once per entry and records each focused control's name,
// or an empty string if none has focus.
void TstTorvaleScreens::tabOrder()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, cycle);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    if (screen == QLatin1String("main menu"))
        QCOMPARE(QApplication::focusWidget(), h->Command1); // where the window opens
    QVERIFY(h.driveTo(screen));
    QWidget *first = h->control(qPrintable(cycle.first()));
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);

    QStringList reached;
    for (qsizetype i = 0; i < cycle.size(); ++i) {
        h.pressKey(Qt::Key_Tab);
        reached.append(
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    // The expected list is the cycle turned by one. For the quiz picker, {File2, Command14} must
    // be reached as {Command14, File2}.
    QCOMPARE(reached, cycle.mid(1) << cycle.first());
}

namespace {

// Looks up the controls in the order the names are given. This keeps the list of letter buttons
// and the list of AnswerLabels paired by index.
QList<QWidget *> controlsNamed(const TorvaleWindow &h, const QStringList &names)
{
    QList<QWidget *> controls;
    for (const QString &name : names)
        controls.append(h->control(qPrintable(name)));
    return controls;
}

// One label per answer, in letter order. Index i belongs with the i-th letter button.
const QStringList AnswerLabels {QStringLiteral("Label7"), QStringLiteral("Label8"),
    QStringLiteral("Label9"), QStringLiteral("Label10")};

} // namespace

// first and next are question numbers. The set quiz takes its questions in order, so 1 is followed
// by 2. The random quiz's next question depends on the random draws set in the test.
void TstTorvaleScreens::quizLettersDescribeTheirAnswers_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<int>("first"); // the question on show, then after the right answer
    QTest::addColumn<int>("next");

    QTest::newRow("random quiz") << QStringLiteral("random quiz")
                                 << QStringList {QStringLiteral("Command19"),
                                        QStringLiteral("Command20"), QStringLiteral("Command21"),
                                        QStringLiteral("Command22")}
                                 << 1 << 3;
    QTest::newRow("set quiz") << QStringLiteral("set quiz")
                              << QStringList {QStringLiteral("Command6"),
                                     QStringLiteral("Command7"), QStringLiteral("Command8"),
                                     QStringLiteral("Command9")}
                              << 1 << 2;
}

// A screen reader says the answer with its letter, for each new question.
void TstTorvaleScreens::quizLettersDescribeTheirAnswers()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, letters);
    QFETCH(int, first);
    QFETCH(int, next);
    TorvaleWindow h;
    // The random draws are fixed before the window opens. With these two values the random quiz
    // shows question 1 and then question 3, as its row expects.
    h.randomNumbers = {0.0, 0.9};
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.driveTo(screen));
    const QList<QWidget *> buttons = controlsNamed(h, letters);
    const QList<QWidget *> labels = controlsNamed(h, AnswerLabels);
    // The descriptions read from the letter buttons, paired with their labels, must equal the
    // answers of the question on show.
    QCOMPARE(WidgetProbes::letterDescriptions(buttons, labels), answersOf(first));

    // buttons[1] is the second letter, B. Clicking it advances either quiz, and the descriptions
    // must then follow the new question.
    QVERIFY(h.click(qobject_cast<QPushButton *>(buttons[1]))); // B, the right answer
    QCOMPARE(WidgetProbes::letterDescriptions(buttons, labels), answersOf(next));
}

// One row for each of the three editors, where the letter buttons set the right answer instead of
// giving one.
void TstTorvaleScreens::editorLettersDescribeNothing_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"pool editor", "set editor", "new set editor"})
        QTest::newRow(screen) << QString::fromLatin1(screen);
}

// The letters put the right letter into its box there: the answers they would read out are
// hidden or under the author's boxes.
void TstTorvaleScreens::editorLettersDescribeNothing()
{
    // All eight letter buttons, from both quiz layouts, are checked. Each must have no accessible
    // description and no Label relation. The answer labels, in turn, must label nothing.
    QFETCH(QString, screen);
    TorvaleWindow h;
    QVERIFY(openWithQuestions(h));
    QVERIFY(h.driveTo(screen));
    for (QWidget *button : controlsNamed(h,
             {QStringLiteral("Command6"), QStringLiteral("Command7"), QStringLiteral("Command8"),
                 QStringLiteral("Command9"), QStringLiteral("Command19"),
                 QStringLiteral("Command20"), QStringLiteral("Command21"),
                 QStringLiteral("Command22")})) {
        QCOMPARE(WidgetProbes::accessibleDescriptionOf(button), QString());
        QCOMPARE(WidgetProbes::accessiblyRelated(button, QAccessible::Label), QList<QObject *>());
    }
    for (QWidget *label : controlsNamed(h, AnswerLabels))
        QCOMPARE(WidgetProbes::accessiblyRelated(label, QAccessible::Labelled), QList<QObject *>());
}

QTEST_MAIN(TstTorvaleScreens)
#include "tst_torvalescreens.moc"
