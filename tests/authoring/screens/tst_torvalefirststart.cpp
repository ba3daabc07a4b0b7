// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data folder when Torvale starts: made with the sample questions on a first start, left
// alone afterwards, and a failure told without keeping the window from opening.
#include "authoring/support/torvalescreens.h"
#include "authoring/support/torvalewindow.h"
#include "questionfiles/fieldreader.h"
#include "support/questionfixtures.h"
#include "support/simulatedfulldisk.h"
#include "toolkit/filelistbox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <map>

using QuestionFiles::FieldReader;

using namespace QuestionFixtures;

namespace {

// Every file and folder under root, by path relative to it: a file's bytes, or "<folder>".
using Snapshot = std::map<QString, QByteArray>;

Snapshot snapshotOf(const QString &root)
{
    Snapshot snapshot;
    const QDir base(root);
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        snapshot[base.relativeFilePath(path)]
            = it.fileInfo().isDir() ? QByteArrayLiteral("<folder>") : readFile(path);
    }
    return snapshot;
}

QByteArray shippedSamples()
{
    return readFile(QStringLiteral(TORVALE_SAMPLES_DIR "/sample"));
}

} // namespace

class TstTorvaleFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesTheSamples();
    void samplesAreWholeQuestions();
    void laterStartChangesNothing_data();
    void laterStartChangesNothing();
    void failureIsToldAndTheMainMenuOpens_data();
    void failureIsToldAndTheMainMenuOpens();
};

void TstTorvaleFirstStart::firstStartWritesTheSamples()
{
    TorvaleWindow h(TorvaleWindow::DataRoot::Missing);
    QVERIFY(h.open());

    QCOMPARE(h.messages.messages, QStringList {});
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("main menu")));
    QCOMPARE(
        QDir(h.data().setsPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {QStringLiteral("sample")});
    const QByteArray sample = readFile(h.data().setsPath() + QStringLiteral("/sample"));
    QCOMPARE(sample, shippedSamples());
    QCOMPARE(sample.count("\r\n"), 100);

    QStringList numbers;
    QByteArray pool;
    for (int n = 1; n <= 10; ++n) {
        numbers.append(QString::number(n));
        pool += readFile(h.data().poolPath() + QLatin1Char('/') + QString::number(n));
    }
    QStringList entries = QDir(h.data().poolPath())
                              .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end(),
        [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(entries, numbers);
    QCOMPARE(pool, sample); // pool file k is question k of the set

    // The lists of the pickers show them.
    QCOMPARE(h->File1->listCount(), 10);
    QCOMPARE(h->File2->listCount(), 1);
}

// The shipped questions fit the boxes they would be typed into, in plain ASCII, and each has a
// question, four answers and a right letter a button can match.
void TstTorvaleFirstStart::samplesAreWholeQuestions()
{
    const QByteArray bytes = shippedSamples();
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(bytes.count("\r\n"), 100);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), 100);
    QCOMPARE(bytes.count('\r'), 100);
    QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; }));

    QFile file(QStringLiteral(TORVALE_SAMPLES_DIR "/sample"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    FieldReader reader(file);
    QSet<QString> firstLines;
    for (int question = 1; question <= 10; ++question) {
        QStringList fields;
        for (int i = 0; i < 10; ++i)
            fields.append(reader.readField());
        const QString where = QStringLiteral("question %1").arg(question);
        QVERIFY2(!fields[0].isEmpty(), qPrintable(where));
        for (int line = 0; line < 5; ++line)
            QVERIFY2(fields[line].size() <= 45, qPrintable(where));
        for (int answer = 5; answer < 9; ++answer)
            QVERIFY2(!fields[answer].isEmpty() && fields[answer].size() <= 40, qPrintable(where));
        QVERIFY2(QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D")})
                     .contains(fields[9]),
            qPrintable(where));
        firstLines.insert(fields[0]);
    }
    QVERIFY(reader.atEnd());
    QCOMPARE(firstLines.size(), 10);
}

void TstTorvaleFirstStart::laterStartChangesNothing_data()
{
    QTest::addColumn<bool>("userFiles");
    QTest::addColumn<bool>("folders");

    QTest::newRow("the user's own files") << true << true;
    QTest::newRow("empty folders") << false << true;
    QTest::newRow("a data root without its folders") << false << false;
}

// Only a data root that Torvale made itself receives the samples: anything there before is the
// user's, even when it is empty.
void TstTorvaleFirstStart::laterStartChangesNothing()
{
    QFETCH(bool, userFiles);
    QFETCH(bool, folders);
    TorvaleWindow h(TorvaleWindow::DataRoot::Missing);
    QVERIFY(QDir().mkpath(h.data().root()));
    if (folders) {
        QVERIFY(QDir().mkpath(h.data().setsPath()));
        QVERIFY(QDir().mkpath(h.data().poolPath()));
    }
    if (userFiles) {
        writeFile(h.data().setsPath() + QStringLiteral("/sample"), bytesOf(record(1)));
        writeFile(h.data().setsPath() + QStringLiteral("/algebra"),
            bytesOf(record(2)) + bytesOf(record(3)));
        writePool(h.data().poolPath(), {1, 2, 3});
        writeFile(h.data().poolPath() + QStringLiteral("/notes.txt"), "kept\n");
    }
    Snapshot expected = snapshotOf(h.data().root());
    expected[QStringLiteral("sets")] = QByteArrayLiteral("<folder>");
    expected[QStringLiteral("randomfolder")] = QByteArrayLiteral("<folder>");

    QVERIFY(h.open());
    QCOMPARE(h.messages.messages, QStringList {});
    QVERIFY(snapshotOf(h.data().root()) == expected);
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("main menu")));
}

