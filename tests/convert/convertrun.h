// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The real torvale-convert, run as a user runs it, in a child process of its own whose cost is
// measured: its peak memory and processor time are its own (and at most the test's own size more,
// which the child starts as a copy of).
namespace ConvertRun {

struct Outcome
{
    int exitCode = -1; // -1 when it did not end by itself
    int signal = 0; // the signal that ended it, or 0
    QByteArray out;
    QStringList errorLines; // standard error, one line each, the test's folder written as DIR
    long peakKiB = -1; // the most memory it held at once
    long cpuMilliseconds = -1; // user and system time
};

// Runs torvale-convert in `folder` with the arguments, "DIR/" in them standing for `folder`, and
// standard input read from `input` (where "DIR/" stands for it too). A run that takes more than a
// minute (waiting on a pipe, say) is ended by SIGALRM, and one that takes far more memory than it
// should ends when it reaches 2 GiB (except under a sanitizer, which needs more).
Outcome run(QStringList arguments, const QString &folder,
    const QString &input = QStringLiteral("/dev/null"));

// Whether peak memory measured means anything: not under a sanitizer, whose shadow memory counts.
bool measuresMemory();

} // namespace ConvertRun
