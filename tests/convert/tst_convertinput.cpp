// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What torvale-convert reads: a regular file, or standard input for "-". Anything else is refused
// at once with the reason, without waiting on it or reading it, and so is more than an import
// reads, whatever its kind: memory stays bounded and nothing ends in a crash.

#include "convertrun.h"
#include "exchange/bounds.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using QuestionFixtures::writeFile;

class TstConvertInput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refused_data();
    void refused();
    void read_data();
    void read();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Makes the entries the rows read: a folder, a pipe, links to them and to a file, and files
    // past the size an import reads, which take no room on disk.
    void makeEntries();

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

constexpr long MemoryBoundKiB = 256 * 1024;
constexpr qint64 FiveHundredMegabytes = 500 * 1000 * 1000;

const QByteArray GoodGift = "Who's buried in Grant's tomb?{~Grant =Jefferson ~no one}\n\n"
                            "2+2? {=4 ~3}\n";

QStringList args(const char *line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '));
}

// A file of `size` bytes that holds `head` and then nothing: a hole the file system stores in no
// room at all.
void writeSparseFile(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(head), head.size());
    QVERIFY2(file.resize(size), qPrintable(file.errorString()));
}

// The kind of entry at `path` without following a link: S_IFREG, S_IFIFO ...; 0 for none.
unsigned kindOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

} // namespace

void TstConvertInput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    makeEntries();
}

void TstConvertInput::makeEntries()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    writeFile(path(QStringLiteral("good.gift")), GoodGift);
    writeFile(path(QStringLiteral("mixed.gift")), "2+2? {=4 ~3}\n\nWrite an essay. {}\n");
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder.gift")));
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.gift"))).constData(), 0600), 0);
    QVERIFY(
        QFile::link(path(QStringLiteral("folder.gift")), path(QStringLiteral("folder-link.gift"))));
    QVERIFY(QFile::link(path(QStringLiteral("pipe.gift")), path(QStringLiteral("pipe-link.gift"))));
    QVERIFY(QFile::link(path(QStringLiteral("good.gift")), path(QStringLiteral("good-link.gift"))));
    writeSparseFile(path(QStringLiteral("large.gift")), "Q {=a ~b}\n\n", FiveHundredMegabytes);
    writeSparseFile(path(QStringLiteral("large.csv")),
        "question line 1,answer A,answer B,right answer\n", FiveHundredMegabytes);
    writeSparseFile(path(QStringLiteral("past-the-bound.gift")), "Q {=a ~b}\n\n",
        Exchange::Bounds::MaxFileBytes + 1);
}

void TstConvertInput::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("error");

    const QString none = QStringLiteral("/dev/null");
    const QString notRegular = QStringLiteral("torvale-convert: Could not read %1: it is a %2, "
                                              "not a regular file");
    const QString tooLarge = QStringLiteral("torvale-convert: Could not read %1: it has %2 bytes, "
                                            "more than an import reads (52428800 bytes, 50 MiB)");
    QTest::newRow("a folder") << args("import DIR/folder.gift --set new") << none
                              << notRegular.arg(
                                     QStringLiteral("DIR/folder.gift"), QStringLiteral("folder"));
    QTest::newRow("a pipe") << args("import DIR/pipe.gift --set new") << none
                            << notRegular.arg(
                                   QStringLiteral("DIR/pipe.gift"), QStringLiteral("pipe"));
    QTest::newRow("a device") << args("import /dev/zero --from gift --pool") << none
                              << notRegular.arg(
                                     QStringLiteral("/dev/zero"), QStringLiteral("device"));
    QTest::newRow("a link to a folder")
        << args("import DIR/folder-link.gift --set new") << none
        << notRegular.arg(QStringLiteral("DIR/folder-link.gift"), QStringLiteral("folder"));
    QTest::newRow("a link to a pipe")
        << args("import DIR/pipe-link.gift --pool") << none
        << notRegular.arg(QStringLiteral("DIR/pipe-link.gift"), QStringLiteral("pipe"));
    QTest::newRow("GIFT of 500 MB")
        << args("import DIR/large.gift --set new") << none
        << tooLarge.arg(QStringLiteral("DIR/large.gift")).arg(FiveHundredMegabytes);
    QTest::newRow("CSV of 500 MB")
        << args("import DIR/large.csv --pool --keep-going") << none
        << tooLarge.arg(QStringLiteral("DIR/large.csv")).arg(FiveHundredMegabytes);
    QTest::newRow("one byte past the bound")
        << args("import DIR/past-the-bound.gift --set new") << none
        << tooLarge.arg(QStringLiteral("DIR/past-the-bound.gift"))
               .arg(Exchange::Bounds::MaxFileBytes + 1);
    QTest::newRow("standard input of 500 MB")
        << args("import - --set new") << QStringLiteral("DIR/large.gift")
        << tooLarge.arg(QStringLiteral("standard input")).arg(FiveHundredMegabytes);
    QTest::newRow("standard input without end")
        << args("import - --from csv --set new") << QStringLiteral("/dev/zero")
        << QStringLiteral("torvale-convert: Could not read standard input: it holds more than an "
                          "import reads (52428800 bytes, 50 MiB)");
}

