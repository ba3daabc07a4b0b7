// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an export goes: standard output, a new regular file, or an existing one with --force.
// A pipe, folder, link or device is never replaced or written through, not even with --force,
// and the message says why; the entry is what it was afterwards.

#include "convertrun.h"
#include "support/questionfixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using QuestionFixtures::readFile;
using QuestionFixtures::writeFile;

// The tests for where an export goes. init gives each test a new temporary folder holding the set
// "quiz" and an empty pool. Each run of the converter goes through ConvertRun, with that folder's
// path passed alongside arguments that name their paths as DIR/...
class TstConvertOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void target_data();
    void target();
    void standardOutput();

private:
    // Resolves a name inside the current test's folder, so it is only meaningful after init has
    // run.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced in every init, so the previous test's folder and everything made in it, pipes and
    // links included, goes away with the old QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// The bytes of an existing file or link target that a refused export must leave exactly as they
// are.
const QByteArray Kept = "keep me";

// What stands at a path, as far as a write through it could change it.
struct Entry
{
    // Masked with S_IFMT, so only the file type counts and a change of permission bits alone does
    // not make two entries differ.
    unsigned kind = 0; // S_IFREG, S_IFIFO ... without following a link; 0 for nothing
    // Set only for character and block devices, so two devices with different numbers do not
    // compare equal.
    dev_t device = 0; // a device's number
    // Read only for regular files; for a link it stays empty, because the link is not followed.
    QByteArray content; // a regular file's bytes
    // Set only for a symbolic link, so pointing the link elsewhere shows up as a difference.
    QString linkTarget;

    // The defaulted comparison checks all four fields, so any change of kind, device, bytes or
    // link target fails the comparison after a refused export.
    friend bool operator==(const Entry &, const Entry &) = default;
};

// lstat describes a link itself and does not follow it. When the path is missing, the Entry stays
// all zero and empty, which is how "nothing there" compares.
Entry entryAt(const QString &path)
{
    Entry entry;
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return entry;
    entry.kind = info.st_mode & S_IFMT;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        entry.device = info.st_rdev;
    if (S_ISREG(info.st_mode))
        entry.content = readFile(path);
    if (S_ISLNK(info.st_mode))
        entry.linkTarget = QFile::symLinkTarget(path);
    return entry;
}

// The names in a folder, hidden ones too, sorted.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

void TstConvertOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writeFile(path(QStringLiteral("data/sets/quiz")),
        QuestionFixtures::recordsBytes({"What is 2+2?|||||3|4|5|22|B"}));
    // Must come after the write of data/sets/quiz. QDir::mkdir does not make parent folders, and
    // that write is what makes "data" exist.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data/randomfolder")));
}

// Each row puts one kind of entry at DIR/out and says whether an export onto it with the given
// options must succeed or fail with the given message.
void TstConvertOutput::target_data()
{
    QTest::addColumn<QString>("kind"); // what stands at DIR/out before the export
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error"); // empty when the export is written

    const QStringList none;
    const QStringList force {QStringLiteral("--force")};
    // Every kind that is not a regular file gets the same message, with only the kind's word
    // filled in.
    const QString notRegular
        = QStringLiteral("torvale-convert: Could not save DIR/out: it is a %1, not a regular file");
    QTest::newRow("a new file") << QStringLiteral("nothing") << none << QString();
    QTest::newRow("a file that exists")
        << QStringLiteral("file") << none
        << QStringLiteral("torvale-convert: Could not save DIR/out: the file exists; give --force "
                          "to replace it");
    QTest::newRow("a file that exists, with --force")
        << QStringLiteral("file") << force << QString();
    QTest::newRow("a pipe") << QStringLiteral("pipe") << none << notRegular.arg(u"pipe");
    QTest::newRow("a pipe, with --force")
        << QStringLiteral("pipe") << force << notRegular.arg(u"pipe");
    // Even a dry run with --force must check the target and refuse the pipe. The summary then
    // carries the dry-run note, as target expects.
    QTest::newRow("a pipe, dry run")
        << QStringLiteral("pipe")
        << QStringList {QStringLiteral("--force"), QStringLiteral("--dry-run")}
        << notRegular.arg(u"pipe");
    QTest::newRow("a folder, with --force")
        << QStringLiteral("folder") << force << notRegular.arg(u"folder");
    // With the link dangling, a write through it would create "elsewhere", so target's check of
    // that path catches it.
    QTest::newRow("a dangling link, with --force")
        << QStringLiteral("dangling link") << force << notRegular.arg(u"symbolic link");
    QTest::newRow("a link to a file, with --force")
        << QStringLiteral("link to a file") << force << notRegular.arg(u"symbolic link");
    QTest::newRow("a device, with --force")
        << QStringLiteral("device") << force << notRegular.arg(u"device");
}

