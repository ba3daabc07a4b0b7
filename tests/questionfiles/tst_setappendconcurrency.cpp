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
#include <QTest>

using QuestionFiles::QuestionRecord;
using QuestionFixtures::bytesOf;

class TstSetAppendConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twoProgramsAppendingAtOnce_data();
    void twoProgramsAppendingAtOnce();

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

    QTest::newRow("two programs, 300 questions each")
        << QList<Appender> {{QStringLiteral("first"), 300, {}}, {QStringLiteral("second"), 300, {}}}
        << QStringList {QStringLiteral("first"), QStringLiteral("second")};
    // Each failing append writes part of its question before it fails, between good ones.
    QTest::newRow("failing appends racing good ones")
        << QList<Appender> {{QStringLiteral("good"), 100, {}},
               {QStringLiteral("failing"), 100, QStringLiteral("25")}}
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
    const QList<QByteArray> fields = QuestionFixtures::rawFieldsOf(
        QuestionFixtures::readFile(m_folder->served() + QLatin1Char('/') + SetName));
    QCOMPARE(fields.size(), expectedQuestions * QuestionRecord::FieldCount);
    QMap<QString, QList<QByteArray>> received;
    for (qsizetype at = 0; at < fields.size(); at += QuestionRecord::FieldCount) {
        QByteArray question;
        for (qsizetype field = at; field < at + QuestionRecord::FieldCount; ++field)
            question += fields[field] + "\r\n";
        const QString sender = QString::fromLatin1(question.left(question.indexOf(' ')));
        received[sender].append(question);
    }
    QCOMPARE(received.take(QStringLiteral("before")), QList<QByteArray> {bytesOf(first)});
    for (const QString &name : landing) {
        QList<QByteArray> expected = sent.values(name);
        std::reverse(expected.begin(), expected.end()); // QMultiMap gives the latest first
        QCOMPARE(received.take(name), expected);
    }
    QVERIFY2(received.isEmpty(), qPrintable(received.keys().join(u' ')));

    // The set alone: every lock was let go, every temporary file taken away.
    QCOMPARE(QDir(m_folder->served())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {SetName});
}

QTEST_GUILESS_MAIN(TstSetAppendConcurrency)
#include "tst_setappendconcurrency.moc"
