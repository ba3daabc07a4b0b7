// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The real torvale-convert run as a user runs it, through QProcess, on every system.
namespace ConvertProcess {

struct Run
{
    int exitCode = -1; // -1 when it did not end within 30 s
    QByteArray out; // lines end with LF, as on every system
    QStringList errorLines; // standard error, one line each
};

// Runs the program with the arguments and `--data-folder FOLDER/data`, "DIR/" in the arguments
// standing for `folder`. Messages name the folder DIR, as the arguments do, with '/' between
// folders (they write paths with the system's separators).
Run run(QStringList arguments, const QString &folder);

} // namespace ConvertProcess
