// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two programs appending to one set at the same moment, on a local folder or each through its
// own mount of a network folder: every question lands whole on the ten-line grid, an append that
// fails part-way takes back its own bytes only, and no lock or temporary file stays behind.

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/questionsets.h"
#include "sharedfolder.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <atomic>
#include <thread>

using QuestionFiles::QuestionRecord;
using QuestionFixtures::bytesOf;

class TstSetAppendConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twoProgramsAppendingAtOnce_data();
    void twoProgramsAppendingAtOnce();
    void oneProgramPerAppend();

private:
    std::unique_ptr<SharedFolder> m_folder;
};

struct Appender
{
    QString name;
    int count = 0;
    QString failAfter; // empty for an appender whose appends all land
};
Q_DECLARE_METATYPE(Appender)

namespace {

const QString SetName = QStringLiteral("shared set");

// The appends of each program in a run: as many as the environment asks for on a slow network
// folder, or the count given.
int appendsPerProgram(int count)
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("TORVALE_CONCURRENT_APPENDS", &ok);
    return ok && asked > 0 ? asked : count;
}

// The questions of the set in the served folder, by the name of the program that sent each,
// in the order they stand; fails the test when the set is not whole questions.
QMap<QString, QList<QByteArray>> questionsBySender(const SharedFolder &folder, int expected)
{
    const QList<QByteArray> fields = QuestionFixtures::rawFieldsOf(
        QuestionFixtures::readFile(folder.served() + QLatin1Char('/') + SetName));
    [&] { QCOMPARE(fields.size(), expected * QuestionRecord::FieldCount); }();
    QMap<QString, QList<QByteArray>> received;
    for (qsizetype at = 0; at + QuestionRecord::FieldCount <= fields.size();
         at += QuestionRecord::FieldCount) {
        QByteArray question;
        for (qsizetype field = at; field < at + QuestionRecord::FieldCount; ++field)
            question += fields[field] + "\r\n";
        const QString sender = QString::fromLatin1(question.left(question.indexOf(' ')));
        received[sender].append(question);
    }
    return received;
}

// Whether the served folder holds the set alone: every lock let go, every temporary file gone.
void verifySetAlone(const SharedFolder &folder)
{
    QCOMPARE(QDir(folder.served())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {SetName});
}

