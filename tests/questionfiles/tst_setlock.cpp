// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock of a set, as another program finds it: nothing put at its name by a classmate jams
// it, a stale lock goes whoever left it (or the message says why it cannot), a fresh one is
// waited for, and version 1.0.0's QLockFile and this version keep out of each other.

#include "questionfiles/concurrentquestion.h"
#include "questionfiles/questionsets.h"
#include "support/questionfixtures.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using QuestionFiles::QuestionSets;
using QuestionFiles::Status;
using QuestionFixtures::bytesOf;
using QuestionFixtures::record;

class TstSetLock : public QObject
{
    Q_OBJECT

private slots:
    void jammedLock_data();
    void jammedLock();
    void qLockFileFindsThisVersionsLockHeld();
    void thisVersionFindsQLockFileHeld();
};

namespace {

const QString SetName = QStringLiteral("class set");
constexpr int WaitMilliseconds = 3000;

// The hidden names of a set's lock: its lock file (the name QLockFile had in 1.0.0) and the
// guard folder taken before it.
QString lockDigits(const QString &name)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QString lockPath(const QString &folder)
{
    return folder + QStringLiteral("/.lock-") + lockDigits(SetName);
}

QString guardPath(const QString &folder)
{
    return folder + QStringLiteral("/.guard-") + lockDigits(SetName);
}

// This machine's name and a program's, as QLockFile writes them here: Windows names the machine
// without a name lookup, and the program without its extension.
QString machineName()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("COMPUTERNAME");
#else
    return QSysInfo::machineHostName();
#endif
}

QString programName(const QString &path)
{
#ifdef Q_OS_WIN
    return QFileInfo(path).completeBaseName();
#else
    return QFileInfo(path).fileName();
#endif
}

// The lines QLockFile writes, for a process of this machine or of another.
QByteArray ownerLines(qint64 pid, bool thisMachine)
{
    if (!thisMachine)
        return QByteArray::number(pid)
            + "\ntorvale\nclassroom-pc-7\n0123456789abcdef0123456789abcdef\n"
              "6568f916-61aa-4a3f-b1ae-000000000000\n";
    return QByteArray::number(pid) + '\n' + programName(QStringLiteral(SET_LOCK_PROBE)).toUtf8()
        + '\n' + machineName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
}

// The id of a process that has ended: the probe, started without arguments and waited for.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral(SET_LOCK_PROBE), {});
    if (!process.waitForStarted())
        return 0;
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// Dates a file or folder (read-only ones too) back or ahead, as another machine's clock would.
void setModified(const QString &path, const QDateTime &time)
{
#ifdef Q_OS_WIN
    // Through a handle that may only change attributes, which a read-only file and a folder
    // also give.
    const HANDLE handle
        = ::CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
            FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    QVERIFY2(handle != INVALID_HANDLE_VALUE, qPrintable(path));
    // 100-nanosecond steps since 1601.
    const qint64 ticks = (time.toMSecsSinceEpoch() + 11644473600000LL) * 10000;
    const FILETIME stamp {DWORD(ticks), DWORD(ticks >> 32)};
    const bool set = ::SetFileTime(handle, nullptr, &stamp, &stamp);
    ::CloseHandle(handle);
    QVERIFY2(set, qPrintable(path));
#else
    const timespec times[2] = {{time.toSecsSinceEpoch(), 0}, {time.toSecsSinceEpoch(), 0}};
    QVERIFY2(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0,
        qPrintable(path));
#endif
}

// How a row jams the lock in the sets folder, before the probe appends.
enum class Jam {
    Pipe,
    LinkToSet,
    DanglingLink,
    PipeAtGuard,
    StaleReadOnlyLockOfAnotherUser,
    StaleLockInFolderWithoutWritePermission,
    StaleLockOfAnotherUserInStickyFolder,
    Folder,
    FreshLockFromAnotherHost,
    StaleLockFromAnotherHost,
    LockDatedAhead,
    LockHalfAMinuteOld,
    ReadOnlyLockOfEndedProcess,
    GuardLeftByCrash,
    FreshGuard,
};

