// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An import into the pool or into the sets of categories stopped part-way, by a signal the
// program catches or by one it cannot: the data folder ends as it was, at once or on the next
// run.

#include "support/questionfixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

using namespace QuestionFixtures;

class TstConvertInterrupt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signalTakesBackTheImport_data();
    void signalTakesBackTheImport();
    void killedImportTakenBackByTheNextRun();
    void recentJournalLeftAlone();
    void killedCategorySetsTakenBackByTheNextRun();

private:
    struct Run
    {
        int exitCode = -1;
        QStringList errorLines;
    };
    // Starts the import of the many questions into the pool and returns once some are there.
    void startImport(QProcess &process) const;
    // Starts the import of the many categories and returns once some of their sets are there.
    void startCategoryImport(QProcess &process) const;
    using Start = void (TstConvertInterrupt::*)(QProcess &) const;
    // Starts the import as `start` does and kills it, leaving its journal in `folder`.
    void killPartWay(QProcess &process, Start start, const QString &folder) const;
    void startUntil(QProcess &process, const QStringList &arguments,
        const std::function<bool()> &someAdded) const;
    Run finish(QProcess &process) const;
    Run run(const QStringList &arguments) const;
    // Every file of the pool folder, hidden ones too, by name.
    QMap<QString, QByteArray> poolFiles() const { return filesIn(pool()); }
    QMap<QString, QByteArray> setFiles() const { return filesIn(sets()); }
    static QMap<QString, QByteArray> filesIn(const QString &folder);
    int numberedFiles() const;
    QStringList journals(const QString &folder) const; // their paths
    // Makes the file or folder look `seconds` old, as if that much time had passed.
    void age(const QString &path, int seconds) const;
    QString pool() const { return m_dir->filePath(QStringLiteral("data/randomfolder")); }
    QString sets() const { return m_dir->filePath(QStringLiteral("data/sets")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QMap<QString, QByteArray> m_before;
    QMap<QString, QByteArray> m_setsBefore;
};

namespace {

constexpr int ImportedQuestions = 3000;
// The pool's own questions before the import: a gap at 4 that the import fills.
const QList<int> PoolBefore {1, 2, 3, 5};

QByteArray manyQuestions()
{
    QByteArray gift;
    for (int i = 1; i <= ImportedQuestions; ++i)
        gift += "Question number " + QByteArray::number(i) + "? {=right ~wrong ~other}\n\n";
    return gift;
}

// As many categories, each with a question.
QByteArray manyCategories()
{
    QByteArray gift;
    for (int i = 1; i <= ImportedQuestions; ++i) {
        gift += "$CATEGORY: top/Category " + QByteArray::number(i) + "\n\nQuestion "
            + QByteArray::number(i) + "? {=right ~wrong}\n\n";
    }
    return gift;
}

} // namespace

void TstConvertInterrupt::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writePool(pool(), PoolBefore);
    // Files of others in the pool folder, which nothing may touch.
    writeFile(pool() + QStringLiteral("/notes"), "not a question");
    writeFile(pool() + QStringLiteral("/.hidden-notes"), "nor this");
    writeFile(m_dir->filePath(QStringLiteral("many.gift")), manyQuestions());
    writeFile(m_dir->filePath(QStringLiteral("one.gift")), "2+2? {=4 ~3}\n");
    writeFile(m_dir->filePath(QStringLiteral("categories.gift")), manyCategories());
    writeFile(sets() + QStringLiteral("/existing"), bytesOf(record(1)));
    m_before = poolFiles();
    m_setsBefore = setFiles();
}

void TstConvertInterrupt::startImport(QProcess &process) const
{
    // More than one batch renamed, far from all of them.
    startUntil(process,
        {QStringLiteral("import"), m_dir->filePath(QStringLiteral("many.gift")),
            QStringLiteral("--pool")},
        [this] { return numberedFiles() > PoolBefore.size() + 100; });
}

void TstConvertInterrupt::startCategoryImport(QProcess &process) const
{
    startUntil(process,
        {QStringLiteral("import"), m_dir->filePath(QStringLiteral("categories.gift")),
            QStringLiteral("--set"), QStringLiteral("first"), QStringLiteral("--category-sets"),
            QStringLiteral("--append")},
        [this] { return QDir(sets()).entryList(QDir::Files).size() > 100; });
}

