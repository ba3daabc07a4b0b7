// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Question sets: appends that land whole or not at all, counting, and the question window.

#include "questionfiles/questionsets.h"
#include "support/questionfixtures.h"
#include "support/simulatedfulldisk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <optional>

using QuestionFiles::QuestionFileError;
using QuestionFiles::QuestionRecord;
using QuestionFiles::QuestionSets;
using QuestionFiles::Result;
using QuestionFiles::Status;

using QuestionFixtures::bytesOf;
using QuestionFixtures::readFile;
using QuestionFixtures::record;
using QuestionFixtures::writeFile;

// Qt Test runs each private slot as a test. A slot named with _data supplies the rows for the slot
// of the same name, and init runs before each test and each row. Each test therefore starts in a
// fresh temporary folder that holds one empty "sets" folder.
class TstQuestionSets : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Writing tests: start, append, and what a failed or refused append leaves on disk.
    void startThenAppendTwoQuestions();
    void startEmptiesAnExistingSet();
    void appendCreatesAMissingSet();
    void appendEndsAnUnendedLastLine_data();
    void appendEndsAnUnendedLastLine();
    void appendSurvivesShortWrites();
    void appendFailingPartWayLeavesTheSetAsItWas_data();
    void appendFailingPartWayLeavesTheSetAsItWas();
    void appendOnAFullDisk();
    void appendRefusesBeforeWriting_data();
    void appendRefusesBeforeWriting();
    void appendToAMissingFolder();

    // Size tests: a set holds at most 32767 fields, and one question takes ten of them, as the
    // counts after each append show.
    void limitOfASet();
    void roomForMoreQuestions_data();
    void roomForMoreQuestions();
    void severalQuestionsInOneAppend();
    void longerSetReadsAsItsFirstFields();

    // Reading tests: the question window, whole reads, and reads of a set or folder that has gone.
    void readWindow_data();
    void readWindow();
    void readingASetThatIsNotThere_data();
    void readingASetThatIsNotThere();
    void readingAFolderInsteadOfASet();
    void readRecordsGivesWholeQuestions_data();
    void readRecordsGivesWholeQuestions();

    // Naming, locking and folder tests.
    void everyAllowedNameCanBeStartedReplacedAndAppended_data();
    void everyAllowedNameCanBeStartedReplacedAndAppended();
    void typedNameMatchesASetOfTheSameNormalForm_data();
    void typedNameMatchesASetOfTheSameNormalForm();
    void setInUseByAnotherProgram_data();
    void setInUseByAnotherProgram();
    void appendOfSeveralQuestionsIsOneWrite();
    void setsFolderMayBeALink();

private:
    // Joins with '/' on every platform. Where an expected message holds a path, the tests pass it
    // through QDir::toNativeSeparators first, because the messages carry the native form.
    QString pathOf(const QString &name) const { return m_folder + QLatin1Char('/') + name; }

    // Owned through a unique_ptr so that init can replace it for each test. The replaced
    // QTemporaryDir removes its folder when destroyed, which is its default.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The "sets" folder inside the temporary folder. Tests that check nothing was made outside it
    // expect the temporary folder to list only "sets".
    QString m_folder;
};

namespace {

// `count` numbered lines "1" ... "count", each ended by CR LF.
QByteArray numberedLines(int count)
{
    // For example, numberedLines(2) is "1\r\n2\r\n". The counts in the size tests show that each
    // line reads as one field: 32757 lines plus one question count as 32767.
    QByteArray bytes;
    for (int line = 1; line <= count; ++line)
        bytes += QByteArray::number(line) + "\r\n";
    return bytes;
}

// Builds the fields that numberedLines puts on disk, from `from` to `to` inclusive. For example,
// numberedFields(11, 13) is {"11", "12", "13"}, and the list is empty when from is greater than
// to.
QStringList numberedFields(int from, int to)
{
    QStringList fields;
    for (int field = from; field <= to; ++field)
        fields.append(QString::number(field));
    return fields;
}

// The set's field count, or -1 when it cannot be counted.
int fieldsIn(const QuestionSets &sets, const QString &name)
{
    // The error becomes -1 so that tests can compare against a plain number. A missing set
    // therefore reads as -1 rather than 0.
    const Result<int> count = sets.countFields(name);
    return count.ok() ? count.value() : -1;
}

// A writer that writes the first `limit` bytes of the record and then fails, as a disk that
// fills up part-way through.
QuestionSets::Writer failingAfter(qint64 limit)
{
    // `limit` counts from the start of the file, not of the append, because it is measured against
    // file.pos(); callers pass the old size plus the bytes they allow. With limit 105 and a write
    // of 40 bytes at position 100, the first call writes 5 bytes and returns 5. The next call at
    // 105 has nothing allowed and returns -1. A position past the limit also gets -1, because max
    // clamps `allowed` to 0.
    return [limit](QFile &file, const char *data, qint64 size) -> qint64 {
        const qint64 at = file.pos();
        const qint64 allowed = std::max<qint64>(0, limit - at);
        if (allowed == 0)
            return -1;
        return file.write(data, std::min(size, allowed));
    };
}

} // namespace

