// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Entries of the sets and pool folders that are not regular files, or whose names cannot be
// opened by what they decode to: none is listed, none is written through, nothing blocks, and
// what the window shows for each is the message checked here.

#include "questionfiles/folderlisting.h"
#include "questionfiles/questionpool.h"
#include "questionfiles/questionsets.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;
using QuestionFixtures::bytesOf;
using QuestionFixtures::readFile;
using QuestionFixtures::record;
using QuestionFixtures::writeFile;

class TstHostileEntries : public QObject
{
    Q_OBJECT

private slots:
    void hostileEntry_data();
    void hostileEntry();
};

#ifdef Q_OS_UNIX
namespace {

const QByteArray OutsideBytes = "outside the data folder\r\n";

// Makes the entry `name` (its bytes) of the given kind in the folder; `outside` is a file
// beside the data folder.
bool makeEntry(const QString &kind, const QByteArray &path, const QString &outside)
{
    const QByteArray target = QFile::encodeName(outside);
    if (kind == QLatin1String("link outside"))
        return ::symlink(target.constData(), path.constData()) == 0;
    if (kind == QLatin1String("dangling link"))
        return ::symlink((target + ".missing").constData(), path.constData()) == 0;
    if (kind == QLatin1String("link to /dev/zero"))
        return ::symlink("/dev/zero", path.constData()) == 0;
    if (kind == QLatin1String("pipe"))
        return ::mkfifo(path.constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return ::mkdir(path.constData(), 0700) == 0;
    // Regular files under names that cannot be opened by the name they decode to.
    return ::close(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600)) == 0;
}

} // namespace
#endif

void TstHostileEntries::hostileEntry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("name");
    // What the window shows when the author appends to that name, or starts a set of it;
    // empty for names nobody can pick or type.
    QTest::addColumn<QString>("reason");

    const QString notRegular = QStringLiteral("Not a regular file");
    for (const char *kind :
        {"link outside", "dangling link", "link to /dev/zero", "pipe", "folder"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << QByteArray("2") << notRegular;
    QTest::newRow("name not in UTF-8")
        << QStringLiteral("file") << QByteArray("caf\xe9") << QString();
    QTest::newRow("backslash in the name")
        << QStringLiteral("file") << QByteArray("a\\b") << QString();
}

void TstHostileEntries::hostileEntry()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(QByteArray, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString outside = dir.filePath(QStringLiteral("outside"));
    writeFile(outside, OutsideBytes);
    const QString setsFolder = dir.filePath(QStringLiteral("sets"));
    const QString poolFolder = dir.filePath(QStringLiteral("randomfolder"));
    writeFile(setsFolder + QStringLiteral("/good"), bytesOf(record(1)));
    QuestionFixtures::writePool(poolFolder, {1});
    for (const QString &folder : {setsFolder, poolFolder})
        QVERIFY(makeEntry(kind, QFile::encodeName(folder) + '/' + name, outside));

    // Neither picker offers it; the pool does not count it, and draws the good question.
    const Result<QStringList> sets = QuestionFiles::listFolder(setsFolder);
    QVERIFY(sets.ok());
    QCOMPARE(sets.value(), QStringList {QStringLiteral("good")});
    const Result<QStringList> poolList = QuestionFiles::listFolder(poolFolder);
    QVERIFY(poolList.ok());
    QCOMPARE(poolList.value(), QStringList {QStringLiteral("1")});
    const QuestionPool pool(poolFolder);
    QCOMPARE(pool.numbers().value(), std::vector<int> {1});
    const Result<QuestionPool::DrawnQuestion> drawn = pool.draw([] { return 0.99; });
    QVERIFY(drawn.ok());
    QCOMPARE(drawn.value().number, 1);

    if (!reason.isEmpty()) {
        // Typed or picked by a name that reaches it: refused, and nothing opened through it.
        const QuestionSets questionSets(setsFolder);
        const QString entry = QFile::decodeName(name);
        const QString path = QDir::toNativeSeparators(questionSets.pathOf(entry));
        QVERIFY(!questionSets.exists(entry));
        const auto appended = questionSets.append(entry, record(2));
        QVERIFY(!appended.ok());
        QCOMPARE(
            appended.error().message(), QStringLiteral("Could not save %1: %2").arg(path, reason));
        const auto started = questionSets.start(entry);
        QVERIFY(!started.ok());
        QCOMPARE(
            started.error().message(), QStringLiteral("Could not save %1: %2").arg(path, reason));
        const Result<int> counted = questionSets.countFields(entry);
        QVERIFY(!counted.ok());
        QCOMPARE(
            counted.error().message(), QStringLiteral("Could not read %1: %2").arg(path, reason));
        const auto records = questionSets.readRecords(entry);
        QVERIFY(!records.ok());
        QCOMPARE(
            records.error().message(), QStringLiteral("Could not read %1: %2").arg(path, reason));
        // Read by its number, as an export reads the pool: refused, not read through.
        const Result<QuestionFiles::QuestionRecord> read = pool.read(2);
        QVERIFY(!read.ok());
        QCOMPARE(read.error().message(),
            QStringLiteral("Could not read %1: %2")
                .arg(QDir::toNativeSeparators(pool.pathOf(2)), reason));
        // An add passes over the number the entry holds, never writing through it.
        const Result<int> added = pool.add(record(3));
        QVERIFY(added.ok());
        QCOMPARE(added.value(), 3);
    }
    // Nothing was written through, and nothing was made beside the data folder.
    QCOMPARE(readFile(outside), OutsideBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList {
            QStringLiteral("outside"), QStringLiteral("randomfolder"), QStringLiteral("sets")}));
#else
    QSKIP("Links, pipes and undecodable names are made with POSIX calls");
#endif
}

QTEST_GUILESS_MAIN(TstHostileEntries)
#include "tst_hostileentries.moc"