void TstConvertInterrupt::startUntil(
    QProcess &process, const QStringList &arguments, const std::function<bool()> &someAdded) const
{
    process.start(QStringLiteral(CONVERT_PROGRAM),
        QStringList(arguments) << QStringLiteral("--data-folder")
                               << m_dir->filePath(QStringLiteral("data")));
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(someAdded() || process.state() == QProcess::NotRunning, 60 * 1000);
    QVERIFY2(process.state() == QProcess::Running, "the import ended before it was stopped");
}

TstConvertInterrupt::Run TstConvertInterrupt::finish(QProcess &process) const
{
    if (!process.waitForFinished(60 * 1000))
        return {};
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError())
                               .trimmed()
                               .replace(m_dir->path(), QStringLiteral("DIR"));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        errors.split(QLatin1Char('\n'))};
}

TstConvertInterrupt::Run TstConvertInterrupt::run(const QStringList &arguments) const
{
    QProcess process;
    QStringList all = arguments;
    all.replaceInStrings(QStringLiteral("DIR/"), m_dir->path() + QLatin1Char('/'));
    process.start(QStringLiteral(CONVERT_PROGRAM),
        all << QStringLiteral("--data-folder") << m_dir->filePath(QStringLiteral("data")));
    return finish(process);
}

QMap<QString, QByteArray> TstConvertInterrupt::filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(name, readFile(dir.filePath(name)));
    return files;
}

int TstConvertInterrupt::numberedFiles() const
{
    return int(QDir(pool()).entryList({QStringLiteral("[1-9]*")}, QDir::Files).size());
}

QStringList TstConvertInterrupt::journals(const QString &folder) const
{
    const QDir dir(folder);
    QStringList paths;
    for (const QString &name :
        dir.entryList({QStringLiteral(".import-journal-*")}, QDir::Files | QDir::Hidden))
        paths.append(dir.filePath(name));
    return paths;
}

void TstConvertInterrupt::age(const QString &path, int seconds) const
{
    const timespec time {std::time(nullptr) - seconds, 0};
    const timespec times[] {time, time};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

void TstConvertInterrupt::signalTakesBackTheImport_data()
{
    QTest::addColumn<bool>("categorySets");
    QTest::addColumn<int>("signal");
    QTest::newRow("pool, Ctrl-C") << false << int(SIGINT);
    QTest::newRow("pool, SIGTERM") << false << int(SIGTERM);
    QTest::newRow("category sets, Ctrl-C") << true << int(SIGINT);
    QTest::newRow("category sets, SIGTERM") << true << int(SIGTERM);
}

void TstConvertInterrupt::signalTakesBackTheImport()
{
    QFETCH(bool, categorySets);
    QFETCH(int, signal);
    QProcess process;
    if (categorySets)
        startCategoryImport(process);
    else
        startImport(process);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    const Run stopped = finish(process);
    QCOMPARE(stopped.exitCode, 128 + signal);
    QCOMPARE(stopped.errorLines,
        QStringList({QStringLiteral("torvale-convert: interrupted: nothing was imported"),
            QStringLiteral("0 imported, 0 refused")}));
    // Byte for byte as before, the set appended to too: no question, set, hidden file or journal
    // of the import is left.
    QCOMPARE(poolFiles(), m_before);
    QCOMPARE(setFiles(), m_setsBefore);
}

void TstConvertInterrupt::killPartWay(QProcess &process, Start start, const QString &folder) const
{
    (this->*start)(process);
    if (QTest::currentTestFailed())
        return;
    process.kill();
    QVERIFY(process.waitForFinished());
    QCOMPARE(journals(folder).size(), 1);
}

void TstConvertInterrupt::killedImportTakenBackByTheNextRun()
{
    QProcess process;
    killPartWay(process, &TstConvertInterrupt::startImport, pool());
    if (QTest::currentTestFailed())
        return;
    const int killedImported = numberedFiles() - int(PoolBefore.size());

    // Another program removed one of the import's questions and added its own under that
    // number, which the journal names.
    const QString taken = pool() + QStringLiteral("/4");
    QVERIFY(QFile::remove(taken));
    const QByteArray others = bytesOf(record(99));
    writeFile(taken, others);
    age(journals(pool()).constFirst(), 120);

    // The same import again: the first one goes, the second lands once.
    const Run again = run(
        {QStringLiteral("import"), QStringLiteral("DIR/many.gift"), QStringLiteral("--pool")});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.errorLines,
        QStringList({QStringLiteral("torvale-convert: took back an unfinished import of %1 "
                                    "questions (DIR/data/randomfolder)")
                         .arg(killedImported - 1),
            QStringLiteral("3000 imported, 0 refused")}));
    const QMap<QString, QByteArray> after = poolFiles();
    for (auto file = m_before.cbegin(); file != m_before.cend(); ++file)
        QCOMPARE(after.value(file.key()), file.value());
    QCOMPARE(after.value(QStringLiteral("4")), others);
    QVERIFY(journals(pool()).isEmpty());
    QCOMPARE(after.size(), m_before.size() + 1 + ImportedQuestions);
    QSet<QByteArray> imported;
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (!m_before.contains(file.key()) && file.key() != QLatin1String("4"))
            imported.insert(file.value());
    }
    QCOMPARE(imported.size(), ImportedQuestions);
}