void TstQuestionSets::init()
{
    // Replacing the pointer destroys the previous test's folder before the new one is made.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("sets"));
    // Each test starts with the folder present. The tests about a missing folder remove it
    // themselves.
    QVERIFY(QDir().mkpath(m_folder));
}

// start makes an empty set that exists and counts 0 fields. Each append then adds exactly the
// bytes of its record, and two questions count 20 fields.
void TstQuestionSets::startThenAppendTwoQuestions()
{
    const QuestionSets sets(m_folder);
    const QString name = QStringLiteral("history 1");
    QVERIFY(!sets.exists(name));
    QVERIFY(sets.start(name).ok());
    QVERIFY(sets.exists(name));
    QCOMPARE(fieldsIn(sets, name), 0);

    QVERIFY(sets.append(name, record(1)).ok());
    QVERIFY(sets.append(name, record(2, QStringLiteral("D"))).ok());
    QCOMPARE(readFile(pathOf(name)), bytesOf(record(1)) + bytesOf(record(2, QStringLiteral("D"))));
    QCOMPARE(fieldsIn(sets, name), 20);
}

// start cuts an existing set to zero bytes instead of failing or keeping the old questions.
void TstQuestionSets::startEmptiesAnExistingSet()
{
    writeFile(pathOf(QStringLiteral("old")), bytesOf(record(1)));
    const QuestionSets sets(m_folder);
    QVERIFY(sets.start(QStringLiteral("old")).ok());
    QCOMPARE(QFileInfo(pathOf(QStringLiteral("old"))).size(), 0);
    QCOMPARE(fieldsIn(sets, QStringLiteral("old")), 0);
}

// append without a start first creates the set, and the new set holds nothing but the record's
// bytes.
void TstQuestionSets::appendCreatesAMissingSet()
{
    const QuestionSets sets(m_folder);
    QVERIFY(sets.append(QStringLiteral("new"), record(7)).ok());
    QCOMPARE(readFile(pathOf(QStringLiteral("new"))), bytesOf(record(7)));
}

// A set that is empty or ends in CR LF, a lone LF or a lone CR keeps its bytes unchanged. Only a
// last line with no ending gets CR LF before the new question, so "a\r\nb" becomes "a\r\nb\r\n"
// followed by the record.
void TstQuestionSets::appendEndsAnUnendedLastLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("ended");

    QTest::newRow("empty set") << QByteArray() << QByteArray();
    QTest::newRow("ended by CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("ended by lone LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n");
    QTest::newRow("ended by lone CR") << QByteArray("a\rb\r") << QByteArray("a\rb\r");
    QTest::newRow("not ended") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("one unended line") << QByteArray("only") << QByteArray("only\r\n");
}

void TstQuestionSets::appendEndsAnUnendedLastLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, ended);
    writeFile(pathOf(QStringLiteral("set")), before);
    const QuestionSets sets(m_folder);
    // The set is counted before the append, so the check after it holds for every kind of line
    // ending. For the empty set this count is 0, and afterwards it is 10.
    const int fieldsBefore = fieldsIn(sets, QStringLiteral("set"));

    QVERIFY(sets.append(QStringLiteral("set"), record(1)).ok());
    QCOMPARE(readFile(pathOf(QStringLiteral("set"))), ended + bytesOf(record(1)));
    // The new question starts right behind the old lines, none lost and none added.
    QCOMPARE(fieldsIn(sets, QStringLiteral("set")), fieldsBefore + 10);
}

