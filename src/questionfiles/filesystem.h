// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QFile>
#include <QLatin1String>
#include <QString>

namespace QuestionFiles {

// The few calls on one file or folder that the question files need beyond what QFile offers.
// Each error names the file or folder the call was made on.
namespace FileSystem {

// The system's text for an errno value.
QString systemReason(int error);

// Whether the folder exists and can be read as a folder.
Status checkReadableFolder(const QString &path);

// Creates one folder whose parent exists.
Status makeFolder(const QString &path);

// Creates a new hidden file in the folder, named the prefix and 16 hexadecimal digits, under a
// name nobody else holds, and opens it for writing.
Status createHiddenFile(QFile &file, const QString &folder, QLatin1String prefix);

// Asks the system to put what was written to the file on the disk. The error names `path`, the
// file's path (a file opened from a descriptor does not know it).
Status syncToDisk(QFileDevice &file, const QString &path);

// Asks the system to put the folder's entries on the disk, so that a file renamed or created
// in it survives a power cut.
Status syncFolder(const QString &folder);

// Renames `from` to `to` unless `to` exists; never replaces a file, also when another process
// creates `to` at the same moment. True when renamed, false when `to` exists; the error names
// `to`.
Result<bool> renameNoReplace(const QString &from, const QString &to);

// Renames `from` to `to`, replacing what `to` names (the file, or a link itself, never what a
// link points to). The error names `to`.
Status renameReplacing(const QString &from, const QString &to);

} // namespace FileSystem

} // namespace QuestionFiles
