// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question pool: which files are questions, where an add lands, what a draw shows.

#include "questionfiles/folderlisting.h"
#include "questionfiles/questionpool.h"
#include "support/questionfixtures.h"
#include "support/simulatedfulldisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <set>

using QuestionFiles::QuestionPool;
using QuestionFiles::QuestionRecord;
using QuestionFiles::Result;
using QuestionFiles::Status;

using QuestionFixtures::bytesOf;
using QuestionFixtures::readFile;
using QuestionFixtures::record;
using QuestionFixtures::writeFile;
using QuestionFixtures::writePool;

// Qt Test runs init() before every test function and before every data row, so each case starts
// from a new, empty pool folder and shares nothing with the one before it.
class TstQuestionPool : public QObject
{
    Q_OBJECT

private slots:
    // Makes a fresh temporary directory and, inside it, the pool folder "randomfolder". Tests can
    // then remove the pool folder or put a file or link in its place while the parent stays, and
    // can aim links at names beside it.
    void init();

    void addTakesTheSmallestFreeNumber_data();
    void addTakesTheSmallestFreeNumber();
    void addLeavesEveryOtherEntryAlone();
    void addNeverReplacesWhatHoldsTheNumber_data();
    void addNeverReplacesWhatHoldsTheNumber();
    void addRefusesTextTheFilesCannotHold();
    void addReportsAFolderItCannotWriteTo_data();
    void addReportsAFolderItCannotWriteTo();
    void addOnAFullDisk();
    void removeTakesAFileBack();

    void listingReportsAFolderItCannotRead();

    void drawPicksTheKthPoolFile_data();
    void drawPicksTheKthPoolFile();
    void everyNumberCanBeDrawn();
    void drawPassesOverFilesItCannotRead_data();
    void drawPassesOverFilesItCannotRead();
    void drawFromAPoolWithoutQuestions_data();
    void drawFromAPoolWithoutQuestions();
    void shortFileGivesEmptyMissingFields();
    void readOneQuestion_data();
    void readOneQuestion();
    void roomForMoreQuestions_data();
    void roomForMoreQuestions();

    void limitOfTheFolder();

private:
    // A pool with holes and files that are not questions: {1, 2, 4} and strays.
    void writePoolWithStrays();

    // Replaced by each init(), so the previous temporary directory is destroyed together with
    // whatever the last case left in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

namespace {

// Every entry below folder, hidden ones included, with the bytes of each file: what an add
// must leave as it was.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keyed by path relative to folder, so a file in a subfolder shows as "9/1" and two snapshots
    // of the same folder compare entry by entry.
    QMap<QString, QByteArray> entries;
    // Without FollowSymlinks the iterator does not go into linked folders. A link is then recorded
    // once, by its target, so a dangling link still appears and still compares equal.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        // The link check comes before the folder check: a link to a folder is recorded as a link.
        // An empty folder still appears, as "folder", where listing only its files would miss it.
        if (info.isSymLink())
            entries.insert(name, "link to " + QFile::encodeName(info.symLinkTarget()));
        else if (info.isDir())
            entries.insert(name, "folder");
        else
            entries.insert(name, readFile(info.filePath()));
    }
    return entries;
}

// The pool's size, or -1 when it cannot be listed.
int sizeOf(const QuestionPool &pool)
{
    // The -1 keeps a folder that cannot be listed apart from an empty pool, whose size is 0.
    const Result<int> size = pool.size();
    return size.ok() ? size.value() : -1;
}

// The pool's numbers; none when it cannot be listed.
std::vector<int> numbersOf(const QuestionPool &pool)
{
    // An empty vector here cannot be told apart from an empty pool; the tests that use it compare
    // against pools that hold numbers.
    const Result<std::vector<int>> numbers = pool.numbers();
    return numbers.ok() ? numbers.value() : std::vector<int> {};
}

