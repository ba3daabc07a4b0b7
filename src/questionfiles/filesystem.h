// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace QuestionFiles {

// The few file system calls the question files need beyond what QFile offers.
namespace FileSystem {

// The hidden names the programs write under for a moment, each followed by hexadecimal digits:
// a pool question before its rename, a set before it replaces another, a set's lock.
inline constexpr QLatin1String NewQuestionPrefix(".new-question-");
inline constexpr QLatin1String NewSetPrefix(".new-set-");
inline constexpr QLatin1String LockPrefix(".lock-");

// The system's text for an errno value.
QString systemReason(int error);

// The number a file name stands for when it is written with digits only, no sign and no
// leading zero, and lies in 1..maxNumber; 0 otherwise.
int numberOfName(QStringView name, int maxNumber);

// The pool numbers found in a folder: the regular files (not links) whose names are canonical
// decimal numbers from 1 to maxNumber. Unsorted. No value when the folder cannot be read;
// `reason` says why. The programs' own hidden files met on the way go to `ownHiddenFiles`.
std::optional<std::vector<int>> numberedFiles(
    const QString &folder, int maxNumber, QString &reason, QStringList *ownHiddenFiles = nullptr);

// The visible regular files of a folder (not links), unsorted, leaving out names that cannot be
// opened by the name they decode to. No value when the folder cannot be read.
std::optional<QStringList> visibleFiles(const QString &folder, QString &reason);

// Whether a file name is one of the hidden names above.
bool isOwnHiddenName(const QString &name);

// Removes those of the named own hidden files in the folder that a crash left behind: the ones
// older than an hour. Any other file is never touched.
void removeLeftovers(const QString &folder, const QStringList &ownHiddenFiles);

// The same for a folder not listed yet.
void removeLeftovers(const QString &folder);

// Asks the system to put the folder's entries on the disk, so that a file renamed or created
// in it survives a power cut; false with `reason` set when it could not.
bool syncFolder(const QString &folder, QString &reason);

enum class RenameOutcome { Renamed, TargetExists, Failed };

// Renames `from` to `to` unless `to` exists; never replaces a file, also when another process
// creates `to` at the same moment. On failure `reason` says why.
RenameOutcome renameNoReplace(const QString &from, const QString &to, QString &reason);

// Creates a new hidden file in the folder, named the prefix and 16 hexadecimal digits, under a
// name nobody else holds; false when it could not (file.errorString() says why).
bool createHiddenFile(QFile &file, const QString &folder, QLatin1String prefix);

// Renames `from` to `to`, replacing what `to` names (the file, or a link itself, never what a
// link points to). On failure `reason` says why.
bool renameReplacing(const QString &from, const QString &to, QString &reason);

// Creates one folder whose parent exists; false with `reason` set when it could not.
bool makeFolder(const QString &path, QString &reason);

// Asks the system to put what was written to the file on the disk; false with `reason` set when
// it could not.
bool syncToDisk(QFileDevice &file, QString &reason);

} // namespace FileSystem

} // namespace QuestionFiles
