// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// torvale-convert import --category-sets: a set per category of the file, all of them written
// or none, and what an unfinished one left taken back by the next run.

#include "convertprocess.h"
#include "support/questionfixtures.h"
#include "support/simulatedfulldisk.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace QuestionFixtures;

using SetSizes = QMap<QString, int>; // questions per set

class TstConvertCategorySets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void setsOfCategories_data();
    void setsOfCategories();
    void showNamesTheSets();
    void unfinishedImportTakenBack();

private:
    using Run = ConvertProcess::Run;
    Run run(QStringList arguments) const;
    QMap<QString, QByteArray> setFiles() const;
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const QByteArray CategoriesGift = "Before any category? {=yes ~no}\n\n"
                                  "$CATEGORY: $course$/top/Biology/Cells\n\n"
                                  "What is a cell? {=a unit ~an atom}\n\n"
                                  "What holds the genes? {=the nucleus ~the wall}\n\n"
                                  "$CATEGORY: $course$/top/Chemistry/cells\n\n"
                                  "A cell in chemistry? {=electrochemical ~living}\n\n"
                                  "$CATEGORY: $course$/top/Empty\n\n"
                                  "$CATEGORY: $course$/top/Odd/con\n\n"
                                  "A device name? {=yes ~no}\n\n"
                                  "$CATEGORY: $course$/top/Odd/ .what:is*this?.\n\n"
                                  "Mended? {=yes ~no}\n";

// A last set larger than the limit of a simulated full disk, after some small ones.
QByteArray bigTailGift()
{
    QByteArray gift = "Before any category? {=yes ~no}\n\n$CATEGORY: A\n\nIn A? {=yes ~no}\n\n"
                      "$CATEGORY: Big\n\n";
    for (int i = 1; i <= 80; ++i)
        gift += "Big question " + QByteArray::number(i) + "? {=yes ~no}\n\n";
    return gift;
}

const QByteArray NoFirstQuestionGift = "$CATEGORY: Cells\n\nWhat is a cell? {=a unit ~an atom}\n";

// A set's questions: each has ten lines.
int questionsIn(const QByteArray &set)
{
    return int(set.count("\r\n") / 10);
}

} // namespace

void TstConvertCategorySets::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(path(QStringLiteral("data/sets/existing")), bytesOf(record(1)));
    QVERIFY(QDir().mkpath(path(QStringLiteral("data/randomfolder"))));
    writeFile(path(QStringLiteral("categories.gift")), CategoriesGift);
    writeFile(path(QStringLiteral("nofirst.gift")), NoFirstQuestionGift);
    writeFile(path(QStringLiteral("bigtail.gift")), bigTailGift());
}

TstConvertCategorySets::Run TstConvertCategorySets::run(QStringList arguments) const
{
    arguments.replaceInStrings(
        QStringLiteral("EXAMPLES/"), QStringLiteral(EXAMPLES_FOLDER) + QLatin1Char('/'));
    return ConvertProcess::run(arguments, m_dir->path());
}

QMap<QString, QByteArray> TstConvertCategorySets::setFiles() const
{
    QMap<QString, QByteArray> files;
    const QDir sets(path(QStringLiteral("data/sets")));
    for (const QString &name : sets.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readFile(sets.filePath(name)));
    return files;
}