// A draw that lists the pool itself, or one among the pool files of a listing of the folder
// taken just before, as a window that shows the folder's files draws.
Result<QuestionPool::DrawnQuestion> drawFrom(
    const QuestionPool &pool, bool fromListing, const QuestionPool::RandomSource &random)
{
    // The listing is taken here, before the draw starts, so any change the random source makes to
    // the folder happens after that listing, just as it does with the draw's own listing.
    if (fromListing)
        return pool.draw(QuestionFiles::listFolder(pool.folder()), random);
    return pool.draw(random);
}

} // namespace

void TstQuestionPool::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The pool folder is a subfolder rather than the temporary directory itself.
    m_folder = m_dir->filePath(QStringLiteral("randomfolder"));
    QVERIFY(QDir().mkpath(m_folder));
}

void TstQuestionPool::writePoolWithStrays()
{
    writePool(m_folder, {1, 2, 4});
    // Each stray name is close to a pool number but is not one: a leading zero, zero, 32768 (past
    // MaxQuestions), a sign, a trailing space, a suffix, or a leading dot.
    // addLeavesEveryOtherEntryAlone checks that the pool still lists only 1, 2 and 4.
    for (const char *stray : {"notes.txt", "05", "7.txt", ".hidden", "0", "32768", "+6", "6 "})
        writeFile(m_folder + QLatin1Char('/') + QLatin1String(stray), "not a question\r\n");
    // This makes 9 a subfolder holding a file, so a folder with a number for a name is in the pool
    // folder as well.
    writeFile(m_folder + QStringLiteral("/9/1"), "inside a subfolder\r\n");
}

void TstQuestionPool::addTakesTheSmallestFreeNumber_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("expected");

    // The new question takes the smallest positive number that no pool file holds, gaps included.
    QTest::newRow("empty pool") << QList<int> {} << 1;
    QTest::newRow("pool of four") << QList<int> {1, 2, 3, 4} << 5;
    QTest::newRow("hole in the middle") << QList<int> {1, 2, 4} << 3;
    QTest::newRow("first number free") << QList<int> {2, 3} << 1;
}

void TstQuestionPool::addTakesTheSmallestFreeNumber()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, expected);
    writePool(m_folder, existing);

    const QuestionPool pool(m_folder);
    // The record is built from 100, not from the expected number, so the checks below show that
    // the pool picks the file name and not the record.
    const QuestionRecord question = record(100, QStringLiteral("D"));
    const Result<int> added = pool.add(question);
    // error() is only read when the add failed; a passing add has an empty message.
    QVERIFY2(added.ok(), qPrintable(added.ok() ? QString() : added.error().message()));
    QCOMPARE(added.value(), expected);
    QCOMPARE(readFile(pool.pathOf(expected)), bytesOf(question));
    // Checks the new number, the bytes stored under it, and that the pool grew by exactly one.
    QCOMPARE(sizeOf(pool), int(existing.size()) + 1);
}

void TstQuestionPool::addLeavesEveryOtherEntryAlone()
{
    writePoolWithStrays();
    const QuestionPool pool(m_folder);
    QCOMPARE(numbersOf(pool), (std::vector<int> {1, 2, 4}));
    QCOMPARE(sizeOf(pool), 3);

    // Taken after the pool was opened and just before the add. The comparison below then catches
    // any leftover temporary file, any rename of a stray, and any change to the subfolder.
    QMap<QString, QByteArray> expected = snapshot(m_folder);
    const Result<int> added = pool.add(record(3));
    QVERIFY(added.ok());
    QCOMPARE(added.value(), 3);

    // The new file and nothing else: no hidden file left behind, no stray touched.
    expected.insert(QStringLiteral("3"), bytesOf(record(3)));
    QCOMPARE(snapshot(m_folder), expected);
    QCOMPARE(numbersOf(pool), (std::vector<int> {1, 2, 3, 4}));
}

void TstQuestionPool::addNeverReplacesWhatHoldsTheNumber_data()
{
    // Rows with data whose names are not pool numbers but still hold the name 3.
    QTest::addColumn<QString>("kind");
    // Neither counts as a pool file, yet each holds the name 3: the add must go elsewhere.
    QTest::newRow("subfolder") << QStringLiteral("folder");
#ifdef Q_OS_UNIX
    // Only on Unix: on Windows QFile::link makes a shortcut file rather than a link.
    QTest::newRow("dangling link") << QStringLiteral("link");
#endif
}

