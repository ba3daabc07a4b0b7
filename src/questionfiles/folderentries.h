// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace QuestionFiles {

// The entries of the pool and sets folders: the pool's numbered files, the files a picker shows,
// and the programs' own hidden files with what a crash left of them.
namespace FolderEntries {

// The hidden names the programs write under for a moment, each followed by exactly 16 digits
// 0-9 and a-f: a pool question before its rename, a set before it replaces another, a set's
// lock file, the file written to read the folder's clock; and two folders, which the locks
// themselves remove when a crash left them: a lock's guard, and the guard of removing a stale
// guard.
inline constexpr QLatin1String NewQuestionPrefix(".new-question-");
inline constexpr QLatin1String NewSetPrefix(".new-set-");
inline constexpr QLatin1String LockPrefix(".lock-");
inline constexpr QLatin1String ClockPrefix(".clock-");
inline constexpr QLatin1String GuardPrefix(".guard-");
inline constexpr QLatin1String BreakPrefix(".break-");
inline constexpr int HiddenNameDigits = 16;

// The number a file name stands for when it is written with digits only, no sign and no
// leading zero, and lies in 1..maxNumber; 0 otherwise.
int numberOfName(QStringView name, int maxNumber);

// The pool numbers found in a folder: the regular files (not links) whose names are canonical
// decimal numbers from 1 to maxNumber. Unsorted. The programs' own hidden files met on the way
// go to `ownHiddenFiles`. The error is the folder's `Could not read`.
Result<std::vector<int>> numberedFiles(
    const QString &folder, int maxNumber, QStringList *ownHiddenFiles = nullptr);

// The visible regular files of a folder (not links), unsorted, leaving out names that cannot be
// opened by the name they decode to.
Result<QStringList> visibleFiles(const QString &folder);

// Whether a file name is one of the programs' own hidden file names above (not a guard's), in
// that exact form.
bool isOwnHiddenName(QStringView name);

// Removes those of the named own hidden files in the folder that a crash left behind: the ones
// older than an hour. Any other file is never touched.
void removeLeftovers(const QString &folder, const QStringList &ownHiddenFiles);

// The same for a folder not listed yet.
void removeLeftovers(const QString &folder);

} // namespace FolderEntries

} // namespace QuestionFiles