void TstConvertCategorySets::setsOfCategories_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("fileSizeLimit"); // the most bytes the program may write to a file
    QTest::addColumn<SetSizes>("sets"); // the sets afterwards

    const auto args
        = [](const char *line) { return QString::fromLatin1(line).split(QLatin1Char(' ')); };
    const QString existing = QStringLiteral("existing");
    const SetSizes none {{existing, 1}};
    const SetSizes ofCategories {{existing, 1}, {QStringLiteral("first"), 1},
        {QStringLiteral("Cells"), 2}, {QStringLiteral("cells (2)"), 1}, {QStringLiteral("_con"), 1},
        {QStringLiteral("what_is_this_"), 1}};
    const int unlimited = 0;

    // The last part of each category; equal names but for case numbered; a name a set cannot
    // have mended: characters it cannot hold as "_", the dots and spaces at its ends dropped,
    // a Windows device name with a "_" before it; a category without questions makes no set.
    QTest::newRow("a set per category")
        << args("import DIR/categories.gift --set first --category-sets") << 0
        << QStringLiteral("6 imported, 0 refused") << unlimited << ofCategories;
    QTest::newRow("dry run") << args("import DIR/categories.gift --set first --category-sets "
                                     "--dry-run")
                             << 0
                             << QStringLiteral("6 imported, 0 refused (dry run: nothing "
                                               "written)")
                             << unlimited << none;
    // Without questions before the first category, the set of --set is not made.
    QTest::newRow("no question before the first category")
        << args("import DIR/nofirst.gift --set first --category-sets") << 0
        << QStringLiteral("1 imported, 0 refused") << unlimited
        << SetSizes {{existing, 1}, {QStringLiteral("Cells"), 1}};
    // Moodle XML's category question, in a file nobody here wrote for these tests.
    QTest::newRow("Moodle XML categories")
        << args("import EXAMPLES/biology.xml --set first --category-sets") << 0
        << QStringLiteral("5 imported, 0 refused") << unlimited
        << SetSizes {{existing, 1}, {QStringLiteral("biology"), 5}};
    QTest::newRow("an existing set, refused")
        << args("import DIR/categories.gift --set existing --category-sets") << 1
        << QStringLiteral("torvale-convert: Could not save DIR/data/sets/existing: the set "
                          "exists; give --append to add to it")
        << unlimited << none;
    QTest::newRow("an existing set, with --append")
        << args("import DIR/categories.gift --set existing --category-sets --append") << 0
        << QStringLiteral("6 imported, 0 refused") << unlimited
        << SetSizes {{existing, 2}, {QStringLiteral("Cells"), 2}, {QStringLiteral("cells (2)"), 1},
               {QStringLiteral("_con"), 1}, {QStringLiteral("what_is_this_"), 1}};
    // The last set cannot be written: the sets written before it go again, and "existing" loses
    // the question appended to it.
    QTest::newRow("all or none")
        << args("import DIR/bigtail.gift --set existing --category-sets --append") << 1
        << QStringLiteral("torvale-convert: Could not save DIR/data/sets/Big: File too large")
        << 2000 << none;
    QTest::newRow("without --set")
        << args("import DIR/categories.gift --category-sets") << 2
        << QStringLiteral("torvale-convert: --category-sets takes --set NAME, the set of the "
                          "questions before the first category")
        << unlimited << none;
    QTest::newRow("with --pool")
        << args("import DIR/categories.gift --pool --category-sets") << 2
        << QStringLiteral("torvale-convert: --category-sets takes --set NAME, the set of the "
                          "questions before the first category")
        << unlimited << none;
}

void TstConvertCategorySets::setsOfCategories()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, firstLine);
    QFETCH(int, fileSizeLimit);
    QFETCH(SetSizes, sets);

    const QByteArray existing = readFile(path(QStringLiteral("data/sets/existing")));
    Run result;
    if (fileSizeLimit > 0) {
#ifdef Q_OS_UNIX
        // The program inherits the limit.
        const SimulatedFullDisk fullDisk {rlim_t(fileSizeLimit)};
        result = run(arguments);
#else
        QSKIP("needs a file size limit");
#endif
    } else {
        result = run(arguments);
    }
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.errorLines.first(), firstLine);
    const QMap<QString, QByteArray> after = setFiles();
    // What was there stays, byte for byte, with at most the import's questions after it.
    QVERIFY(after.value(QStringLiteral("existing")).startsWith(existing));
    SetSizes sizes;
    for (auto set = after.cbegin(); set != after.cend(); ++set)
        sizes.insert(set.key(), questionsIn(set.value()));
    QCOMPARE(sizes, sets);
}