// The writer takes at most 3 bytes per call and reports them as written. append has to keep
// calling it until every byte is down, including the CR LF it adds behind "unended".
void TstQuestionSets::appendSurvivesShortWrites()
{
    // A system may take fewer bytes than offered without failing; the rest must follow.
    const auto fewBytesAtATime = [](QFile &file, const char *data, qint64 size) {
        return file.write(data, std::min<qint64>(size, 3));
    };
    writeFile(pathOf(QStringLiteral("set")), "unended");
    const QuestionSets sets(m_folder, fewBytesAtATime);
    QVERIFY(sets.append(QStringLiteral("set"), record(1)).ok());
    QCOMPARE(readFile(pathOf(QStringLiteral("set"))), "unended\r\n" + bytesOf(record(1)));
}

// The rows cover a missing set, an empty one, one question, and an unended last line. For the
// unended line, the append also carries the added CR LF.
void TstQuestionSets::appendFailingPartWayLeavesTheSetAsItWas_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");

    QTest::newRow("missing set") << false << QByteArray();
    QTest::newRow("empty set") << true << QByteArray();
    QTest::newRow("set of one question") << true << bytesOf(record(1));
    QTest::newRow("unended last line") << true << QByteArray("a\r\nb");
}

void TstQuestionSets::appendFailingPartWayLeavesTheSetAsItWas()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    const QString name = QStringLiteral("set");
    const QString path = pathOf(name);
    const QByteArray added = bytesOf(record(2));
    // These are the bytes the append writes: the record, plus 2 for CR LF when the old content is
    // not empty and does not end in '\n'. For "a\r\nb", which is 4 bytes, appendSize is the
    // record's size plus 2.
    const qint64 appendSize = added.size() + (before.endsWith('\n') || before.isEmpty() ? 0 : 2);

    // The write fails after every possible number of bytes of the append.
    for (qint64 written = 0; written < appendSize; ++written) {
        if (exists)
            writeFile(path, before);
        const QuestionSets sets(m_folder, failingAfter(before.size() + written));
        const Status appended = sets.append(name, record(2));
        const QString at = QStringLiteral("failing after %1 bytes").arg(written);
        QVERIFY2(!appended.ok(), qPrintable(at));
        // The message stays the same whether no byte or all but one got through.
        QCOMPARE(appended.error().message(),
            QStringLiteral("Could not save %1: Only part of the question could be written")
                .arg(QDir::toNativeSeparators(path)));
        // When the set was missing, a failed append must not leave a file behind.
        QVERIFY2(QFileInfo::exists(path) == exists, qPrintable(at));
        if (exists)
            QVERIFY2(readFile(path) == before, qPrintable(at));
    }
    // The same writer that lets every byte through appends the whole question.
    if (exists)
        writeFile(path, before);
    // Here the limit equals the final size, so the writer never reaches its -1 branch. This
    // succeeds where the loop's last pass, one byte short, failed, which also confirms that
    // appendSize is exact.
    const QuestionSets sets(m_folder, failingAfter(before.size() + appendSize));
    QVERIFY(sets.append(name, record(2)).ok());
    QCOMPARE(QFileInfo(path).size(), before.size() + appendSize);
}

void TstQuestionSets::appendOnAFullDisk()
{
#ifdef Q_OS_UNIX
    const QString path = pathOf(QStringLiteral("set"));
    const QByteArray before = bytesOf(record(1));
    writeFile(path, before);

    // SimulatedFullDisk lives only inside this lambda, so its limit is gone again before the file
    // is read back. The limit allows 25 bytes beyond the existing question, so the append fails
    // part-way. The message then carries the system's reason rather than the part-written one.
    const Status appended = [&] {
        const SimulatedFullDisk fullDisk(rlim_t(before.size() + 25));
        return QuestionSets(m_folder).append(QStringLiteral("set"), record(2));
    }();
    QVERIFY(!appended.ok());
    QCOMPARE(appended.error().message(),
        QStringLiteral("Could not save %1: File too large").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(readFile(path), before);
#else
    QSKIP("The file size limit that stands in for a full disk is Linux only");
#endif
}

// Two cases are refused before any file is touched. In one, an answer holds a character the set's
// encoding cannot hold, and the message names that character and answer A. In the other, the name
// climbs out of the sets folder.
void TstQuestionSets::appendRefusesBeforeWriting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answerA");
    QTest::addColumn<QString>("message");

    QTest::newRow("unencodable answer")
        << QStringLiteral("set") << QStringView(u"\u0394x").toString()
        << QStringView(u"Cannot save \"\u0394\" in answer A.").toString();
    QTest::newRow("name leaving the folder")
        << QStringLiteral("../escaped") << QStringLiteral("fine")
        << QStringLiteral("Please Enter a valid File Name");
}