void TstQuestionPool::addNeverReplacesWhatHoldsTheNumber()
{
    QFETCH(QString, kind);
    writePool(m_folder, {1, 2, 4});
    const QString three = m_folder + QStringLiteral("/3");
    if (kind == QLatin1String("folder"))
        writeFile(three + QStringLiteral("/keep"), "kept");
    else
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), three));
    const QuestionPool pool(m_folder);
    // Neither the folder nor the link counts, so the pool holds 1, 2 and 4.
    QCOMPARE(sizeOf(pool), 3);

    QMap<QString, QByteArray> expected = snapshot(m_folder);
    const Result<int> added = pool.add(record(5));
    QVERIFY2(added.ok(), qPrintable(added.ok() ? QString() : added.error().message()));
    // Pool files hold 1, 2 and 4 and the name 3 is taken, so the smallest free name is 5, not 3.
    QCOMPARE(added.value(), 5);
    expected.insert(QStringLiteral("5"), bytesOf(record(5)));
    QCOMPARE(snapshot(m_folder), expected);
}

void TstQuestionPool::addRefusesTextTheFilesCannotHold()
{
    writePool(m_folder, {1});
    const QMap<QString, QByteArray> before = snapshot(m_folder);
    QuestionRecord question = record(2);
    // Only the first character the code page lacks is named in the message: the superscript two is
    // in Windows-1252, the pi is not. Field 7 is answer C.
    question.fields[7] = QStringView(u"\u03C0 r\u00B2").toString();

    const Result<int> added = QuestionPool(m_folder).add(question);
    QVERIFY(!added.ok());
    QCOMPARE(
        added.error().message(), QStringView(u"Cannot save \"\u03C0\" in answer C.").toString());
    // A refused record leaves no file, not even under a hidden name.
    QCOMPARE(snapshot(m_folder), before);
}

void TstQuestionPool::addReportsAFolderItCannotWriteTo_data()
{
    QTest::addColumn<bool>("fileInTheWay");
    QTest::newRow("missing folder") << false;
    QTest::newRow("file where the folder should be") << true;
}

