// The data root and its two folders.

#include "questionfiles/datafolder.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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

QTEST_GUILESS_MAIN(TstDataFolder)
#include "tst_datafolder.moc"