void TstQuestionSets::appendRefusesBeforeWriting()
{
    QFETCH(QString, name);
    QFETCH(QString, answerA);
    QFETCH(QString, message);

    QuestionRecord question = record(1);
    // Field 5 is the one the message calls answer A.
    question.fields[5] = answerA;
    const Status appended = QuestionSets(m_folder).append(name, question);
    QVERIFY(!appended.ok());
    QCOMPARE(appended.error().message(), message);
    // Nothing made, neither the set nor anything beside the sets folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("sets")});
    QVERIFY(QDir(m_folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Neither append nor start recreates a missing sets folder. append reports the system's reason in
// the message. start is checked only by its kind and native path, and by a reason that is not
// empty.
void TstQuestionSets::appendToAMissingFolder()
{
    QVERIFY(QDir(m_folder).removeRecursively());
    const QuestionSets sets(m_folder);
    const QString path = QDir::toNativeSeparators(pathOf(QStringLiteral("set")));
    const QString expected
        = QStringLiteral("Could not save %1: No such file or directory").arg(path);

    const Status appended = sets.append(QStringLiteral("set"), record(1));
    QVERIFY(!appended.ok());
    QCOMPARE(appended.error().message(), expected);
    const Status started = sets.start(QStringLiteral("set"));
    QVERIFY(!started.ok());
    QCOMPARE(started.error().kind(), QuestionFileError::Kind::CannotWrite);
    QCOMPARE(started.error().path(), path);
    QVERIFY(!started.error().reason().isEmpty());
    QVERIFY(!QFileInfo::exists(m_folder));
}

// 32747 fields plus three questions is 32777, past 32767, so the whole list is refused and the
// file is unchanged. With two questions the total is exactly 32767, and both land in order.
void TstQuestionSets::severalQuestionsInOneAppend()
{
    const QString name = QStringLiteral("several");
    const QuestionSets sets(m_folder);
    writeFile(pathOf(name), numberedLines(32747));
    // Three questions would pass the limit: none of them lands.
    const Status refused
        = sets.append(name, QList<QuestionRecord> {record(1), record(2), record(3)});
    QVERIFY(!refused.ok());
    QCOMPARE(readFile(pathOf(name)), numberedLines(32747));
    // Two fit, and land in order.
    QVERIFY(sets.append(name, QList<QuestionRecord> {record(1), record(2)}).ok());
    QCOMPARE(
        readFile(pathOf(name)), numberedLines(32747) + bytesOf(record(1)) + bytesOf(record(2)));
}

// 32757 + 10 = 32767, so the first append fills the set exactly. The next append is refused with
// the limit in its message, and the file keeps every byte.
void TstQuestionSets::limitOfASet()
{
    const QString name = QStringLiteral("big");
    const QuestionSets sets(m_folder);
    // 32757 fields leave room for one more question, exactly up to the limit.
    writeFile(pathOf(name), numberedLines(32757));
    QVERIFY(sets.append(name, record(1)).ok());
    QCOMPARE(fieldsIn(sets, name), 32767);

    const QByteArray full = readFile(pathOf(name));
    const Status refused = sets.append(name, record(2));
    QVERIFY(!refused.ok());
    QCOMPARE(refused.error().message(), QStringLiteral("The set big is full (32767 lines)."));
    QCOMPARE(readFile(pathOf(name)), full);

    // One field fewer than a question's room is already too many.
    writeFile(pathOf(name), numberedLines(32758));
    QCOMPARE(sets.append(name, record(2)).ok(), false);
    QCOMPARE(QFileInfo(pathOf(name)).size(), numberedLines(32758).size());
}

// checkRoom asks whether `questions` more would fit. With no set, 3276 questions make 32760 fields
// and fit, while 3277 make 32770 and do not. A full set still fits zero questions. A hand-made set
// of 32790 lines counts as 32767, so it has no room left.
void TstQuestionSets::roomForMoreQuestions_data()
{
    QTest::addColumn<int>("lines"); // of the set on disk; -1 for no set
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("fits");
    QTest::newRow("no set, a question") << -1 << 1 << true;
    QTest::newRow("no set, the most a set holds") << -1 << 3276 << true;
    QTest::newRow("no set, one question too many") << -1 << 3277 << false;
    QTest::newRow("room for exactly one") << 32757 << 1 << true;
    QTest::newRow("room for one, two asked") << 32757 << 2 << false;
    QTest::newRow("one field short of a question") << 32758 << 1 << false;
    QTest::newRow("full set, nothing asked") << 32767 << 0 << true;
    QTest::newRow("longer set made by hand") << 32790 << 1 << false;
}

void TstQuestionSets::roomForMoreQuestions()
{
    QFETCH(int, lines);
    QFETCH(int, questions);
    QFETCH(bool, fits);
    const QString name = QStringLiteral("big");
    if (lines >= 0)
        writeFile(pathOf(name), numberedLines(lines));
    // Only asks: for the rows without a set, no file may appear afterwards.
    const Status room = QuestionSets(m_folder).checkRoom(name, questions);
    QCOMPARE(room.ok(), fits);
    if (!fits)
        QCOMPARE(room.error().message(), QStringLiteral("The set big is full (32767 lines)."));
    // Asking changes nothing.
    QCOMPARE(QFileInfo::exists(pathOf(name)), lines >= 0);
}

// A file longer than the limit is read as its first 32767 fields only. Asked for count 32790 from
// field 32761, the window therefore gives the 7 fields 32761 to 32767, and readFields stops at
// 32767 as well.
void TstQuestionSets::longerSetReadsAsItsFirstFields()
{
    // Made by hand, longer than any set the programs write.
    writeFile(pathOf(QStringLiteral("long")), numberedLines(32790));
    const QuestionSets sets(m_folder);
    QCOMPARE(fieldsIn(sets, QStringLiteral("long")), 32767);

    const Result<QStringList> window = sets.readWindow(QStringLiteral("long"), 32790, 32761);
    QVERIFY(window.ok());
    QCOMPARE(window.value(), numberedFields(32761, 32767));

    const Result<QStringList> whole = sets.readFields(QStringLiteral("long"));
    QVERIFY(whole.ok());
    QCOMPARE(whole.value(), numberedFields(1, 32767));
}

// The window starts at the 1-based field `start` and takes at most one question of 10 fields. It
// stops early at field `count` or at the end of the file. For example, start 11 with count 15
// gives 11 to 15, and a file of 13 lines with count 20 gives 11 to 13. A count of 0 or below, or a
// start past the file, gives an empty list, not an error.
void TstQuestionSets::readWindow_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("second question of 20 fields") << 20 << 20 << 11 << numberedFields(11, 20);
    QTest::newRow("last question cut short") << 25 << 25 << 21 << numberedFields(21, 25);
    QTest::newRow("first question") << 30 << 30 << 1 << numberedFields(1, 10);
    QTest::newRow("count stops the window") << 30 << 15 << 11 << numberedFields(11, 15);
    QTest::newRow("count 0 reads nothing") << 30 << 0 << 1 << QStringList();
    QTest::newRow("negative count reads nothing") << 30 << -5 << 1 << QStringList();
    QTest::newRow("file shorter than counted") << 13 << 20 << 11 << numberedFields(11, 13);
    QTest::newRow("start behind the file") << 10 << 30 << 21 << QStringList();
}

void TstQuestionSets::readWindow()
{
    QFETCH(int, lines);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QStringList, expected);
    writeFile(pathOf(QStringLiteral("set")), numberedLines(lines));

    const Result<QStringList> window
        = QuestionSets(m_folder).readWindow(QStringLiteral("set"), count, start);
    QVERIFY(window.ok());
    QCOMPARE(window.value(), expected);

    // readFields returns every field of the file, whatever count the window was given.
    const Result<QStringList> whole = QuestionSets(m_folder).readFields(QStringLiteral("set"));
    QVERIFY(whole.ok());
    QCOMPARE(whole.value(), numberedFields(1, lines));
}

// A vanished set and a vanished sets folder must give the same message.
void TstQuestionSets::readingASetThatIsNotThere_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("set vanished") << true;
    QTest::newRow("sets folder vanished") << false;
}