// Refused with the reason and the summary line, in bounded memory; nothing waits, nothing is
// written, and the pipe is still a pipe.
void TstConvertInput::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QString, error);

    const ConvertRun::Outcome run = ConvertRun::run(
        arguments << QStringLiteral("--data-folder") << QStringLiteral("DIR/data"), m_dir->path(),
        input);
    QCOMPARE(run.signal, 0);
    QCOMPARE(run.errorLines, (QStringList {error, QStringLiteral("0 imported, 0 refused")}));
    QCOMPARE(run.exitCode, 1);
    if (ConvertRun::measuresMemory())
        QVERIFY2(run.peakKiB < MemoryBoundKiB, qPrintable(QString::number(run.peakKiB)));
    QVERIFY(QDir(path(QStringLiteral("data"))).isEmpty());
    QCOMPARE(kindOf(path(QStringLiteral("pipe.gift"))), unsigned(S_IFIFO));
    QCOMPARE(kindOf(path(QStringLiteral("folder.gift"))), unsigned(S_IFDIR));
}

void TstConvertInput::read_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("errorLines");

    const QString none = QStringLiteral("/dev/null");
    const QStringList both {QStringLiteral("2 imported, 0 refused (dry run: nothing written)")};
    QTest::newRow("a link to a file")
        << args("import DIR/good-link.gift --set new --dry-run") << none << both;
    QTest::newRow("standard input, its format named")
        << args("import - --from gift --set new --dry-run") << QStringLiteral("DIR/good.gift")
        << both;
    QTest::newRow("standard input, its format by its text")
        << args("import - --pool --dry-run") << QStringLiteral("DIR/good.gift") << both;
    QTest::newRow("standard input named in messages")
        << args("import - --set new --dry-run --keep-going") << QStringLiteral("DIR/mixed.gift")
        << QStringList {QStringLiteral("standard input:3: question 2: essay: only multiple choice "
                                       "with one right answer and true/false questions can be "
                                       "imported"),
               QStringLiteral("1 imported, 1 refused (dry run: nothing written)")};
}

// A link to a regular file is read as the file; standard input as a file of no name.
void TstConvertInput::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QStringList, errorLines);

    const ConvertRun::Outcome run = ConvertRun::run(
        arguments << QStringLiteral("--data-folder") << QStringLiteral("DIR/data"), m_dir->path(),
        input);
    QCOMPARE(run.errorLines, errorLines);
    QVERIFY(QDir(path(QStringLiteral("data"))).isEmpty());
}

QTEST_GUILESS_MAIN(TstConvertInput)
#include "tst_convertinput.moc"
