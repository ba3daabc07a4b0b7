// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Torvale on a data folder whose pool or sets folder cannot be read: each screen that reads the
// folder says why, rather than showing an empty pool or an empty picker.

#include "authoring/form1.h"
#include "authoring/support/torvalewindow.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

class TstTorvaleFolders : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFolderIsReported_data();
    void unreadableFolderIsReported();
};

void TstTorvaleFolders::unreadableFolderIsReported_data()
{
    QTest::addColumn<bool>("poolFolder"); // the pool folder is in the way, else the sets folder
    QTest::addColumn<QString>("button");

    QTest::newRow("Just Random") << true << QStringLiteral("Command1");
    QTest::newRow("Load New Set") << false << QStringLiteral("Command2");
    QTest::newRow("Edit") << false << QStringLiteral("Command4");
    QTest::newRow("Print") << false << QStringLiteral("Command24");
}

void TstTorvaleFolders::unreadableFolderIsReported()
{
    QFETCH(bool, poolFolder);
    QFETCH(QString, button);
    TorvaleWindow torvale;
    const QString folder = poolFolder ? torvale.data().poolPath() : torvale.data().setsPath();
    // A file where the folder belongs fails to be read also for root, whom modes do not stop.
    QVERIFY(QDir(folder).removeRecursively());
    QuestionFixtures::writeFile(folder, "a file, not a folder");
    QVERIFY(torvale.open());
    // The window cannot make the folder either, and says so as it loads.
    QCOMPARE(torvale.messages.messages,
        QStringList {QStringLiteral("Could not create %1: File exists")
                         .arg(QDir::toNativeSeparators(folder))});
    torvale.messages.messages.clear();

    QVERIFY(torvale.click(torvale->findChild<QPushButton *>(button)));
    QCOMPARE(torvale.messages.messages,
        QStringList {QStringLiteral("Could not read %1: Not a directory")
                         .arg(QDir::toNativeSeparators(folder))});
}

QTEST_MAIN(TstTorvaleFolders)
#include "tst_torvalefolders.moc"