void TstQuestionPool::addReportsAFolderItCannotWriteTo()
{
    QFETCH(bool, fileInTheWay);
    // Either no pool folder at all, or a plain file in its place.
    QVERIFY(QDir(m_folder).removeRecursively());
    if (fileInTheWay)
        writeFile(m_folder, "a file, not a folder");
    // Taken of the parent, since the pool folder itself may be missing.
    const QMap<QString, QByteArray> before = snapshot(m_dir->path());

    const QuestionPool pool(m_folder);
    const Result<int> added = pool.add(record(1));
    QVERIFY(!added.ok());
    // The message names what failed: the folder that could not be listed, or the new file, for
    // which Windows gives its own words (those of QFile, which makes it).
#ifdef Q_OS_WIN
    QFile inMissingFolder(pool.pathOf(1));
    // NewOnly fails here because the folder does not exist; the error text QFile gives is what the
    // pool is expected to report.
    QVERIFY(!inMissingFolder.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    const QString notFound = inMissingFolder.errorString();
#else
    const QString notFound = QStringLiteral("No such file or directory");
#endif
    // With a file in the way, listing the folder already fails with "Not a directory". A missing
    // folder lists as an empty pool, so the add goes on, tries to create file 1 and fails there.
    const QString expected = fileInTheWay
        ? QStringLiteral("Could not read %1: Not a directory")
              .arg(QDir::toNativeSeparators(m_folder))
        : QStringLiteral("Could not save %1: %2")
              .arg(QDir::toNativeSeparators(pool.pathOf(1)), notFound);
    QCOMPARE(added.error().message(), expected);
    // The failed add creates nothing: not the pool folder, and not a file beside it.
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TstQuestionPool::addOnAFullDisk()
{
#ifdef Q_OS_UNIX
    writePool(m_folder, {1, 2});
    const QMap<QString, QByteArray> before = snapshot(m_folder);
    const QuestionPool pool(m_folder);

    // Called at once so the limit holds only for the add. It is lifted again before the snapshot
    // reads the folder back.
    const Result<int> added = [&] {
        const SimulatedFullDisk fullDisk(20);
        return pool.add(record(3));
    }();
    QVERIFY(!added.ok());
    // The question is too big for the limit, so the write fails with the system's text for an
    // oversized file.
    QCOMPARE(added.error().message(),
        QStringLiteral("Could not save %1: File too large")
            .arg(QDir::toNativeSeparators(pool.pathOf(3))));
    // Neither the question nor the hidden file it was written to first.
    QCOMPARE(snapshot(m_folder), before);
#else
    QSKIP("The file size limit that stands in for a full disk is Linux only");
#endif
}

void TstQuestionPool::removeTakesAFileBack()
{
    writePool(m_folder, {1, 2});
    const QuestionPool pool(m_folder);
    // After the remove, 2 no longer counts as a pool number.
    QVERIFY(pool.remove(2).ok());
    QCOMPARE(numbersOf(pool), (std::vector<int> {1}));
    // A second remove of the same number fails. Only the prefix naming the file is fixed; the rest
    // is the system's text.
    const Status missing = pool.remove(2);
    QVERIFY(!missing.ok());
    QVERIFY(missing.error().message().startsWith(
        QStringLiteral("Could not save %1: ").arg(QDir::toNativeSeparators(pool.pathOf(2)))));
}

void TstQuestionPool::listingReportsAFolderItCannotRead()
{
    QVERIFY(QDir(m_folder).removeRecursively());
    const QuestionPool pool(m_folder);
    // A pool folder not made yet holds no questions; a file in its place cannot be listed, and
    // a draw says so rather than calling the pool empty.
    QCOMPARE(sizeOf(pool), 0);
    writeFile(m_folder, "a file, not a folder");
    const QString expected = QStringLiteral("Could not read %1: Not a directory")
                                 .arg(QDir::toNativeSeparators(m_folder));
    const Result<int> size = pool.size();
    QVERIFY(!size.ok());
    QCOMPARE(size.error().message(), expected);
    // The draw with its own listing and the draw with a listing taken outside it both report the
    // same error.
    for (const bool fromListing : {false, true}) {
        const Result<QuestionPool::DrawnQuestion> drawn
            = drawFrom(pool, fromListing, [] { return 0.0; });
        QVERIFY(!drawn.ok());
        QCOMPARE(drawn.error().message(), expected);
    }
}

void TstQuestionPool::drawPicksTheKthPoolFile_data()
{
    QTest::addColumn<bool>("fromListing");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("expected");

    // Each row runs twice: once with the draw's own listing and once with a listing passed in.
    for (const bool fromListing : {false, true}) {
        const char *listing = fromListing ? "given listing" : "own listing";
        // Pool files 1, 2 and 4 (N = 3), among strays: k = floor(3 r) + 1.
        QTest::addRow("r = 0, %s", listing) << fromListing << 0.0 << 1;
        // Trace: floor(3 x 0.333) + 1 = floor(0.999) + 1 = 1, the first pool file, which is 1. At
        // 0.34 the result is floor(1.02) + 1 = 2, and at 0.67 it is floor(2.01) + 1 = 3, the third
        // pool file, which is 4.
        QTest::addRow("just below 1/3, %s", listing) << fromListing << 0.333 << 1;
        QTest::addRow("1/3, %s", listing) << fromListing << 0.34 << 2;
        QTest::addRow("2/3, %s", listing) << fromListing << 0.67 << 4;
        // In single precision this r is 1: k would be N + 1.
        QTest::addRow("closest to 1, %s", listing) << fromListing << std::nextafter(1.0, 0.0) << 4;
        QTest::addRow("0.99999999, %s", listing) << fromListing << 0.99999999 << 4;
    }
}

void TstQuestionPool::drawPicksTheKthPoolFile()
{
    QFETCH(bool, fromListing);
    QFETCH(double, r);
    QFETCH(int, expected);
    // The strays are in the folder, so k counts only pool files, in rising order of number.
    writePoolWithStrays();

    const Result<QuestionPool::DrawnQuestion> drawn
        = drawFrom(QuestionPool(m_folder), fromListing, [r] { return r; });
    QVERIFY2(drawn.ok(), qPrintable(drawn.ok() ? QString() : drawn.error().message()));
    // Both the number and the record read from that file must match.
    QCOMPARE(drawn.value().number, expected);
    QCOMPARE(drawn.value().record, record(expected));
}

// With 7 pool files and 1000 values of r in steps of 0.001, each k gets about 143 values; r =
// 0.999 gives floor(6.993) + 1 = 7, the file 21.
void TstQuestionPool::everyNumberCanBeDrawn()
{
    const QList<int> numbers {1, 2, 3, 5, 8, 13, 21};
    writePool(m_folder, numbers);
    const QuestionPool pool(m_folder);

    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i) {
        const double r = i / 1000.0;
        const Result<QuestionPool::DrawnQuestion> question = pool.draw([r] { return r; });
        QVERIFY(question.ok());
        // The message names the r that drew a number outside the pool.
        QVERIFY2(numbers.contains(question.value().number), qPrintable(QString::number(r)));
        drawn.insert(question.value().number);
    }
    // Comparing as sets shows every pool number was drawn at least once and no other number ever
    // was.
    QCOMPARE(drawn, std::set<int>(numbers.begin(), numbers.end()));
}

void TstQuestionPool::drawPassesOverFilesItCannotRead_data()
{
    QTest::addColumn<bool>("fromListing");
    // An empty file counts as one that cannot be read.
    QTest::addColumn<QString>("becomes"); // what file 2 becomes: nothing, a folder, empty
    for (const bool fromListing : {false, true}) {
        const char *listing = fromListing ? "given listing" : "own listing";
        QTest::addRow("file vanished, %s", listing) << fromListing << QStringLiteral("nothing");
        QTest::addRow("file cannot be opened, %s", listing)
            << fromListing << QStringLiteral("folder");
        // Another program's add on a Windows share reserves a number with an empty file.
        QTest::addRow("file empty, %s", listing) << fromListing << QStringLiteral("empty");
    }
}

void TstQuestionPool::drawPassesOverFilesItCannotRead()
{
    QFETCH(bool, fromListing);
    QFETCH(QString, becomes);
    writePool(m_folder, {1, 2, 3});
    const QuestionPool pool(m_folder);

    // Between the listing and the reading, file 2 goes away (or becomes a folder, or empty).
    int calls = 0;
    // The first call comes after the listing and before any file is read. It removes file 2, then
    // remakes it as a folder or as an empty file, or leaves nothing there.
    const auto random = [&] {
        if (calls++ == 0) {
            QFile::remove(pool.pathOf(2));
            if (becomes == QLatin1String("folder"))
                QDir().mkdir(pool.pathOf(2));
            if (becomes == QLatin1String("empty"))
                writeFile(pool.pathOf(2), QByteArray());
        }
        // The first pick is floor(3 x 0.5) + 1 = 2, which is file 2, the very file just changed.
        return 0.5;
    };
    const Result<QuestionPool::DrawnQuestion> drawn = drawFrom(pool, fromListing, random);
    QVERIFY(drawn.ok());
    // The second draw picks among files 1 and 3: floor(2 x 0.5) + 1 = 2, so file 3.
    QCOMPARE(calls, 2);
    QCOMPARE(drawn.value().number, 3);
    QCOMPARE(drawn.value().record, record(3));
}

void TstQuestionPool::drawFromAPoolWithoutQuestions_data()
{
    QTest::addColumn<bool>("fromListing");
    QTest::addColumn<QString>("pool");
    for (const bool fromListing : {false, true}) {
        const char *listing = fromListing ? "given listing" : "own listing";
        QTest::addRow("empty folder, %s", listing) << fromListing << QStringLiteral("empty");
        QTest::addRow("missing folder, %s", listing) << fromListing << QStringLiteral("missing");
        // A link to nowhere is a pool not made yet, though it cannot be listed.
        QTest::addRow("link to nowhere, %s", listing) << fromListing << QStringLiteral("dangling");
        QTest::addRow("only strays, %s", listing) << fromListing << QStringLiteral("strays");
        QTest::addRow("every file vanishes, %s", listing)
            << fromListing << QStringLiteral("vanishing");
        QTest::addRow("only empty files, %s", listing) << fromListing << QStringLiteral("empty");
    }
}

void TstQuestionPool::drawFromAPoolWithoutQuestions()
{
    QFETCH(bool, fromListing);
    QFETCH(QString, pool);
#ifdef Q_OS_WIN
    if (pool == QLatin1String("dangling"))
        QSKIP("QFile::link makes a shortcut file on Windows, not a link the system follows");
#endif
    // For a dangling link the folder is removed first, so the link can take its name.
    if (pool == QLatin1String("missing") || pool == QLatin1String("dangling"))
        QVERIFY(QDir(m_folder).removeRecursively());
    if (pool == QLatin1String("dangling"))
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), m_folder));
    // Only names that are not pool numbers are left, so the listing finds no pool file at all.
    if (pool == QLatin1String("strays")) {
        writePoolWithStrays();
        for (const int number : {1, 2, 4})
            QVERIFY(QFile::remove(QuestionPool(m_folder).pathOf(number)));
    }
    // Files 1 and 2 are there when listed; the first random call deletes both before either is
    // read.
    if (pool == QLatin1String("vanishing"))
        writePool(m_folder, {1, 2});
    if (pool == QLatin1String("empty")) {
        writeFile(m_folder + QStringLiteral("/1"), QByteArray());
        writeFile(m_folder + QStringLiteral("/2"), QByteArray());
    }

    int calls = 0;
    const auto random = [&] {
        ++calls;
        // For the kinds that never had files 1 and 2, the removes find nothing to delete.
        if (pool != QLatin1String("empty")) {
            QFile::remove(m_folder + QStringLiteral("/1"));
            QFile::remove(m_folder + QStringLiteral("/2"));
        }
        return 0.0;
    };
    const Result<QuestionPool::DrawnQuestion> drawn
        = drawFrom(QuestionPool(m_folder), fromListing, random);
    QVERIFY(!drawn.ok());
    QCOMPARE(drawn.error().message(), QStringLiteral("There are no questions in the pool yet."));
    // Random is only called when the listing found a pool file. With two pool files, each pick
    // that finds its file gone or empty leads to one more pick among those still left. After both,
    // the draw reports no questions rather than an error.
    QCOMPARE(calls, pool == QLatin1String("vanishing") || pool == QLatin1String("empty") ? 2 : 0);
}