void TstQuestionSets::readingASetThatIsNotThere()
{
    QFETCH(bool, folderExists);
    if (!folderExists)
        QVERIFY(QDir(m_folder).removeRecursively());
    const QuestionSets sets(m_folder);
    const QString expected = QStringLiteral("The set gone is no longer in the sets folder.");

    // countFields, readWindow and readFields all report the same message for a missing set. exists
    // simply answers false.
    const Result<int> count = sets.countFields(QStringLiteral("gone"));
    QVERIFY(!count.ok());
    QCOMPARE(count.error().message(), expected);
    const Result<QStringList> window = sets.readWindow(QStringLiteral("gone"), 20, 11);
    QVERIFY(!window.ok());
    QCOMPARE(window.error().message(), expected);
    const Result<QStringList> whole = sets.readFields(QStringLiteral("gone"));
    QVERIFY(!whole.ok());
    QCOMPARE(whole.error().message(), expected);
    QVERIFY(!sets.exists(QStringLiteral("gone")));
}

// A folder with a set's name is reported as unreadable, with its native path and a reason. It is
// not reported as gone. exists answers false for it, and append refuses it.
void TstQuestionSets::readingAFolderInsteadOfASet()
{
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("folder")));
    const QuestionSets sets(m_folder);
    const Result<int> count = sets.countFields(QStringLiteral("folder"));
    QVERIFY(!count.ok());
    QCOMPARE(count.error().kind(), QuestionFileError::Kind::CannotRead);
    QCOMPARE(count.error().path(), QDir::toNativeSeparators(pathOf(QStringLiteral("folder"))));
    QVERIFY(!count.error().reason().isEmpty());
    QVERIFY(!sets.exists(QStringLiteral("folder")));
    QVERIFY(!sets.append(QStringLiteral("folder"), record(1)).ok());
}

