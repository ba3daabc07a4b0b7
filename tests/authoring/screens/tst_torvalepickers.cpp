// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Torvale's three set pickers (quiz, edit, print) when their "OK" finds no set to use.
#include "authoring/printout/printingtorvale.h"
#include "authoring/support/torvalescreens.h"
#include "support/questionfixtures.h"
#include "toolkit/filelistbox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using QuestionFixtures::bytesOf;
using QuestionFixtures::record;

class TstTorvalePickers : public QObject
{
    Q_OBJECT

private slots:
    void refuseWithoutAUsableSet_data();
    void refuseWithoutAUsableSet();
};

void TstTorvalePickers::refuseWithoutAUsableSet_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("setGone"); // false: nothing picked; true: picked, then removed
    QTest::addColumn<QString>("nameBoxRefused"); // Text11 after the refusal
    QTest::addColumn<QString>("usedOn"); // the screen that a usable set then leads to
    QTest::addColumn<QString>("nameBoxUsed"); // Text11 after that

    const auto row = [](const char *name, const char *picker, const char *ok, bool setGone,
                         const char *nameBoxRefused, const char *usedOn, const char *nameBoxUsed) {
        QTest::newRow(name) << QString::fromLatin1(picker) << QString::fromLatin1(ok) << setGone
                            << QString::fromLatin1(nameBoxRefused) << QString::fromLatin1(usedOn)
                            << QString::fromLatin1(nameBoxUsed);
    };
    row("quiz: nothing picked", "quiz picker", "Command14", false, "typed earlier", "set quiz",
        "typed earlier");
    row("quiz: set gone since the list was read", "quiz picker", "Command14", true, "typed earlier",
        "set quiz", "typed earlier");
    row("edit: nothing picked", "edit picker", "Command23", false, "typed earlier", "set editor",
        "algebra");
    row("edit: set gone since the list was read", "edit picker", "Command23", true, "typed earlier",
        "set editor", "algebra");
    // The print picker puts the picked name into Text11 before it looks at the set.
    row("print: nothing picked", "print picker", "Command25", false, "", "main menu", "algebra");
    row("print: set gone since the list was read", "print picker", "Command25", true, "history",
        "main menu", "algebra");
}

// The picker stays for another pick with nothing else changed, a set that has gone is no longer
// offered, and the next pick of a usable set is taken.
void TstTorvalePickers::refuseWithoutAUsableSet()
{
    QFETCH(QString, picker);
    QFETCH(QString, ok);
    QFETCH(bool, setGone);
    QFETCH(QString, nameBoxRefused);
    QFETCH(QString, usedOn);
    QFETCH(QString, nameBoxUsed);
    PrintingTorvale torvale;
    QVERIFY(torvale.open());
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("algebra")), bytesOf(record(1)));
    QuestionFixtures::writeFile(torvale.setPath(QStringLiteral("history")), bytesOf(record(2)));
    torvale->Text11->setText(QStringLiteral("typed earlier"));
    const QStringList questionBefore = torvale.shownQuestion();
    auto *okButton = torvale->control<QPushButton>(qPrintable(ok));

    QVERIFY(torvale.driveTo(picker));
    if (setGone) {
        QVERIFY(torvale.pickSet(QStringLiteral("history")));
        QVERIFY(QFile::remove(torvale.setPath(QStringLiteral("history"))));
    }
    QVERIFY(torvale.click(okButton));

    QCOMPARE(torvale.messages.messages,
        QStringList {setGone ? QStringLiteral("The set history is no longer in the sets folder.")
                             : QStringLiteral("Please locate file on list")});
    QCOMPARE(torvale.shownControls(), screenControls(picker));
    QCOMPARE(torvale->File2->listCount(), setGone ? 1 : 2);
    QCOMPARE(torvale->Text11->text(), nameBoxRefused);
    QCOMPARE(torvale.shownQuestion(), questionBefore);
    QCOMPARE(torvale->windowState().setcount, 0);
    QVERIFY(torvale.recording.titles.isEmpty());

    // The picker still works.
    QVERIFY(torvale.pickSet(QStringLiteral("algebra")));
    QVERIFY(torvale.click(okButton));
    QCOMPARE(torvale.shownControls(), screenControls(usedOn));
    QCOMPARE(torvale->Text11->text(), nameBoxUsed);
    const bool quizzed = usedOn == QLatin1String("set quiz");
    const bool printed = usedOn == QLatin1String("main menu");
    QCOMPARE(torvale->Label2->text(), quizzed ? QStringLiteral("  Q1 line 1") : questionBefore[0]);
    QCOMPARE(torvale.recording.lines.size(), printed ? 10 : 0);
}

QTEST_MAIN(TstTorvalePickers)
#include "tst_torvalepickers.moc"