// Runs the appenders at once, each on its own view of the folder, and waits for them all.
void runAtOnce(const SharedFolder &folder, const QList<Appender> &appenders)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i < appenders.size(); ++i) {
        const Appender &appender = appenders[i];
        QStringList args {
            folder.view(i % 2), SetName, appender.name, QString::number(appender.count)};
        if (!appender.failAfter.isEmpty())
            args.append(appender.failAfter);
        auto &process = processes.emplace_back(std::make_unique<QProcess>());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(SET_APPENDER), args);
        QVERIFY2(process->waitForStarted(), qPrintable(process->errorString()));
    }
    for (const auto &process : processes) {
        QVERIFY(process->waitForFinished(240 * 1000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
}

} // namespace

void TstSetAppendConcurrency::init()
{
    m_folder = std::make_unique<SharedFolder>();
    if (!m_folder->skipReason().isEmpty())
        QSKIP(qPrintable(m_folder->skipReason()));
    QVERIFY(m_folder->isValid());
}

void TstSetAppendConcurrency::twoProgramsAppendingAtOnce_data()
{
    QTest::addColumn<QList<Appender>>("appenders");
    QTest::addColumn<QStringList>("landing"); // the appenders whose questions must be there

    const int count = appendsPerProgram(300);
    QTest::newRow("two programs") << QList<Appender> {{QStringLiteral("first"), count, {}},
        {QStringLiteral("second"), count,
            {}}} << QStringList {QStringLiteral("first"), QStringLiteral("second")};
    // Each failing append writes part of its question before it fails, between good ones.
    QTest::newRow("failing appends racing good ones")
        << QList<Appender> {{QStringLiteral("good"), count / 3, {}},
               {QStringLiteral("failing"), count / 3, QStringLiteral("25")}}
        << QStringList {QStringLiteral("good")};
}

void TstSetAppendConcurrency::twoProgramsAppendingAtOnce()
{
    QFETCH(QList<Appender>, appenders);
    QFETCH(QStringList, landing);
    // The set is there before they start, with one question of its own.
    const QuestionRecord first = concurrentQuestion(QStringLiteral("before"), 1);
    QuestionFixtures::writeFile(m_folder->view(0) + QLatin1Char('/') + SetName, bytesOf(first));

    runAtOnce(*m_folder, appenders);
    if (QTest::currentTestFailed())
        return;

    QMultiMap<QString, QByteArray> sent;
    int expectedQuestions = 1;
    for (const Appender &appender : appenders) {
        if (!landing.contains(appender.name))
            continue;
        expectedQuestions += appender.count;
        for (int index = 1; index <= appender.count; ++index)
            sent.insert(appender.name, bytesOf(concurrentQuestion(appender.name, index)));
    }
    // Every ten fields make one question that was sent, each once, each program's in order.
    QMap<QString, QList<QByteArray>> received = questionsBySender(*m_folder, expectedQuestions);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(received.take(QStringLiteral("before")), QList<QByteArray> {bytesOf(first)});
    for (const QString &name : landing) {
        QList<QByteArray> expected = sent.values(name);
        std::reverse(expected.begin(), expected.end()); // QMultiMap gives the latest first
        QCOMPARE(received.take(name), expected);
    }
    QVERIFY2(received.isEmpty(), qPrintable(received.keys().join(u' ')));
    verifySetAlone(*m_folder);
}

// Two streams of programs that each append one question and end, as imports run one after the
// other on two machines: a lock taken and let go by a program that then ends must never fail
// the other's append (sshfs refused the exclusive create of a lock file that was let go a moment
// later, and the append failed).
void TstSetAppendConcurrency::oneProgramPerAppend()
{
    bool asked = false;
    const int programs = qEnvironmentVariableIntValue("TORVALE_APPEND_PROGRAMS", &asked);
    const int rounds = asked && programs > 0 ? programs : 100;
    const QStringList streams {QStringLiteral("first"), QStringLiteral("second")};
    QuestionFixtures::writeFile(m_folder->view(0) + QLatin1Char('/') + SetName, QByteArray());

    // A busy machine, where a program that lets the lock go is slow to end: both cores kept
    // busy meanwhile. That is when the race showed.
    std::atomic<bool> busy = true;
    std::vector<std::jthread> load;
    for (int core = 0; core < 2; ++core) {
        load.emplace_back([&busy] {
            while (busy.load(std::memory_order_relaxed)) { }
        });
    }
    const auto endLoad = qScopeGuard([&] { busy = false; });

    std::vector<std::unique_ptr<QProcess>> processes;
    std::vector<int> started(streams.size(), 0);
    QStringList failures;
    int finished = 0;
    const auto startNext = [&](int stream) {
        QProcess &process = *processes[std::size_t(stream)];
        const QString name = streams[stream] + QString::number(++started[std::size_t(stream)]);
        process.start(QStringLiteral(SET_APPENDER),
            {m_folder->view(stream), SetName, name, QStringLiteral("1")});
    };
    for (int stream = 0; stream < streams.size(); ++stream) {
        auto &process = processes.emplace_back(std::make_unique<QProcess>());
        process->setProcessChannelMode(QProcess::MergedChannels);
        connect(process.get(), &QProcess::finished, this,
            [&, stream](int exitCode, QProcess::ExitStatus status) {
                QProcess &done = *processes[std::size_t(stream)];
                if (status != QProcess::NormalExit || exitCode != 0)
                    failures.append(QString::fromLocal8Bit(done.readAll()).trimmed());
                if (started[std::size_t(stream)] < rounds)
                    startNext(stream);
                else
                    ++finished;
            });
        startNext(stream);
    }
    QTRY_VERIFY_WITH_TIMEOUT(finished == streams.size(), 20 * 60 * 1000);
    qInfo("%d appends, %lld failed", rounds * int(streams.size()), qsizetype(failures.size()));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));

    // Each program's question once.
    QMap<QString, QList<QByteArray>> received
        = questionsBySender(*m_folder, rounds * int(streams.size()));
    if (QTest::currentTestFailed())
        return;
    for (const QString &stream : streams) {
        for (int round = 1; round <= rounds; ++round) {
            const QString name = stream + QString::number(round);
            QCOMPARE(received.take(name), QList<QByteArray> {bytesOf(concurrentQuestion(name, 1))});
        }
    }
    QVERIFY2(received.isEmpty(), qPrintable(received.keys().join(u' ')));
    verifySetAlone(*m_folder);
}

QTEST_GUILESS_MAIN(TstSetAppendConcurrency)
#include "tst_setappendconcurrency.moc"
