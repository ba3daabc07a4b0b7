// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory stays bounded whatever a set holds: a line of 100 MB, or 2 GB of NUL bytes, is refused
// as no question line, read in a child process whose peak memory growth is measured.

#include "questionfiles/questionpool.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstReadMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void hugeSetIsRefusedInBoundedMemory_data();
    void hugeSetIsRefusedInBoundedMemory();
    void poolDrawPassesOverAHugeFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

constexpr long MaxGrowthKiB = 64 * 1024;
constexpr qint64 HundredMegabytes = 100 * 1000 * 1000;

// A file of one short line, then a line of `size` bytes of 'x'; written a megabyte at a time.
void writeLongLine(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QVERIFY(file.write("short line\r\n") > 0);
    const QByteArray block(1 << 20, 'x');
    for (qint64 left = size; left > 0; left -= block.size())
        QVERIFY(file.write(block.constData(), std::min<qint64>(left, block.size())) > 0);
    QVERIFY(file.write("\r\n") == 2);
}

// Runs the probe; its peak growth in KiB and what it read, line by line.
std::pair<long, QStringList> probe(const QStringList &args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(MEMORY_PROBE), args);
    if (!process.waitForFinished(120 * 1000) || process.exitCode() != 0)
        return {-1, {}};
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    const long growth = lines.takeFirst().toLong();
    lines.removeAll(QString());
    return {growth, lines};
}

} // namespace

void TstReadMemory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstReadMemory::hugeSetIsRefusedInBoundedMemory_data()
{
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<int>("line");

    QTest::newRow("one line of 100 MB") << false << 2;
    QTest::newRow("2 GB of NUL bytes") << true << 1;
}

void TstReadMemory::hugeSetIsRefusedInBoundedMemory()
{
    QFETCH(bool, sparse);
    QFETCH(int, line);
    const QString path = m_dir->filePath(QStringLiteral("huge"));
    if (sparse) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(2) << 30)); // a hole: no disk space taken
    } else {
        writeLongLine(path, HundredMegabytes);
    }

    const auto [growth, results]
        = probe({QStringLiteral("set"), m_dir->path(), QStringLiteral("huge")});
    QVERIFY2(growth >= 0, "the probe did not end well");
    QVERIFY2(growth < MaxGrowthKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
    const QString message
        = QStringLiteral("Could not read %1: line %2 is longer than 65536 characters.")
              .arg(QDir::toNativeSeparators(path))
              .arg(line);
    // Counting, the question window and the whole set all say so.
    QCOMPARE(results, QStringList(3, message));
}

void TstReadMemory::poolDrawPassesOverAHugeFile()
{
    QuestionFixtures::writePool(m_dir->path(), {1});
    writeLongLine(m_dir->filePath(QStringLiteral("2")), HundredMegabytes);

    const auto [growth, results] = probe({QStringLiteral("draw"), m_dir->path()});
    QVERIFY2(growth >= 0, "the probe did not end well");
    QVERIFY2(growth < MaxGrowthKiB, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
    // Drawn first (r = 0.99 picks file 2 of 2), it is skipped like a vanished file.
    QCOMPARE(results, QStringList {QStringLiteral("1")});
}

QTEST_GUILESS_MAIN(TstReadMemory)
#include "tst_readmemory.moc"