// The last question on disk may be cut short, and its missing fields read back empty. "one line"
// thus gives one question with only its first field.
void TstQuestionSets::readRecordsGivesWholeQuestions_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("fieldsOfTheLast"); // the fields the last question has on disk
    QTest::newRow("empty set") << QByteArray() << 0 << 0;
    QTest::newRow("two questions") << bytesOf(record(1)) + bytesOf(record(2)) << 2 << 10;
    // These three hand-written lines must equal the first three fields of record(2), because the
    // test compares against record(2) with its later fields cleared.
    QTest::newRow("last question cut short")
        << bytesOf(record(1)) + "Q2 line 1\r\nQ2 line 2\r\nQ2 line 3" << 2 << 3;
    QTest::newRow("one line") << QByteArray("Q1 line 1") << 1 << 1;
}

void TstQuestionSets::readRecordsGivesWholeQuestions()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, questions);
    QFETCH(int, fieldsOfTheLast);
    writeFile(pathOf(QStringLiteral("set")), bytes);
    const Result<QList<QuestionRecord>> read
        = QuestionSets(m_folder).readRecords(QStringLiteral("set"));
    QVERIFY(read.ok());
    QCOMPARE(read.value().size(), questions);
    // Builds each expected record. For the last one, every field from fieldsOfTheLast on is
    // cleared: with 3 fields on disk, the fields from index 3 to the end are empty.
    for (int i = 0; i < questions; ++i) {
        QuestionRecord expected = record(i + 1);
        if (i == questions - 1) {
            for (int field = fieldsOfTheLast; field < QuestionRecord::FieldCount; ++field)
                expected.fields[std::size_t(field)].clear();
        }
        QCOMPARE(read.value()[i], expected);
    }

    // readRecords reports a missing set with the same message as the other reads.
    const Result<QList<QuestionRecord>> missing
        = QuestionSets(m_folder).readRecords(QStringLiteral("gone"));
    QVERIFY(!missing.ok());
    QCOMPARE(
        missing.error().message(), QStringLiteral("The set gone is no longer in the sets folder."));
}

// The names sit at or near a limit of 255 bytes. In UTF-8, é takes two bytes, so 127 of them make
// 254 bytes. Any longer temporary name built from the set's name would fail here.
void TstQuestionSets::everyAllowedNameCanBeStartedReplacedAndAppended_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('a'));
    QTest::newRow("249 bytes") << QString(249, QLatin1Char('b'));
    QTest::newRow("254 bytes in two-byte letters") << QString(127, QChar(0x00E9));
}