void TstQuestionPool::shortFileGivesEmptyMissingFields()
{
    // The second line ends with a bare LF and the third has no line end, yet all three are read as
    // fields. The other seven fields stay empty rather than failing the read.
    writeFile(m_folder + QStringLiteral("/1"), "line 1\r\nline 2\nanswer A");
    const Result<QuestionPool::DrawnQuestion> drawn
        = QuestionPool(m_folder).draw([] { return 0.0; });
    QVERIFY(drawn.ok());
    QuestionRecord expected;
    expected.fields[0] = QStringLiteral("line 1");
    expected.fields[1] = QStringLiteral("line 2");
    expected.fields[2] = QStringLiteral("answer A");
    QCOMPARE(drawn.value().record, expected);
}

void TstQuestionPool::readOneQuestion_data()
{
    QTest::addColumn<QByteArray>("bytes"); // of the pool file 7; empty for none
    QTest::addColumn<QString>("reason"); // of the refusal; empty when it is read
    QTest::newRow("whole question") << bytesOf(record(7)) << QString();
    QTest::newRow("no such file") << QByteArray() << QStringLiteral("No such file or directory");
    // The line is 65537 characters, one more than the limit named in the message.
    QTest::newRow("line too long") << QByteArray(65537, 'x') + "\r\n"
                                   << QStringLiteral("line 1 is longer than 65536 characters.");
}