void TstConvertCategorySets::showNamesTheSets()
{
    const Run result = run({QStringLiteral("import"), QStringLiteral("DIR/categories.gift"),
        QStringLiteral("--set"), QStringLiteral("first"), QStringLiteral("--category-sets"),
        QStringLiteral("--show"), QStringLiteral("--dry-run")});
    QCOMPARE(result.exitCode, 0);
    QStringList headings;
    for (const QByteArray &line : result.out.split('\n')) {
        if (line.startsWith("question "))
            headings.append(QString::fromUtf8(line));
    }
    QCOMPARE(headings,
        QStringList({QStringLiteral("question 1 (line 1) into set first"),
            QStringLiteral("question 2 (line 5) into set Cells"),
            QStringLiteral("question 3 (line 7) into set Cells"),
            QStringLiteral("question 4 (line 11) into set cells (2)"),
            QStringLiteral("question 5 (line 17) into set _con"),
            QStringLiteral("question 6 (line 21) into set what_is_this_")}));
}

void TstConvertCategorySets::unfinishedImportTakenBack()
{
    // What a kill in the middle of an import left: its journal, an append to "existing"
    // followed by another program's, an append to "appended" that is still its last bytes,
    // "created", which it made, and "made empty", made by the append the kill came in, before
    // its questions were written.
    const QString sets = path(QStringLiteral("data/sets"));
    const QByteArray before = bytesOf(record(2));
    const QByteArray imported = bytesOf(record(3));
    const QByteArray others = bytesOf(record(4));
    const auto checksum = [](const QByteArray &bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).first(8).toHex();
    };
    const QByteArray existing = readFile(sets + QStringLiteral("/existing"));
    writeFile(sets + QStringLiteral("/existing"), existing + imported + others);
    // The set's last line lacked its line end: the append put one before its questions.
    writeFile(sets + QStringLiteral("/appended"), before.chopped(2) + "\r\n" + imported);
    writeFile(sets + QStringLiteral("/created"), imported);
    writeFile(sets + QStringLiteral("/made empty"), QByteArray());
    const QByteArray entries[] = {
        "appended " + QByteArray::number(existing.size()) + ' '
            + QByteArray::number(imported.size()) + ' ' + checksum(imported) + " existing\n",
        "appended " + QByteArray::number(before.size() - 2) + ' '
            + QByteArray::number(imported.size()) + ' ' + checksum(imported) + " appended\n",
        "created 0 " + QByteArray::number(imported.size()) + ' ' + checksum(imported)
            + " created\n",
        "created 0 " + QByteArray::number(imported.size()) + ' ' + checksum(imported)
            + " made empty\n",
    };
    const QString journal = sets + QStringLiteral("/.import-journal-0123456789abcdef");
    writeFile(journal, entries[0] + entries[1] + entries[2] + entries[3]);

    // Touched a moment ago: left alone.
    const auto age = [&journal](int seconds) {
        QFile file(journal);
        return file.open(QIODevice::ReadWrite | QIODevice::Append)
            && file.setFileTime(
                QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
    };
    QVERIFY(age(5));
    const QMap<QString, QByteArray> killed = setFiles();
    const Run early = run({QStringLiteral("export"), QStringLiteral("existing")});
    QCOMPARE(early.exitCode, 0);
    QCOMPARE(early.errorLines, QStringList {QStringLiteral("3 exported, 0 refused")});
    QCOMPARE(setFiles(), killed);

    QVERIFY(age(120));
    const Run later = run({QStringLiteral("export"), QStringLiteral("existing")});
    QCOMPARE(later.exitCode, 0);
    QCOMPARE(later.errorLines,
        QStringList({QStringLiteral("torvale-convert: took back an unfinished import into 3 "
                                    "sets (DIR/data/sets)"),
            QStringLiteral("3 exported, 0 refused")}));
    QMap<QString, QByteArray> expected;
    // Another program's question came after the import's: nothing of that set is cut.
    expected.insert(QStringLiteral("existing"), existing + imported + others);
    expected.insert(QStringLiteral("appended"), before.chopped(2));
    QCOMPARE(setFiles(), expected);
}

QTEST_GUILESS_MAIN(TstConvertCategorySets)
#include "tst_convertcategorysets.moc"