void TstConvertInterrupt::recentJournalLeftAlone()
{
    QProcess process;
    startImport(process);
    if (QTest::currentTestFailed())
        return;
    process.kill();
    QVERIFY(process.waitForFinished());
    const QMap<QString, QByteArray> killed = poolFiles();
    QCOMPARE(journals(pool()).size(), 1);

    // Touched a moment ago: the import may still be running on another computer.
    age(journals(pool()).constFirst(), 10);
    const Run early = run({QStringLiteral("import"), QStringLiteral("DIR/one.gift"),
        QStringLiteral("--set"), QStringLiteral("early")});
    QCOMPARE(early.exitCode, 0);
    QCOMPARE(early.errorLines, QStringList {QStringLiteral("1 imported, 0 refused")});
    QCOMPARE(poolFiles(), killed);

    // Two minutes later it is taken back by any run that writes, here an import into a set.
    age(journals(pool()).constFirst(), 120);
    const Run later = run({QStringLiteral("import"), QStringLiteral("DIR/one.gift"),
        QStringLiteral("--set"), QStringLiteral("later")});
    QCOMPARE(later.exitCode, 0);
    QCOMPARE(later.errorLines.size(), 2);
    QVERIFY2(later.errorLines.first().contains(
                 QRegularExpression(QStringLiteral("^torvale-convert: took back an unfinished "
                                                   "import of [1-9][0-9]* questions \\(DIR/"))),
        qPrintable(later.errorLines.join(QLatin1Char('\n'))));
    QCOMPARE(poolFiles(), m_before);
}

void TstConvertInterrupt::killedCategorySetsTakenBackByTheNextRun()
{
    QProcess process;
    killPartWay(process, &TstConvertInterrupt::startCategoryImport, sets());
    if (QTest::currentTestFailed())
        return;
    // The sets the import made, and "first", appended to ("existing" is not one of them).
    const int written = int(QDir(sets()).entryList(QDir::Files).size()) - 1;

    // Two minutes later, the lock of the set the kill came in is as old.
    const QDir folder(sets());
    for (const QString &hidden :
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (hidden.startsWith(QLatin1Char('.')))
            age(folder.filePath(hidden), 120);
    }
    const Run again = run({QStringLiteral("export"), QStringLiteral("existing")});
    QVERIFY2(again.exitCode == 0, qPrintable(again.errorLines.join(QLatin1Char('\n'))));
    QCOMPARE(again.errorLines,
        QStringList({QStringLiteral("torvale-convert: took back an unfinished import into %1 "
                                    "sets (DIR/data/sets)")
                         .arg(written),
            QStringLiteral("1 exported, 0 refused")}));
    QCOMPARE(setFiles(), m_setsBefore);
}

QTEST_GUILESS_MAIN(TstConvertInterrupt)
#include "tst_convertinterrupt.moc"