void TstQuestionPool::readOneQuestion()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QuestionPool pool(m_folder);
    // An empty value means no file 7 is written, which gives the missing-file row.
    if (!bytes.isEmpty())
        writeFile(pool.pathOf(7), bytes);
    const Result<QuestionRecord> read = pool.read(7);
    // An empty reason means the read must succeed; any other reason is the text after the path in
    // the error.
    QCOMPARE(read.ok(), reason.isEmpty());
    if (reason.isEmpty())
        QCOMPARE(read.value(), record(7));
    else
        QCOMPARE(read.error().message(),
            QStringLiteral("Could not read %1: %2")
                .arg(QDir::toNativeSeparators(pool.pathOf(7)), reason));
}

void TstQuestionPool::roomForMoreQuestions_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("fits");
    // checkRoom asks whether that many more questions fit, with 32767 as the most a pool holds: 0
    // + 32767 fits, 0 + 32768 does not.
    QTest::newRow("empty pool, the most it holds") << QList<int> {} << 32767 << true;
    QTest::newRow("empty pool, one too many") << QList<int> {} << 32768 << false;
    // Only the number of questions counts, not the numbers they hold.
    QTest::newRow("holes in the numbers") << QList<int> {2, 32767} << 32765 << true;
    QTest::newRow("holes, one too many") << QList<int> {2, 32767} << 32766 << false;
}