#ifdef Q_OS_WIN
// Pipes, links and other users' files are POSIX's; Windows has the rest.
bool isPosixOnly(Jam jam)
{
    return jam <= Jam::StaleLockOfAnotherUserInStickyFolder;
}
#else
// Whether the row needs a user whom the file permissions bind: root passes them all.
bool needsUnprivilegedUser(Jam jam)
{
    return jam == Jam::StaleReadOnlyLockOfAnotherUser
        || jam == Jam::StaleLockInFolderWithoutWritePermission
        || jam == Jam::StaleLockOfAnotherUserInStickyFolder;
}

// The user the probe runs as: nobody when this test runs as root, to which the folder is given.
struct Probe
{
    QStringList command; // the program and its arguments before the probe's own
    uid_t uid = 0;
    gid_t gid = 0;
};

std::optional<Probe> unprivilegedProbe(QString *why)
{
    if (::geteuid() != 0) {
        return Probe {{}, ::geteuid(), ::getegid()};
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        *why = QStringLiteral("setpriv (util-linux) is missing: no unprivileged user to run as");
        return std::nullopt;
    }
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-u"), QStringLiteral("nobody")});
    id.waitForFinished();
    bool ok = false;
    const uid_t uid = id.readAllStandardOutput().trimmed().toUInt(&ok);
    if (!ok) {
        *why = QStringLiteral("there is no user nobody to run as");
        return std::nullopt;
    }
    id.start(QStringLiteral("id"), {QStringLiteral("-g"), QStringLiteral("nobody")});
    id.waitForFinished();
    const gid_t gid = id.readAllStandardOutput().trimmed().toUInt(&ok);
    return Probe {{setpriv, QStringLiteral("--reuid=%1").arg(uid),
                      QStringLiteral("--regid=%1").arg(gid), QStringLiteral("--clear-groups")},
        uid, gid};
}
#endif

} // namespace

Q_DECLARE_METATYPE(Jam)

void TstSetLock::jammedLock_data()
{
    QTest::addColumn<Jam>("jam");
    // "saved", or the message with SET, LOCK and GUARD for their paths.
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("waits"); // whether it waits the whole lock wait, or answers at once

    const QString notALock = QStringLiteral("Could not save SET: LOCK is not a lock file.");
    const QString inUse
        = QStringLiteral("Could not save SET: the set is in use by another program.");
    const QString saved = QStringLiteral("saved");
    QTest::newRow("pipe at the lock's name") << Jam::Pipe << notALock << false;
    QTest::newRow("folder at the lock's name") << Jam::Folder << notALock << false;
    QTest::newRow("link to the set at the lock's name") << Jam::LinkToSet << notALock << false;
    QTest::newRow("dangling link at the lock's name") << Jam::DanglingLink << notALock << false;
    QTest::newRow("pipe at the guard's name")
        << Jam::PipeAtGuard << QStringLiteral("Could not save SET: GUARD is not a lock file.")
        << false;
    QTest::newRow("stale read-only lock of another user")
        << Jam::StaleReadOnlyLockOfAnotherUser << saved << false;
    QTest::newRow("stale lock in a sets folder without write permission")
        << Jam::StaleLockInFolderWithoutWritePermission
        << QStringLiteral("Could not save SET: the lock LOCK is stale and cannot be removed: "
                          "Permission denied")
        << false;
    QTest::newRow("stale lock of another user in a sticky sets folder")
        << Jam::StaleLockOfAnotherUserInStickyFolder
        << QStringLiteral("Could not save SET: the lock LOCK is stale and cannot be removed: "
                          "Operation not permitted")
        << false;
    QTest::newRow("fresh lock from another host") << Jam::FreshLockFromAnotherHost << inUse << true;
    QTest::newRow("stale lock from another host")
        << Jam::StaleLockFromAnotherHost << saved << false;
    // A server whose clock is ahead stamps a fresh lock in this machine's future.
    QTest::newRow("lock dated five minutes ahead") << Jam::LockDatedAhead << inUse << true;
    QTest::newRow("lock half a minute old") << Jam::LockHalfAMinuteOld << inUse << true;
    QTest::newRow("read-only lock of an ended process of this machine")
        << Jam::ReadOnlyLockOfEndedProcess << saved << false;
    QTest::newRow("guard left by a crash") << Jam::GuardLeftByCrash << saved << false;
    QTest::newRow("fresh guard of another program") << Jam::FreshGuard << inUse << true;
}

