// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data root and its two folders.

#include "questionfiles/datafolder.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <latch>
#include <thread>

using QuestionFiles::DataFolder;
using QuestionFiles::QuestionFileError;
using QuestionFiles::Result;

class TstDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void defaultRootIsInTheHomeFolder();
    void createMakesWhatIsMissing_data();
    void createMakesWhatIsMissing();
    void fileInTheWay_data();
    void fileInTheWay();
    void twoProgramsStartingAtOnce();
};

void TstDataFolder::defaultRootIsInTheHomeFolder()
{
#ifdef Q_OS_WIN
    QCOMPARE(DataFolder::defaultRoot(), QStringLiteral("c:/quiz"));
#else
    QCOMPARE(DataFolder::defaultRoot(), QDir::homePath() + QStringLiteral("/quiz"));
#endif
    const DataFolder data(QStringLiteral("/r"));
    QCOMPARE(data.setsPath(), QStringLiteral("/r/sets"));
    QCOMPARE(data.poolPath(), QStringLiteral("/r/randomfolder"));
}

void TstDataFolder::createMakesWhatIsMissing_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("rootIsNew");

    QTest::newRow("first start") << QStringList() << true;
    QTest::newRow("root only") << QStringList {QStringLiteral(".")} << false;
    QTest::newRow("sets missing") << QStringList {QStringLiteral("randomfolder")} << false;
    QTest::newRow("pool missing") << QStringList {QStringLiteral("sets")} << false;
    QTest::newRow("all there") << QStringList {QStringLiteral("sets"),
        QStringLiteral("randomfolder")}
                               << false;
}

void TstDataFolder::createMakesWhatIsMissing()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, rootIsNew);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const DataFolder data(dir.filePath(QStringLiteral("quiz")));
    for (const QString &folder : existing)
        QVERIFY(QDir(data.root()).mkpath(folder));
    // What was there already keeps its content.
    if (existing.contains(QStringLiteral("sets")))
        QuestionFixtures::writeFile(data.setsPath() + QStringLiteral("/kept"), "kept\r\n");

    const Result<bool> created = data.create();
    QVERIFY2(created.ok(), qPrintable(created.ok() ? QString() : created.error().message()));
    QCOMPARE(created.value(), rootIsNew);
    QVERIFY(QFileInfo(data.setsPath()).isDir());
    QVERIFY(QFileInfo(data.poolPath()).isDir());
    if (existing.contains(QStringLiteral("sets")))
        QCOMPARE(QuestionFixtures::readFile(data.setsPath() + QStringLiteral("/kept")), "kept\r\n");
}

void TstDataFolder::fileInTheWay_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("root") << QString();
    QTest::newRow("sets") << QStringLiteral("sets");
    QTest::newRow("pool") << QStringLiteral("randomfolder");
}

void TstDataFolder::fileInTheWay()
{
    QFETCH(QString, blocked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const DataFolder data(dir.filePath(QStringLiteral("quiz")));
    const QString path = blocked.isEmpty() ? data.root() : data.root() + QLatin1Char('/') + blocked;
    QuestionFixtures::writeFile(path, "not a folder");

    const Result<bool> created = data.create();
    QVERIFY(!created.ok());
    QCOMPARE(created.error().kind(), QuestionFileError::Kind::CannotCreateFolder);
    QCOMPARE(created.error().message(),
        QStringLiteral("Could not create %1: File exists").arg(QDir::toNativeSeparators(path)));
    // The file is left as it was.
    QCOMPARE(QuestionFixtures::readFile(path), "not a folder");
}

void TstDataFolder::twoProgramsStartingAtOnce()
{
    // Both find no data folder and make it at the same moment: neither reports an error for
    // what the other made, and exactly one of them counts as the first start.
    for (int round = 0; round < 100; ++round) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const DataFolder data(dir.filePath(QStringLiteral("quiz")));
        std::latch together(2);
        std::array<std::optional<Result<bool>>, 2> outcomes;
        const auto start = [&](std::size_t program) {
            together.arrive_and_wait();
            outcomes[program] = data.create();
        };
        std::thread first(start, 0);
        std::thread second(start, 1);
        first.join();
        second.join();
        int firstStarts = 0;
        for (const auto &outcome : outcomes) {
            QVERIFY2(
                outcome->ok(), qPrintable(outcome->ok() ? QString() : outcome->error().message()));
            firstStarts += outcome->value() ? 1 : 0;
        }
        QCOMPARE(firstStarts, 1);
        QVERIFY(QFileInfo(data.setsPath()).isDir());
        QVERIFY(QFileInfo(data.poolPath()).isDir());
    }
}

QTEST_GUILESS_MAIN(TstDataFolder)
#include "tst_datafolder.moc"
