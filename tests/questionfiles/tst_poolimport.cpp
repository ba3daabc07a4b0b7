// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Many questions added to the pool as one: around another program's adds, and taken back
// whole when a write fails after some batches already have their numbers.

#include "questionfiles/poolimport.h"
#include "questionfiles/questionpool.h"
#include "support/questionfixtures.h"
#include "support/simulatedfulldisk.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using QuestionFiles::PoolImport;
using QuestionFiles::QuestionPool;
using QuestionFiles::Status;

using namespace QuestionFixtures;

class TstPoolImport : public QObject
{
    Q_OBJECT

private slots:
    void numbersTakenMeanwhileAreSkipped();
    void failedWriteTakesBackEveryBatch();
    void takeBackLeavesNothing();
};

namespace {

// Every file of the folder, hidden ones too, by name.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readFile(dir.filePath(name)));
    return files;
}

// More than two batches.
constexpr int Questions = 2 * PoolImport::BatchSize + 10;

} // namespace

void TstPoolImport::numbersTakenMeanwhileAreSkipped()
{
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writePool(dir.path(), {2});
    const QuestionPool pool(dir.path());
    PoolImport import(pool);
    QVERIFY(import.begin(Questions).ok());
    // After the import listed the pool, another program takes numbers the listing gave as free,
    // in the first batch and in a later one.
    const QByteArray others = bytesOf(record(1000));
    writeFile(pool.pathOf(1), others);
    writeFile(pool.pathOf(PoolImport::BatchSize + 5), others);
    for (int n = 1; n <= Questions; ++n)
        QVERIFY(import.add(record(n)).ok());
    QVERIFY(import.commit().ok());
    QCOMPARE(import.added(), Questions);

    const QMap<QString, QByteArray> files = filesIn(dir.path());
    // The import's questions, the one there before and the other program's two; no journal.
    QCOMPARE(files.size(), Questions + 3);
    QCOMPARE(files.value(QStringLiteral("1")), others);
    QCOMPARE(files.value(QString::number(PoolImport::BatchSize + 5)), others);
    QCOMPARE(files.value(QStringLiteral("2")), bytesOf(record(2)));
    // Every question of the import once, under a number of its own: one whose number was taken
    // got the next free one with a later batch.
    QMultiMap<QByteArray, QString> imported;
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (file.value() != others && file.key() != QLatin1String("2"))
            imported.insert(file.value(), file.key());
    }
    QCOMPARE(imported.size(), Questions);
    for (int n = 1; n <= Questions; ++n)
        QCOMPARE(imported.count(bytesOf(record(n))), 1);
}

void TstPoolImport::failedWriteTakesBackEveryBatch()
{
#ifdef Q_OS_UNIX
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writePool(dir.path(), {1, 2, 4});
    writeFile(dir.filePath(QStringLiteral("notes")), "not a question");
    const QMap<QString, QByteArray> before = filesIn(dir.path());
    const QuestionPool pool(dir.path());
    Status failed = QuestionFiles::success();
    int addedBeforeFailure = 0;
    {
        // The journal holds the first batch's numbers, not the second's: the second batch
        // cannot get its numbers after the first has them.
        const SimulatedFullDisk fullDisk(2000);
        PoolImport import(pool);
        QVERIFY(import.begin(Questions).ok());
        for (int n = 1; failed && n <= Questions; ++n)
            failed = import.add(record(n));
        addedBeforeFailure = import.added();
        QVERIFY(import.takeBack().ok());
    }
    QVERIFY(!failed);
    QCOMPARE(failed.error().kind(), QuestionFiles::QuestionFileError::Kind::CannotWrite);
    QCOMPARE(addedBeforeFailure, PoolImport::BatchSize);
    QCOMPARE(filesIn(dir.path()), before);
#else
    QSKIP("needs a file size limit");
#endif
}

void TstPoolImport::takeBackLeavesNothing()
{
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writePool(dir.path(), {1, 3});
    const QMap<QString, QByteArray> before = filesIn(dir.path());
    const QuestionPool pool(dir.path());
    {
        PoolImport import(pool);
        QVERIFY(import.begin(Questions).ok());
        // Some batches with their numbers, and some questions still under hidden names.
        for (int n = 1; n <= Questions; ++n)
            QVERIFY(import.add(record(n)).ok());
        QCOMPARE(import.added(), 2 * PoolImport::BatchSize);
        QVERIFY(filesIn(dir.path()).size() > before.size() + Questions);
        // Neither committed nor taken back: going out of scope takes it back.
    }
    QCOMPARE(filesIn(dir.path()), before);
}

QTEST_GUILESS_MAIN(TstPoolImport)
#include "tst_poolimport.moc"
