// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lockowner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace QuestionFiles {

namespace LockOwner {

namespace {

QByteArray machineName()
{
#ifdef Q_OS_WIN
    // As QLockFile names it there: without a name lookup.
    return qEnvironmentVariable("COMPUTERNAME").toUtf8();
#else
    return QSysInfo::machineHostName().toUtf8();
#endif
}

#ifdef Q_OS_LINUX
// The file name of the program running under that process id, as QLockFile finds it; empty
// when it cannot be known (a process of another user), "/" when no process has that id.
QByteArray programNameOf(qint64 pid)
{
    const QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (target.isEmpty())
        return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)) ? QByteArray() : "/";
    QString name = QFileInfo(target).fileName();
    name.remove(QLatin1String(" (deleted)"));
    return QFile::encodeName(name);
}
#endif

#ifdef Q_OS_WIN
// The program a process runs, named as QLockFile names it there: its file name without the
// extension. Empty when it cannot be known.
QByteArray programNameOf(HANDLE process)
{
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    if (!::QueryFullProcessImageNameW(process, 0, path, &length))
        return {};
    return QFileInfo(QString::fromWCharArray(path, int(length))).completeBaseName().toUtf8();
}
#endif

QByteArray thisProgramName()
{
#ifdef Q_OS_LINUX
    return programNameOf(QCoreApplication::applicationPid());
#elif defined(Q_OS_WIN)
    return programNameOf(::GetCurrentProcess());
#else
    if (!QCoreApplication::instance())
        return {};
    return QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
#endif
}

// Whether a process runs under that id and, where its program can be told, it is that program.
bool isRunning(qint64 pid, const QByteArray &program)
{
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
#endif
#ifdef Q_OS_LINUX
    const QByteArray running = programNameOf(pid);
    if (!running.isEmpty()
        && running != QFile::encodeName(QFileInfo(QFile::decodeName(program)).fileName()))
        return false;
#elif defined(Q_OS_WIN)
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        // A process of another user is there all the same; an id nothing runs under is not.
        return ::GetLastError() == ERROR_ACCESS_DENIED;
    DWORD exitCode = 0;
    const bool active = ::GetExitCodeProcess(process, &exitCode) && exitCode == DWORD(STILL_ACTIVE);
    const QByteArray running = active ? programNameOf(process) : QByteArray();
    ::CloseHandle(process);
    if (!active || (!running.isEmpty() && running != program))
        return false;
#else
    Q_UNUSED(pid);
    Q_UNUSED(program);
#endif
    return true;
}

} // namespace

QByteArray thisProcess()
{
    static const QByteArray lines = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + thisProgramName() + '\n' + machineName() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
    return lines;
}

bool isGoneFromThisMachine(const QByteArray &lines)
{
    const QList<QByteArray> fields = lines.split('\n');
    bool pidOk = false;
    const qint64 pid = fields.value(0).toLongLong(&pidOk);
    if (!pidOk || pid <= 0)
        return false;
    const QByteArray hostName = fields.value(2);
    const QByteArray hostId = fields.value(3);
    const QByteArray bootId = fields.value(4);
    // The machine's id, where both know it, tells better than its name.
    const QByteArray ourHostId = QSysInfo::machineUniqueId();
    const bool thisMachine = !hostId.isEmpty() && !ourHostId.isEmpty()
        ? hostId == ourHostId
        : hostName.isEmpty() || hostName == machineName();
    if (!thisMachine)
        return false;
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return true;
    return !isRunning(pid, fields.value(1));
}

} // namespace LockOwner

} // namespace QuestionFiles
