// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convertrun.h"

#include "support/questionfixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ under AddressSanitizer, and Clang reports it through
// __has_feature.
#define CONVERT_RUN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CONVERT_RUN_SANITIZED 1
#endif
#endif

namespace ConvertRun {

namespace {

constexpr unsigned RunSeconds = 60;
// 2 << 30 bytes, 2 GiB, as the cap on the child's address space.
constexpr rlim_t MaxAddressSpace = rlim_t(2) << 30;

long milliseconds(const timeval &time)
{
    // E.g. 1 s and 500000 µs give 1500 ms; leftover microseconds under a millisecond are dropped.
    return long(time.tv_sec) * 1000 + long(time.tv_usec) / 1000;
}

// In the child between fork() and exec(): only calls that are safe there.
[[noreturn]] void becomeProgram(char *const *argv, const char *folder, const char *input,
    const char *outPath, const char *errorPath)
{
    // Whatever it writes by a relative name lands in the test's folder, not in the build's.
    if (::chdir(folder) != 0)
        ::_exit(127);
    // Opened after chdir(), so a relative name is taken from the test's folder.
    const int in = ::open(input, O_RDONLY);
    const int out = ::open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int error = ::open(errorPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // 127 stands for any failure to set up the streams or to start the program, and reaches the
    // parent as exit code 127.
    if (in < 0 || out < 0 || error < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0
        || ::dup2(error, 2) < 0)
        ::_exit(127);
#ifndef CONVERT_RUN_SANITIZED
    // An allocation past this limit fails in the child instead of growing its memory without end.
    const rlimit addressSpace {MaxAddressSpace, MaxAddressSpace};
    ::setrlimit(RLIMIT_AS, &addressSpace);
#endif
    ::alarm(RunSeconds);
    ::execv(argv[0], argv);
    ::_exit(127);
}

} // namespace

// Decided at compile time by the same sanitizer check as the memory limit.
bool measuresMemory()
{
#ifdef CONVERT_RUN_SANITIZED
    return false;
#else
    return true;
#endif
}

Outcome run(QStringList arguments, const QString &folder, const QString &input)
{
    arguments.replaceInStrings(QStringLiteral("DIR/"), folder + QLatin1Char('/'));
    QTemporaryDir streams;
    const QString outPath = streams.filePath(QStringLiteral("out"));
    const QString errorPath = streams.filePath(QStringLiteral("error"));

    // Everything the child needs is made before fork(): it must not allocate.
    std::vector<QByteArray> encoded {QFile::encodeName(QString::fromUtf8(CONVERT_PROGRAM))};
    for (const QString &argument : std::as_const(arguments))
        encoded.push_back(argument.toLocal8Bit());
    // The pointers point into the buffers of encoded, filled in full beforehand, so they stay
    // valid across fork() and execv().
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray inputName
        = QFile::encodeName(QString(input).replace(QStringLiteral("DIR/"), folder + u'/'));
    const QByteArray outName = QFile::encodeName(outPath);
    const QByteArray errorName = QFile::encodeName(errorPath);

    const pid_t child = ::fork();
    if (child == 0)
        becomeProgram(argv.data(), folderName.constData(), inputName.constData(),
            outName.constData(), errorName.constData());
    Outcome outcome;
    // fork() failed: the default Outcome, exit code -1, signal 0 and no measures.
    if (child < 0)
        return outcome;
    int status = 0;
    rusage usage {};
    // Retried when a signal interrupts the wait; any other error gives the default Outcome, as if
    // nothing had run.
    while (::wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return outcome;
    }
    // A child ended by SIGALRM from the alarm keeps exitCode -1 and records the signal instead.
    if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    // Taken from the rusage of this one child, filled in by wait4().
    outcome.peakKiB = usage.ru_maxrss;
    outcome.cpuMilliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    outcome.out = QuestionFixtures::readFile(outPath);
    // Trimmed so a final newline adds no empty last line; empty standard error still yields one
    // empty line.
    const QString errors = QString::fromLocal8Bit(QuestionFixtures::readFile(errorPath))
                               .trimmed()
                               .replace(folder, QStringLiteral("DIR"));
    outcome.errorLines = errors.split(QLatin1Char('\n'));
    return outcome;
}

} // namespace ConvertRun