// Builds the entry, takes snapshots, then exports once to standard output as a reference and once
// with -o DIR/out and the row's options.
void TstConvertOutput::target()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, options);
    QFETCH(QString, error);

    const QString out = path(QStringLiteral("out"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    // The POSIX calls below need the path in the local 8-bit encoding.
    const QByteArray outName = QFile::encodeName(out);
    if (kind == QLatin1String("file")) {
        writeFile(out, Kept);
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(outName.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(out));
    } else if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(elsewhere, out));
    } else if (kind == QLatin1String("link to a file")) {
        writeFile(elsewhere, Kept);
        QVERIFY(QFile::link(elsewhere, out));
    } else if (kind == QLatin1String("device")) {
        // A device like /dev/full, made here: the real one is never a test's target.
        if (::mknod(outName.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            QSKIP(qPrintable(QStringLiteral("cannot make a device here (%1): making one needs "
                                            "root")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    }
    // Taken after the entry is made, so a refused export must leave the freshly made pipe, folder,
    // link or device itself in place.
    const Entry before = entryAt(out);
    const Entry elsewhereBefore = entryAt(elsewhere);
    const QStringList entriesBefore = entriesOf(m_dir->path());

    const QStringList common {QStringLiteral("--data-folder"), QStringLiteral("DIR/data")};
    // This run's bytes are what a successful -o write must contain, so the file comparison below
    // does not depend on the export format.
    const ConvertRun::Outcome toStandardOutput = ConvertRun::run(
        QStringList {QStringLiteral("export"), QStringLiteral("quiz")} + common, m_dir->path());
    QCOMPARE(toStandardOutput.exitCode, 0);
    const ConvertRun::Outcome run
        = ConvertRun::run(QStringList {QStringLiteral("export"), QStringLiteral("quiz"),
                              QStringLiteral("-o"), QStringLiteral("DIR/out")}
                + options + common,
            m_dir->path());
    // Zero means the converter ended by exiting, not by being stopped by a signal during its
    // attempt on the entry.
    QCOMPARE(run.signal, 0);
    if (error.isEmpty()) {
        QCOMPARE(run.errorLines, QStringList {QStringLiteral("1 exported, 0 refused")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(entryAt(out).kind, unsigned(S_IFREG));
        QCOMPARE(readFile(out), toStandardOutput.out);
    } else {
        // Nothing is counted as exported when the target is refused, and the dry-run note appears
        // only when --dry-run was given.
        const QString summary = options.contains(QStringLiteral("--dry-run"))
            ? QStringLiteral("0 exported, 0 refused (dry run: nothing written)")
            : QStringLiteral("0 exported, 0 refused");
        QCOMPARE(run.errorLines, (QStringList {error, summary}));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(entryAt(out), before);
    }
    // Checked in every row. For the link rows it proves nothing was written through the link; for
    // the others, "elsewhere" must stay absent.
    QCOMPARE(entryAt(elsewhere), elsewhereBefore);
    // Nothing left beside it, such as a temporary file of a write given up.
    QStringList entries = entriesBefore;
    // Only the "a new file" row adds a name: "out" did not exist before and the export succeeded.
    // In the "file" row "out" is already in the listing.
    if (!entries.contains(QStringLiteral("out")) && error.isEmpty())
        entries.append(QStringLiteral("out"));
    entries.sort();
    QCOMPARE(entriesOf(m_dir->path()), entries);
}

// -o - is standard output, as no -o is.
void TstConvertOutput::standardOutput()
{
    // Exports "quiz" as CSV to standard output; the runs differ only in whether "-o -" is added.
    const QStringList export_ {QStringLiteral("export"), QStringLiteral("quiz"),
        QStringLiteral("--to"), QStringLiteral("csv"), QStringLiteral("--data-folder"),
        QStringLiteral("DIR/data")};
    const QStringList entriesBefore = entriesOf(m_dir->path());
    const ConvertRun::Outcome plain = ConvertRun::run(export_, m_dir->path());
    const ConvertRun::Outcome dash = ConvertRun::run(
        export_ + QStringList {QStringLiteral("-o"), QStringLiteral("-")}, m_dir->path());
    QCOMPARE(dash.errorLines, QStringList {QStringLiteral("1 exported, 0 refused")});
    QCOMPARE(dash.exitCode, 0);
    // The CSV header starts with the first field's name, which shows the output really is CSV and
    // not just two equal empty outputs.
    QVERIFY(dash.out.startsWith("question line 1,"));
    QCOMPARE(dash.out, plain.out);
    // No file named "-" or anything else was created in the folder.
    QCOMPARE(entriesOf(m_dir->path()), entriesBefore);
}

QTEST_GUILESS_MAIN(TstConvertOutput)
#include "tst_convertoutput.moc"