void TstQuestionSets::everyAllowedNameCanBeStartedReplacedAndAppended()
{
    QFETCH(QString, name);
    const QuestionSets sets(m_folder);
    QVERIFY(sets.start(name).ok());
    QVERIFY(sets.append(name, record(1)).ok());
    // Replacing it goes through a short temporary name, whatever the set's own length.
    const Status replaced = sets.start(name);
    // The error text is shown only on failure, so error() is never called on a status that is ok.
    QVERIFY2(replaced.ok(), qPrintable(replaced.ok() ? QString() : replaced.error().message()));
    QCOMPARE(readFile(pathOf(name)), QByteArray());
    QVERIFY(sets.append(name, record(2)).ok());
    QCOMPARE(readFile(pathOf(name)), bytesOf(record(2)));
    // Nothing left beside it: no temporary file, no lock.
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {name});
}

// é is written composed as U+00E9, or decomposed as e followed by the combining U+0301. A typed
// name finds an existing set in the other form. When both forms exist, the exact one wins. A new
// set takes the composed form, and an unrelated name comes back unchanged.
void TstQuestionSets::typedNameMatchesASetOfTheSameNormalForm_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("meant");

    const QString composed = QStringView(u"caf\u00E9").toString();
    const QString decomposed = QStringView(u"cafe\u0301").toString();
    QTest::newRow("composed on disk, typed decomposed")
        << QStringList {composed} << decomposed << composed;
    QTest::newRow("decomposed on disk, typed composed")
        << QStringList {decomposed} << composed << decomposed;
    QTest::newRow("both on disk: the exact one")
        << QStringList {composed, decomposed} << decomposed << decomposed;
    // A new set takes the composed form, whichever was typed.
    QTest::newRow("new set") << QStringList {} << decomposed << composed;
    QTest::newRow("plain name") << QStringList {QStringLiteral("other")} << QStringLiteral("plain")
                                << QStringLiteral("plain");
}

void TstQuestionSets::typedNameMatchesASetOfTheSameNormalForm()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QString, typed);
    QFETCH(QString, meant);
    for (const QString &name : onDisk)
        writeFile(pathOf(name), bytesOf(record(1)));
    const Result<QString> found = QuestionSets(m_folder).nameForTyped(typed);
    QVERIFY(found.ok());
    QCOMPARE(found.value(), meant);
}

// 300 ms keeps the quick rows quick. A wait of 0 uses QuestionSets::DefaultLockWait, and that row
// runs only when TORVALE_REAL_LOCK_WAIT is set.
void TstQuestionSets::setInUseByAnotherProgram_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<int>("waitMilliseconds"); // 0 for the programs' own wait
    QTest::newRow("append") << false << 300;
    QTest::newRow("replace") << true << 300;
    QTest::newRow("append, waiting as long as the programs do") << false << 0;
}

void TstQuestionSets::setInUseByAnotherProgram()
{
    QFETCH(bool, replacing);
    QFETCH(int, waitMilliseconds);
    // The programs' own wait of ten seconds runs as a test of its own (label slow), so that the
    // quick tests stay quick.
    if (waitMilliseconds == 0 && !qEnvironmentVariableIsSet("TORVALE_REAL_LOCK_WAIT"))
        QSKIP("the programs' own wait runs as tst_questionsets_realwait");
    // The third row leaves `other` at its default wait, so the time it must wait is
    // DefaultLockWait.
    const std::chrono::milliseconds wait = waitMilliseconds > 0
        ? std::chrono::milliseconds(waitMilliseconds)
        : QuestionSets::DefaultLockWait;
    const QString name = QStringLiteral("busy");
    writeFile(pathOf(name), bytesOf(record(1)));

    // Another program changes the set while this one holds the set's lock for longer than the
    // other waits for it: the holder's writer runs under the lock.
    QuestionSets other(m_folder);
    if (waitMilliseconds > 0)
        other.setLockWait(wait);
    std::optional<Status> otherChange;
    qint64 waited = 0;
    // This writer runs inside holder.append while holder holds the set's lock. It calls `other`
    // from there and times how long `other` waits before giving up. Only then does it write the
    // holder's bytes.
    const QuestionSets holder(m_folder, [&](QFile &file, const char *data, qint64 size) {
        QElapsedTimer timer;
        timer.start();
        otherChange = replacing ? other.start(name) : other.append(name, record(3));
        waited = timer.elapsed();
        return file.write(data, size);
    });
    QVERIFY(holder.append(name, record(2)).ok());

    QVERIFY(otherChange);
    QVERIFY(!otherChange->ok());
    QCOMPARE(otherChange->error().message(),
        QStringLiteral("Could not save %1: the set is in use by another program.")
            .arg(QDir::toNativeSeparators(pathOf(name))));
    // `other` may give up only after its whole wait. The actual time is shown if the check fails.
    QVERIFY2(waited >= wait.count(), qPrintable(QString::number(waited)));
    // Only the holder's question landed. The change `other` tried inside the lock left no trace.
    QCOMPARE(readFile(pathOf(name)), bytesOf(record(1)) + bytesOf(record(2)));
    // Once it is let go, the set is free again.
    QVERIFY(other.append(name, record(3)).ok());
    QCOMPARE(readFile(pathOf(name)), bytesOf(record(1)) + bytesOf(record(2)) + bytesOf(record(3)));
}

