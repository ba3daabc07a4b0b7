// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a crash leaves behind: the programs' own hidden temporary and lock files older than an
// hour are removed by the next add to their folder; no other hidden file is ever touched.

#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"
#include "support/questionfixtures.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionSets;

class TstLeftovers : public QObject
{
    Q_OBJECT

private slots:
    void nextAddRemovesOldLeftovers_data();
    void nextAddRemovesOldLeftovers();
};

namespace {

// Writes a hidden file and dates it back by the given number of minutes.
void writeAged(const QString &path, int minutes)
{
    QuestionFixtures::writeFile(path, "left behind");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-60 * minutes), QFileDevice::FileModificationTime));
}

} // namespace

void TstLeftovers::nextAddRemovesOldLeftovers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("pool add") << QStringLiteral("pool add");
    QTest::newRow("set append") << QStringLiteral("set append");
    QTest::newRow("set replaced") << QStringLiteral("set replaced");
}

void TstLeftovers::nextAddRemovesOldLeftovers()
{
    QFETCH(QString, operation);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QStringList removed {QStringLiteral(".new-question-00000000000000ab"),
        QStringLiteral(".new-set-0123456789abcdef"), QStringLiteral(".lock-fedcba9876543210")};
    // A program may still be writing a fresh one; the others are not the programs' own.
    const QStringList kept {QStringLiteral(".new-set-00000000000000ff"),
        QStringLiteral(".hidden notes"), QStringLiteral(".lock-of-another-program"),
        QStringLiteral(".new-question-")};
    for (const QString &name : removed)
        writeAged(folder + QLatin1Char('/') + name, 61);
    writeAged(folder + QLatin1Char('/') + kept[0], 50);
    for (const QString &name : kept.mid(1))
        writeAged(folder + QLatin1Char('/') + name, 24 * 60);

    QString added;
    if (operation == QLatin1String("pool add")) {
        QVERIFY(QuestionPool(folder).add(QuestionFixtures::record(1)).ok());
        added = QStringLiteral("1");
    } else {
        added = QStringLiteral("set");
        const QuestionSets sets(folder);
        QVERIFY(operation == QLatin1String("set append")
                ? sets.append(added, QuestionFixtures::record(1)).ok()
                : sets.start(added).ok());
    }

    QStringList expected = kept;
    expected.append(added);
    expected.sort();
    QCOMPARE(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
        expected);
}

QTEST_GUILESS_MAIN(TstLeftovers)
#include "tst_leftovers.moc"