void TstTorvaleFirstStart::failureIsToldAndTheMainMenuOpens_data()
{
    QTest::addColumn<QString>("inTheWay"); // a file where a folder belongs; empty: none
    QTest::addColumn<QString>("messageStart"); // the path relative to the data root follows

    QTest::newRow("a file as the data root")
        << QStringLiteral(".") << QStringLiteral("Could not create ");
    QTest::newRow("a file as the sets folder")
        << QStringLiteral("sets") << QStringLiteral("Could not create ");
    QTest::newRow("samples refused by the system")
        << QString() << QStringLiteral("Could not save ");
}

void TstTorvaleFirstStart::failureIsToldAndTheMainMenuOpens()
{
    QFETCH(QString, inTheWay);
    QFETCH(QString, messageStart);
    TorvaleWindow h(TorvaleWindow::DataRoot::Missing);
    QString failedPath;
    if (!inTheWay.isEmpty()) {
        failedPath = QDir::cleanPath(h.data().root() + QLatin1Char('/') + inTheWay);
        if (inTheWay != QLatin1String("."))
            QVERIFY(QDir().mkpath(h.data().root()));
        writeFile(failedPath, "the user's file\n");
        QVERIFY(h.open());
        QCOMPARE(readFile(failedPath), QByteArrayLiteral("the user's file\n"));
    } else {
#ifdef Q_OS_UNIX
        failedPath = h.data().setsPath() + QStringLiteral("/sample");
        {
            const SimulatedFullDisk fullDisk(100);
            QVERIFY(h.open());
        }
        // The set is put back as it was, that is not there at all.
        QVERIFY(!QFile::exists(failedPath));
#else
        QSKIP("Needs a file size limit of the system");
#endif
    }

    QCOMPARE(h.messages.messages.size(), 1);
    const QString message = h.messages.messages.first();
    const QString expectedStart
        = messageStart + QDir::toNativeSeparators(failedPath) + QStringLiteral(": ");
    QVERIFY2(message.startsWith(expectedStart), qPrintable(message));
    QVERIFY2(message.size() > expectedStart.size(), qPrintable(message)); // the system's reason
    QCOMPARE(h.shownControls(), screenControls(QStringLiteral("main menu")));
}

QTEST_MAIN(TstTorvaleFirstStart)
#include "tst_torvalefirststart.moc"
