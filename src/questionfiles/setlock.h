// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QLockFile>
#include <QString>

namespace QuestionFiles {

// The lock every change of a set is made under: a hidden file beside the sets, of fixed name
// length whatever the set's name, created exclusively, which holds on a network folder too. A
// lock older than a minute (or left by a program on this machine that has ended) is stale.
class SetLock
{
public:
    static constexpr int WaitMilliseconds = 10 * 1000;
    static constexpr int StaleMilliseconds = 60 * 1000;

    SetLock(const QString &setsFolder, const QString &name);

    // Takes the lock, waiting up to WaitMilliseconds for another program to let it go. The
    // error names the set's path.
    Status lock(const QString &setPath);

    static QString lockFileName(const QString &name);

private:
    QString m_path;
    QLockFile m_file;
};

} // namespace QuestionFiles