void TstQuestionPool::roomForMoreQuestions()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, questions);
    QFETCH(bool, fits);
    QuestionFixtures::writePool(m_folder, numbers);
    const Status room = QuestionPool(m_folder).checkRoom(questions);
    QCOMPARE(room.ok(), fits);
    if (!fits)
        QCOMPARE(
            room.error().message(), QStringLiteral("The question pool is full (32767 questions)."));
}

void TstQuestionPool::limitOfTheFolder()
{
    // A full pool: 32767 files (empty ones will do, but for the last, which a draw shows), plus
    // one beyond the numbers a pool uses.
    for (int number = 1; number <= QuestionPool::MaxQuestions + 1; ++number) {
        // Opening for writing creates an empty file. The QFile closes it when it goes out of scope
        // at the end of each pass.
        QFile file(m_folder + QLatin1Char('/') + QString::number(number));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    }
    // Only the last file gets a real question, since the draw below reads only that one.
    writeFile(m_folder + QStringLiteral("/32767"), bytesOf(record(32767)));
    const QuestionPool pool(m_folder);
    // File 32768 is past the numbers a pool uses, so it does not count.
    QCOMPARE(sizeOf(pool), 32767);

    // The names suffice here: an add never opens a file that exists.
    const auto entries = [this] {
        return QDir(m_folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList before = entries();
    // A full pool refuses the add before it creates any name, hidden ones included.
    const Result<int> added = pool.add(record(1));
    QVERIFY(!added.ok());
    QCOMPARE(
        added.error().message(), QStringLiteral("The question pool is full (32767 questions)."));
    QCOMPARE(entries(), before);
    // Zero more always fits, even in a full pool.
    QVERIFY(pool.checkRoom(0).ok());
    QVERIFY(!pool.checkRoom(1).ok());

    // floor(32767 x 0.99999) + 1 = floor(32766.67) + 1 = 32767, so the draw reaches the last file.
    const Result<QuestionPool::DrawnQuestion> last = pool.draw([] { return 0.99999; });
    QVERIFY(last.ok());
    QCOMPARE(last.value().number, 32767);

    // With a hole, the hole is taken.
    QVERIFY(QFile::remove(pool.pathOf(20000)));
    QVERIFY(pool.checkRoom(1).ok());
    QVERIFY(!pool.checkRoom(2).ok());
    const Result<int> refilled = pool.add(record(1));
    QVERIFY(refilled.ok());
    // 20000 is the smallest free number, so the add takes it; 32768 is never used.
    QCOMPARE(refilled.value(), 20000);
}

// Builds main() with a QCoreApplication and no GUI. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstQuestionPool)
#include "tst_questionpool.moc"
