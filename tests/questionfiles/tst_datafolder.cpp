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

// Checks where the data root lies, how it is checked, and how it is created along with its sets
// and pool folders. Also checks that two programs creating it at once agree on the outcome.
class TstDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void defaultRootIsInTheHomeFolder();
    void optionChoosesTheRoot_data();
    void optionChoosesTheRoot();
    void checkRootSaysWhy_data();
    void checkRootSaysWhy();
    void createMakesWhatIsMissing_data();
    void createMakesWhatIsMissing();
    void fileInTheWay_data();
    void fileInTheWay();
    void twoProgramsStartingAtOnce();
};

// On Windows the default root is a fixed drive path, and elsewhere it is quiz in the home folder.
void TstDataFolder::defaultRootIsInTheHomeFolder()
{
#ifdef Q_OS_WIN
    QCOMPARE(DataFolder::defaultRoot(), QStringLiteral("c:/quiz"));
#else
    QCOMPARE(DataFolder::defaultRoot(), QDir::homePath() + QStringLiteral("/quiz"));
#endif
    // The subfolder paths are built from the root alone, so a root such as /r that does not exist
    // still gives them.
    const DataFolder data(QStringLiteral("/r"));
    QCOMPARE(data.setsPath(), QStringLiteral("/r/sets"));
    QCOMPARE(data.poolPath(), QStringLiteral("/r/randomfolder"));
}

void TstDataFolder::optionChoosesTheRoot_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("root");
    // An empty option falls back to the default root.
    QTest::newRow("not given") << QString() << DataFolder::defaultRoot();
    QTest::newRow("given") << QStringLiteral("/srv/class/quiz")
                           << QStringLiteral("/srv/class/quiz");
}

void TstDataFolder::optionChoosesTheRoot()
{
    QFETCH(QString, option);
    QFETCH(QString, root);
    QCOMPARE(DataFolder::forOption(option).root(), root);
}

void TstDataFolder::checkRootSaysWhy_data()
{
    QTest::addColumn<QString>("made"); // what holds the root's name: folder, link, file or nothing
    QTest::addColumn<QString>("below"); // the root's path below what was made
    QTest::addColumn<QString>("reason"); // empty when the root serves
    QTest::newRow("folder") << QStringLiteral("folder") << QString() << QString();
#ifdef Q_OS_UNIX
    // Symbolic links are tested only on Unix; a link to a folder must serve as a root.
    QTest::newRow("link to a folder") << QStringLiteral("link") << QString() << QString();
#endif
    QTest::newRow("missing") << QString() << QString()
                             << QStringLiteral("No such file or directory");
    // A non-empty below puts the root deeper, so the check must fail on a missing folder or a file
    // along the way, not only at the last name.
    QTest::newRow("missing folder on the way")
        << QString() << QStringLiteral("/quiz") << QStringLiteral("No such file or directory");
    QTest::newRow("file") << QStringLiteral("file") << QString()
                          << QStringLiteral("Not a directory");
    QTest::newRow("file on the way")
        << QStringLiteral("file") << QStringLiteral("/quiz") << QStringLiteral("Not a directory");
}

void TstDataFolder::checkRootSaysWhy()
{
    QFETCH(QString, made);
    QFETCH(QString, below);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("class"));
    if (made == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(name));
    else if (made == QLatin1String("file"))
        QuestionFixtures::writeFile(name, "not a folder");
    else if (made == QLatin1String("link"))
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("share")))
            && QFile::link(dir.filePath(QStringLiteral("share")), name));
    // E.g. made file with below /quiz gives root class/quiz under a plain file, and the expected
    // reason is Not a directory.
    const QString root = name + below;

    const QuestionFiles::Status checked = DataFolder(root).checkRoot();
    // A failure is expected exactly when a reason is given. The message names the whole root with
    // native separators.
    QCOMPARE(checked.ok(), reason.isEmpty());
    if (!reason.isEmpty())
        QCOMPARE(checked.error().message(),
            QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(root), reason));
}

void TstDataFolder::createMakesWhatIsMissing_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("rootIsNew");

    // Only when nothing exists, not even the root, does create report the root as new; with
    // anything already there it reports false.
    QTest::newRow("first start") << QStringList() << true;
    // mkpath of . makes the root alone, without sets or randomfolder.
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

    // create must add only what is missing; the kept file shows that an existing sets folder is
    // neither replaced nor emptied.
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
    // An empty blocked value means the root itself is the file.
    const QString path = blocked.isEmpty() ? data.root() : data.root() + QLatin1Char('/') + blocked;
    QuestionFixtures::writeFile(path, "not a folder");

    const Result<bool> created = data.create();
    QVERIFY(!created.ok());
    // A file where a folder belongs is an error that names that path with File exists, rather than
    // being taken for an existing folder.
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
        // Each round uses a fresh folder, so every round races on a missing root; many rounds make
        // it more likely that the two creates overlap.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const DataFolder data(dir.filePath(QStringLiteral("quiz")));
        // The latch holds each thread until both have arrived, so their create calls start as
        // close together as possible.
        std::latch together(2);
        // Each thread writes only its own slot, so no lock is needed; join makes those writes
        // visible before the loop below reads them.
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
        // Exactly one create reports true as the first start; the other found the root already
        // there, yet still succeeded.
        QCOMPARE(firstStarts, 1);
        QVERIFY(QFileInfo(data.setsPath()).isDir());
        QVERIFY(QFileInfo(data.poolPath()).isDir());
    }
}

QTEST_GUILESS_MAIN(TstDataFolder)
#include "tst_datafolder.moc"
