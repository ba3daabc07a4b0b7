// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QLockFile>
#include <QString>
#include <chrono>

namespace QuestionFiles {

// The lock every change of a set is made under: a hidden file beside the sets, of fixed name
// length whatever the set's name, created exclusively, which holds on a network folder too. A
// lock older than a minute (or left by a program on this machine that has ended) is stale.
class SetLock
{
public:
    static constexpr std::chrono::milliseconds StaleAge {60 * 1000};

    // The lock of the named set in the sets folder, waited for up to `wait` when another
    // program holds it.
    SetLock(const QString &setsFolder, const QString &name, std::chrono::milliseconds wait);

    // Takes the lock. The error names the set's path.
    Status lock(const QString &setPath);

private:
    static QString lockFileName(const QString &name);

    QString m_path;
    std::chrono::milliseconds m_wait;
    QLockFile m_file;
};

} // namespace QuestionFiles