// The counting writer returns the full size on each call, so a single call means all three
// questions went as one buffer. The failing writer then allows all of record 5 and 3 bytes of
// record 6, counted from the end of the four questions. The file must go back to exactly those
// four.
void TstQuestionSets::appendOfSeveralQuestionsIsOneWrite()
{
    // All questions of an import go in one write, so a failure part-way takes back them all.
    writeFile(pathOf(QStringLiteral("set")), bytesOf(record(1)));
    const QList<QuestionRecord> imported {record(2), record(3), record(4)};
    int writes = 0;
    const QuestionSets counting(m_folder, [&writes](QFile &file, const char *data, qint64 size) {
        ++writes;
        return file.write(data, size);
    });
    QVERIFY(counting.append(QStringLiteral("set"), imported).ok());
    QCOMPARE(writes, 1);
    const QByteArray four
        = bytesOf(record(1)) + bytesOf(record(2)) + bytesOf(record(3)) + bytesOf(record(4));
    QCOMPARE(readFile(pathOf(QStringLiteral("set"))), four);

    // The limit is the size of the four questions, plus record 5, plus 3 bytes, measured from the
    // start of the file as failingAfter counts it.
    const QuestionSets failing(m_folder, failingAfter(four.size() + bytesOf(record(5)).size() + 3));
    QVERIFY(!failing.append(QStringLiteral("set"), {record(5), record(6)}).ok());
    QCOMPARE(readFile(pathOf(QStringLiteral("set"))), four);
    // A question the code page cannot hold refuses them all before anything is written.
    QuestionRecord unencodable = record(7);
    // π cannot be held by the encoding, so the append of record 6 and this record is refused
    // whole, and record 6 does not land either.
    unencodable.fields[0] = QStringView(u"\u03C0").toString();
    QVERIFY(!counting.append(QStringLiteral("set"), {record(6), unencodable}).ok());
    QCOMPARE(readFile(pathOf(QStringLiteral("set"))), four);
}

// QFile::link makes a symbolic link to the sets folder here. start, append, exists, countFields
// and names all work through the link, and the set lands in the real folder behind it.
void TstQuestionSets::setsFolderMayBeALink()
{
#ifdef Q_OS_UNIX
    // Only the entries of the folder must be regular files; the folder itself may be a link,
    // as a class's folder on a network share often is.
    const QString linked = m_dir->filePath(QStringLiteral("linked sets"));
    QVERIFY(QFile::link(m_folder, linked));
    const QuestionSets sets(linked);
    QVERIFY(sets.start(QStringLiteral("new")).ok());
    QVERIFY(sets.append(QStringLiteral("new"), record(1)).ok());
    QVERIFY(sets.exists(QStringLiteral("new")));
    QCOMPARE(fieldsIn(sets, QStringLiteral("new")), 10);
    QCOMPARE(sets.names().value(), QStringList {QStringLiteral("new")});
    QCOMPARE(readFile(pathOf(QStringLiteral("new"))), bytesOf(record(1)));
#else
    QSKIP("Folder links are made with POSIX calls");
#endif
}

// Gives the test a main that runs on QCoreApplication, with no GUI. The moc include below is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstQuestionSets)
#include "tst_questionsets.moc"
