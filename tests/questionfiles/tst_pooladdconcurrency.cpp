// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs adding to one pool at the same moment, on a local folder or each through its own
// mount of a network folder: every question lands in a file of its own, whole, and no reader
// ever sees a file half written, neither on the server nor through the other mount (an empty
// file, a number being reserved, is passed over by a draw).

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/questionpool.h"
#include "sharedfolder.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using QuestionFiles::QuestionPool;
using QuestionFiles::Result;

class TstPoolAddConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void twoProgramsAddingAtOnce_data();
    void twoProgramsAddingAtOnce();
    void readerWhileAnotherAdds();
};

namespace {

// The adds of each program: as many as the environment asks for on a slow network folder, or
// 500.
int addsPerProgram()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("TORVALE_CONCURRENT_ADDS", &ok);
    return ok && asked > 0 ? asked : 500;
}

QString poolIn(const QString &folder)
{
    return folder + QStringLiteral("/randomfolder");
}

// Starts a program with its errors on ours, or fails the test.
void start(QProcess &process, const QString &program, const QStringList &args)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

} // namespace

void TstPoolAddConcurrency::twoProgramsAddingAtOnce_data()
{
    QTest::addColumn<bool>("firstImports");
    QTest::newRow("one question at a time") << false;
    // An import lists the pool once and numbers a batch at a time: the other program's adds
    // take numbers it counted free, and neither ever replaces the other's file.
    QTest::newRow("an import and one question at a time") << true;
}

void TstPoolAddConcurrency::twoProgramsAddingAtOnce()
{
    QFETCH(bool, firstImports);
    const SharedFolder shared;
    if (!shared.skipReason().isEmpty())
        QSKIP(qPrintable(shared.skipReason()));
    QVERIFY(shared.isValid());
    QVERIFY(QDir().mkpath(poolIn(shared.view(0))));
    // Read where it truly landed: a mount may list the folder as it was a moment ago.
    const QString folder = poolIn(shared.served());
    const QuestionPool pool(folder);

    const QStringList adders {QStringLiteral("first"), QStringLiteral("second")};
    const int adds = addsPerProgram();
    QSet<QByteArray> sent;
    for (const QString &adder : adders) {
        for (int index = 1; index <= adds; ++index)
            sent.insert(QuestionFixtures::bytesOf(concurrentQuestion(adder, index)));
    }

    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < adders.size(); ++i) {
        auto &process = processes.emplace_back(std::make_unique<QProcess>());
        QStringList arguments {poolIn(shared.view(i)), adders[i], QString::number(adds)};
        if (i == 0 && firstImports)
            arguments << QStringLiteral("import");
        start(*process, QStringLiteral(POOL_ADDER), arguments);
        if (QTest::currentTestFailed())
            return;
    }

    // While they run, every pool file that can be seen holds one whole question that was sent,
    // or nothing yet: a number being reserved where the folder cannot rename without replacing.
    // (waitForFinished also says false for a program that ended earlier, hence the state.)
    const auto running = [&] {
        return std::any_of(processes.begin(), processes.end(), [](const auto &process) {
            return process->state() != QProcess::NotRunning && !process->waitForFinished(20);
        });
    };
    do {
        const Result<std::vector<int>> numbers = pool.numbers();
        QVERIFY(numbers.ok());
        for (const int number : numbers.value()) {
            const QByteArray bytes = QuestionFixtures::readFile(pool.pathOf(number));
            QVERIFY2(bytes.isEmpty() || sent.contains(bytes),
                qPrintable(QStringLiteral("pool file %1 holds \"%2\"")
                               .arg(number)
                               .arg(QString::fromLatin1(bytes))));
        }
    } while (running());

    for (const auto &process : processes) {
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    // Exactly the files 1 to 2N, nothing hidden left behind (no journal either), each question
    // once.
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(entries.size(), 2 * adds);
    QSet<QByteArray> received;
    for (int number = 1; number <= 2 * adds; ++number) {
        const QByteArray bytes = QuestionFixtures::readFile(pool.pathOf(number));
        QVERIFY2(sent.contains(bytes), qPrintable(QStringLiteral("pool file %1").arg(number)));
        received.insert(bytes);
    }
    QCOMPARE(received.size(), sent.size());
}

void TstPoolAddConcurrency::readerWhileAnotherAdds()
{
    const SharedFolder shared;
    if (!shared.skipReason().isEmpty())
        QSKIP(qPrintable(shared.skipReason()));
    QVERIFY(shared.isValid());
    QVERIFY(QDir().mkpath(poolIn(shared.view(0))));
    // The reader stops once this file exists: it lies outside the shared folder.
    const QTemporaryDir local;
    QVERIFY(local.isValid());
    const QString stop = local.filePath(QStringLiteral("stop"));

    QProcess adder;
    start(adder, QStringLiteral(POOL_ADDER),
        {poolIn(shared.view(0)), QStringLiteral("adder"), QString::number(addsPerProgram())});
    QProcess reader;
    start(reader, QStringLiteral(POOL_READER), {poolIn(shared.view(1)), stop});
    if (QTest::currentTestFailed())
        return;

    // (waitForFinished says false for a program that ended earlier, hence the state.)
    const auto finished = [](QProcess &process, int milliseconds) {
        return process.state() == QProcess::NotRunning || process.waitForFinished(milliseconds);
    };
    QVERIFY(finished(adder, 240 * 1000));
    QCOMPARE(adder.exitStatus(), QProcess::NormalExit);
    QCOMPARE(adder.exitCode(), 0);
    QFile stopFile(stop);
    QVERIFY(stopFile.open(QIODevice::WriteOnly));
    // Another mount may list the pool as it was for a while (sshfs: 20 s).
    QVERIFY2(finished(reader, 60 * 1000), "the reader found no question in the full pool");
    // The reader has said what it drew wrong, if anything.
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reader.exitCode(), 0);
    qInfo("reader: %s", reader.readAllStandardOutput().trimmed().constData());
}

QTEST_GUILESS_MAIN(TstPoolAddConcurrency)
#include "tst_pooladdconcurrency.moc"