void TstSetLock::jammedLock()
{
    QFETCH(Jam, jam);
    QFETCH(QString, outcome);
    QFETCH(bool, waits);

    QStringList probeCommand; // the program and its arguments before the probe's own
#ifdef Q_OS_WIN
    if (isPosixOnly(jam))
        QSKIP("pipes, links and the files of other users are POSIX's own");
#else
    Probe probe {{}, ::geteuid(), ::getegid()};
    if (needsUnprivilegedUser(jam)) {
        QString why;
        const std::optional<Probe> unprivileged = unprivilegedProbe(&why);
        if (!unprivileged)
            QSKIP(qPrintable(why));
        probe = *unprivileged;
        if (probe.uid == ::geteuid() && jam != Jam::StaleLockInFolderWithoutWritePermission)
            QSKIP("a lock of another user needs root to be made");
    }
    probeCommand = probe.command;
#endif

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The user the probe runs as reaches the sets folder, and owns it where it may write there.
    QVERIFY(QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ExeGroup | QFileDevice::ExeOther));
    const QString folder = dir.filePath(QStringLiteral("sets"));
    QVERIFY(QDir().mkdir(folder));
    const QString set = folder + QLatin1Char('/') + SetName;
    QuestionFixtures::writeFile(set, bytesOf(record(1)));
    const QString lock = lockPath(folder);
    const QString guard = guardPath(folder);
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime longAgo(QDate(2000, 1, 1), QTime(12, 0));

    const auto writeLock = [&](const QByteArray &lines, const QDateTime &time) {
        QuestionFixtures::writeFile(lock, lines);
        setModified(lock, time);
    };
    switch (jam) {
#ifdef Q_OS_UNIX
    case Jam::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0666), 0);
        break;
    case Jam::LinkToSet:
        QVERIFY(QFile::link(set, lock));
        break;
    case Jam::DanglingLink:
        QVERIFY(QFile::link(folder + QStringLiteral("/nothing"), lock));
        break;
    case Jam::PipeAtGuard:
        QCOMPARE(::mkfifo(QFile::encodeName(guard).constData(), 0666), 0);
        break;
    case Jam::StaleReadOnlyLockOfAnotherUser:
        writeLock(ownerLines(1234, false), longAgo);
        QVERIFY(QFile::setPermissions(
            lock, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), probe.uid, probe.gid), 0);
        QCOMPARE(::chown(QFile::encodeName(set).constData(), probe.uid, probe.gid), 0);
        break;
    case Jam::StaleLockInFolderWithoutWritePermission:
        writeLock(ownerLines(1234, false), longAgo);
        QCOMPARE(::chown(QFile::encodeName(set).constData(), probe.uid, probe.gid), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        break;
    case Jam::StaleLockOfAnotherUserInStickyFolder:
        writeLock(ownerLines(1234, false), longAgo);
        QVERIFY(QFile::setPermissions(
            lock, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(::chown(QFile::encodeName(set).constData(), probe.uid, probe.gid), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        break;
#else
    case Jam::Pipe:
    case Jam::LinkToSet:
    case Jam::DanglingLink:
    case Jam::PipeAtGuard:
    case Jam::StaleReadOnlyLockOfAnotherUser:
    case Jam::StaleLockInFolderWithoutWritePermission:
    case Jam::StaleLockOfAnotherUserInStickyFolder:
        QFAIL("skipped above");
#endif
    case Jam::Folder:
        QVERIFY(QDir().mkdir(lock));
        break;
    case Jam::FreshLockFromAnotherHost:
        writeLock(ownerLines(1234, false), now);
        break;
    case Jam::StaleLockFromAnotherHost:
        writeLock(ownerLines(1234, false), longAgo);
        break;
    case Jam::LockDatedAhead:
        writeLock(ownerLines(1234, false), now.addSecs(5 * 60));
        break;
    case Jam::LockHalfAMinuteOld:
        writeLock(ownerLines(1234, false), now.addSecs(-30));
        break;
    case Jam::ReadOnlyLockOfEndedProcess: {
        const qint64 pid = endedProcessId();
        QVERIFY(pid > 0);
        writeLock(ownerLines(pid, true), now);
        QVERIFY(QFile::setPermissions(
            lock, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        break;
    }
    case Jam::GuardLeftByCrash:
        QVERIFY(QDir().mkdir(guard));
        setModified(guard, longAgo);
        break;
    case Jam::FreshGuard:
        QVERIFY(QDir().mkdir(guard));
        break;
    }
    if (QTest::currentTestFailed())
        return;

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Read as text: lines end in a carriage return too on Windows.
    process.start(probeCommand.isEmpty() ? QStringLiteral(SET_LOCK_PROBE) : probeCommand[0],
        probeCommand.mid(1)
            + (probeCommand.isEmpty() ? QStringList()
                                      : QStringList {QStringLiteral(SET_LOCK_PROBE)})
            + QStringList {QStringLiteral("append"), folder, SetName,
                QString::number(WaitMilliseconds)},
        QIODevice::ReadWrite | QIODevice::Text);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    // None hangs: each answers within the wait and a margin for starting a program.
    QVERIFY(process.waitForFinished(WaitMilliseconds + 10 * 1000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QStringList lines
        = QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY(lines.size() >= 2);
    const QString expected = QString(outcome)
                                 .replace(QLatin1String("SET"), QDir::toNativeSeparators(set))
                                 .replace(QLatin1String("LOCK"), QDir::toNativeSeparators(lock))
                                 .replace(QLatin1String("GUARD"), QDir::toNativeSeparators(guard));
    QCOMPARE(lines[0], expected);
    const int took = lines[1].toInt();
    qInfo("%s after %d ms", qPrintable(lines[0]), took);
    if (waits)
        QVERIFY2(took >= WaitMilliseconds && took < WaitMilliseconds + 2000,
            qPrintable(QString::number(took)));
    else
        QVERIFY2(took < 2000, qPrintable(QString::number(took)));

    // The set took the question exactly when it was saved, and then nothing of the lock stayed.
    if (outcome == QLatin1String("saved")) {
        QCOMPARE(QuestionFixtures::readFile(set),
            bytesOf(record(1)) + bytesOf(concurrentQuestion(QStringLiteral("probe"), 1)));
        QCOMPARE(QDir(folder).entryList(
                     QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList {SetName});
    } else {
        QCOMPARE(QuestionFixtures::readFile(set), bytesOf(record(1)));
    }
}

// Version 1.0.0 took a set's lock with QLockFile: while this version holds it, a QLockFile on the
// same name finds it held by this process, of this machine, and does not take it as stale.
void TstSetLock::qLockFileFindsThisVersionsLockHeld()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::optional<bool> lockedOut;
    qint64 pid = 0;
    QString hostName;
    QString program;
    const QuestionSets holder(dir.path(), [&](QFile &file, const char *data, qint64 size) {
        QLockFile versionOne(lockPath(dir.path()));
        versionOne.setStaleLockTime(std::chrono::seconds(60));
        lockedOut = !versionOne.tryLock(0) && versionOne.error() == QLockFile::LockFailedError;
        versionOne.getLockInfo(&pid, &hostName, &program);
        return file.write(data, size);
    });
    QVERIFY(holder.append(SetName, record(1)).ok());
    QVERIFY(lockedOut);
    QVERIFY(*lockedOut);
    QCOMPARE(pid, QCoreApplication::applicationPid());
    QCOMPARE(hostName, machineName());
    QCOMPARE(program, programName(QCoreApplication::applicationFilePath()));

    // Let go, it is free for 1.0.0 again, and nothing of it stayed.
    QLockFile versionOne(lockPath(dir.path()));
    QVERIFY(versionOne.tryLock(0));
    versionOne.unlock();
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList {SetName});
}

// And while 1.0.0 holds it, this version waits, says the set is in use, and takes it once it is
// let go.
void TstSetLock::thisVersionFindsQLockFileHeld()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QLockFile versionOne(lockPath(dir.path()));
    versionOne.setStaleLockTime(std::chrono::seconds(60));
    QVERIFY(versionOne.tryLock(0));

    QuestionSets sets(dir.path());
    sets.setLockWait(std::chrono::milliseconds(300));
    const Status appended = sets.append(SetName, record(1));
    QVERIFY(!appended.ok());
    QCOMPARE(appended.error().message(),
        QStringLiteral("Could not save %1: the set is in use by another program.")
            .arg(QDir::toNativeSeparators(dir.filePath(SetName))));
    QVERIFY(!QFileInfo::exists(dir.filePath(SetName)));

    versionOne.unlock();
    QVERIFY(sets.append(SetName, record(1)).ok());
    QCOMPARE(QuestionFixtures::readFile(dir.filePath(SetName)), bytesOf(record(1)));
}

QTEST_GUILESS_MAIN(TstSetLock)
#include "tst_setlock.moc"
