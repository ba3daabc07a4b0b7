// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus lands after each move of Torvale's window. A move shows and hides its
// controls one after the other, in the order its steps are written, and a control hidden while
// it has the focus passes it to the next control in the tab order that is showing at that
// moment, or to none. The tab order is Command1 to Command5, Command6 to Command9, Text1 to
// Text9, File1, Text10, Command11, File2, Text11, Command13, Command14, Command15, Check1,
// Command16, Command18, Command19 to Command22, Command17, Command23, Command24, Command25.
#include "authoring/printout/printingtorvale.h"
#include "authoring/support/torvalescreens.h"
#include "support/questionfixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using QuestionFixtures::writePool;

namespace {

enum class Setup {
    None,
    PickSet, // the set TorvaleWindow::PickedSet picked on File2
    TypeName, // TorvaleWindow::NewSetName typed into Text11
};

// The control that has the focus, by name, marked when it is not on show; empty for none.
QString focusedControl()
{
    const QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return {};
    return focused->objectName() + (focused->isVisible() ? QString() : QStringLiteral(" (hidden)"));
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TstTorvaleFocus : public QObject
{
    Q_OBJECT

private slots:
    void focusAfterTheMove_data();
    void focusAfterTheMove();
};

void TstTorvaleFocus::focusAfterTheMove_data()
{
    QTest::addColumn<QString>("screen"); // where the move starts
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("focus"); // the control with the focus before the keys
    QTest::addColumn<QList<int>>("keys"); // pressed in turn on the window
    QTest::addColumn<QString>("after"); // the control with the focus after them; empty: none

    const QList<int> space {Qt::Key_Space};
    const QList<int> esc {Qt::Key_Escape};
    const auto row = [](const char *name, const char *screen, Setup setup, const char *focus,
                         const QList<int> &keys, const char *after) {
        QTest::newRow(name) << QString::fromLatin1(screen) << setup << QString::fromLatin1(focus)
                            << keys << QString::fromLatin1(after);
    };
    // Moves that show and hide nothing, or stay with a message: the focus stays where it was.
    const auto stays = [&](const char *screen, const char *button, const char *why = "") {
        QTest::addRow("%s: %s%s", screen, button, why)
            << QString::fromLatin1(screen) << Setup::None << QString::fromLatin1(button) << space
            << QString::fromLatin1(button);
    };

    // Hiding Command1 to Command5 passes the focus along them; past Command5 the first control
    // showing is Command24, still there until rload hides it after showing Command16.
    row("main menu: Just Random", "main menu", Setup::None, "Command1", space, "Command16");
    // File2 and Command14 are shown before the menu is hidden; File2 comes first after Command5.
    row("main menu: Load New Set", "main menu", Setup::None, "Command2", space, "File2");
    row("main menu: Create New Set", "main menu", Setup::None, "Command3", space, "Text11");
    // File2 is shown before the menu is hidden, Command23 only after.
    row("main menu: Edit", "main menu", Setup::None, "Command4", space, "File2");
    // Command24 is hidden before Command25 and File2 are shown: nothing is showing to take it.
    row("main menu: Print", "main menu", Setup::None, "Command24", space, "");

    for (const char *letter : {"Command19", "Command20", "Command21", "Command22"}) {
        stays("random quiz", letter);
        stays("pool editor", letter);
    }
    // Hiding Command16 passes it to Command18, and hiding Command18 to Command19, which the
    // pool editor keeps.
    row("random quiz: Add", "random quiz", Setup::None, "Command16", space, "Command19");
    // The main menu is set in the layout table's stacking order: Command24, second from the top,
    // is showing again before any control of the quiz screens is hidden.
    row("random quiz: Stop", "random quiz", Setup::None, "Command18", space, "Command24");
    stays("pool editor", "Command17");
    row("pool editor: Stop", "pool editor", Setup::None, "Command15", space, "Command24");

    // Hiding Command14 passes the focus to File2, and hiding File2 leaves none showing to take
    // it: the set quiz's controls are shown after.
    row("quiz picker: OK", "quiz picker", Setup::PickSet, "Command14", space, "");
    stays("quiz picker", "Command14", " with nothing picked");
    row("quiz picker: Esc on the list", "quiz picker", Setup::PickSet, "File2", esc, "Command24");
    row("quiz picker: Esc on OK", "quiz picker", Setup::None, "Command14", esc, "Command24");

    for (const char *screen : {"set quiz", "new set editor", "set editor"}) {
        for (const char *letter : {"Command6", "Command7", "Command8", "Command9"})
            stays(screen, letter);
        QTest::addRow("%s: Stop", screen)
            << QString::fromLatin1(screen) << Setup::None << QStringLiteral("Command15") << space
            << QStringLiteral("Command24");
    }
    stays("new set editor", "Command11");
    stays("set editor", "Command11");

    // Check1 is shown before Command13 is hidden, and Command15 only after.
    row("set naming: OK", "set naming", Setup::TypeName, "Command13", space, "Check1");
    stays("set naming", "Command13", " with no name");
    row("set naming: Esc on the name", "set naming", Setup::TypeName, "Text11", esc, "Command24");
    row("set naming: Esc on OK", "set naming", Setup::None, "Command13", esc, "Command24");

    // Hiding Command23 passes the focus to File2, and hiding File2 leaves none showing to take
    // it: the editor's controls are shown after.
    row("edit picker: OK", "edit picker", Setup::PickSet, "Command23", space, "");
    stays("edit picker", "Command23", " with nothing picked");
    row("edit picker: Esc on the list", "edit picker", Setup::PickSet, "File2", esc, "Command24");
    row("edit picker: Esc on OK", "edit picker", Setup::None, "Command23", esc, "Command24");

    // The printout hides File2, then Command25: none is showing to take the focus, and the main
    // menu's controls, shown after, do not take it.
    row("print picker: OK", "print picker", Setup::PickSet, "Command25", space, "");
    stays("print picker", "Command25", " with nothing picked");
    // "Print" opens the picker with nothing focused, and the main menu does not take it.
    row("print picker: Esc as Print opens it", "main menu", Setup::None, "Command24",
        {Qt::Key_Space, Qt::Key_Escape}, "");
    row("print picker: Esc on the list", "print picker", Setup::PickSet, "File2", esc, "Command24");
    // Command25, the top row, is hidden first, while File2 still shows; File2 then passes the
    // focus on to Command24, shown by then.
    row("print picker: Esc on OK", "print picker", Setup::None, "Command25", esc, "Command24");
}

// Each row presses as a keyboard user would: the focus on the button, then Space; or Esc.
void TstTorvaleFocus::focusAfterTheMove()
{
    QFETCH(QString, screen);
    QFETCH(Setup, setup);
    QFETCH(QString, focus);
    QFETCH(QList<int>, keys);
    QFETCH(QString, after);
    PrintingTorvale h;
    writePool(h.data().poolPath(), {1, 2, 3});
    h.writeSet(TorvaleWindow::PickedSet, 30);
    QVERIFY(h.open());
    QVERIFY(h.driveTo(screen));
    h->Text10->setText(QStringLiteral("B")); // lets "Add" save on the editors
    if (setup == Setup::PickSet)
        QVERIFY(h.pickSet(TorvaleWindow::PickedSet));
    else if (setup == Setup::TypeName)
        h->Text11->setText(TorvaleWindow::NewSetName);
    QWidget *focused = h->control(qPrintable(focus));
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    int presses = 0;
    if (auto *button = qobject_cast<QPushButton *>(focused))
        connect(button, &QPushButton::clicked, this, [&presses] { ++presses; });

    for (int key : keys)
        QTest::keyClick(h->windowHandle(), Qt::Key(key));

    QCOMPARE(presses, keys.first() == Qt::Key_Space ? 1 : 0);
    if (keys.last() == Qt::Key_Escape)
        QCOMPARE(h.shownControls(), screenControls(QStringLiteral("main menu")));
    QCOMPARE(focusedControl(), after);
    QCOMPARE(h.programEnds, 0);
    if (!after.isEmpty())
        return;
    // With no control focused, Enter and Space press nothing, hidden or shown.
    const QStringList shown = h.shownControls();
    QStringList pressed;
    for (QPushButton *button : h->findChildren<QPushButton *>()) {
        connect(button, &QPushButton::clicked, this,
            [&pressed, button] { pressed.append(button->objectName()); });
    }
    QTest::keyClick(h->windowHandle(), Qt::Key_Return);
    QTest::keyClick(h->windowHandle(), Qt::Key_Space);
    QCOMPARE(pressed, QStringList());
    QCOMPARE(h.shownControls(), shown);
}

QTEST_MAIN(TstTorvaleFocus)
#include "tst_torvalefocus.moc"
