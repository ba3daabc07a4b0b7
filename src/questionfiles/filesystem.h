#pragma once

#include <QFileDevice>
#include <QString>
#include <optional>
#include <vector>

namespace QuestionFiles {

// The few file system calls the question files need beyond what QFile offers.
namespace FileSystem {

// The pool numbers found in a folder: the regular files whose names are canonical decimal
// numbers from 1 to maxNumber. Unsorted. No value when the folder cannot be read; `reason` says
// why.
std::optional<std::vector<int>> numberedFiles(
    const QString &folder, int maxNumber, QString &reason);

enum class RenameOutcome { Renamed, TargetExists, Failed };

// Renames `from` to `to` unless `to` exists; never replaces a file, also when another process
// creates `to` at the same moment. On failure `reason` says why.
RenameOutcome renameNoReplace(const QString &from, const QString &to, QString &reason);

// Creates one folder whose parent exists; false with `reason` set when it could not.
bool makeFolder(const QString &path, QString &reason);

// Asks the system to put what was written to the file on the disk; false with `reason` set when
// it could not.
bool syncToDisk(QFileDevice &file, QString &reason);

} // namespace FileSystem

} // namespace QuestionFiles
