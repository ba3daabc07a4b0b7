// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/lockwait.h"
#include "questionfiles/result.h"

#include <QFile>
#include <QLatin1String>
#include <QString>
#include <chrono>
#include <functional>
#include <string>

namespace QuestionFiles {

// The few calls on one file or folder that the question files need beyond what QFile offers.
// Each error names the file or folder the call was made on.
namespace FileSystem {

// The system's text for an errno value.
QString systemReason(int error);

#ifdef Q_OS_WIN
// The path as Windows' wide calls take it: with backslashes and, where it is longer than they
// take (260 characters: c:\quiz\sets and a set name of 255), absolute with the \\?\ prefix
// that lifts the limit, as Qt's own file calls do.
std::wstring windowsPath(const QString &path);
#endif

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

// Creates an empty file exclusively, so that no other program takes its name: true when made,
// false when something has the name. The error names `path`.
Result<bool> createEmptyFile(const QString &path);

// What a rename that never replaces a file did.
enum class NoReplaceRename {
    Renamed,
    TargetExists, // `to` was there, or was made by another process at the same moment
    Unsupported, // the file system has neither a no-replace rename nor hard links (SMB)
};

// Renames `from` to `to` unless `to` exists; never replaces a file, also when another process
// creates `to` at the same moment. The error names `to`.
Result<NoReplaceRename> renameNoReplace(const QString &from, const QString &to);

// Whether an errno value of a rename or removal says that another process (on a Windows share:
// through another mount) still has the file open, so that it may go through a moment later.
bool isBusy(int error);

// How long a rename or removal is tried again while it fails as busy: a Windows share releases a
// file a moment after the program that had it open closed it.
inline constexpr std::chrono::milliseconds BusyWait {5 * 1000};

// Calls `attempt` (which gives 0 or an errno value) again while it fails as busy, for at most
// BusyWait, passing the time between tries as `wait` says. The errno value of the last call.
int retryWhileBusy(const LockWait &wait, const std::function<int()> &attempt);

// What an entry of a folder is, looked at without following a link and past the attribute cache
// of a network folder.
struct EntryStatus
{
    enum class Type { Missing, RegularFile, Folder, Other };
    Type type = Type::Missing;
    // Milliseconds since the epoch as this mount reads file times: comparable only with other
    // times read through the same mount.
    qint64 modified = 0;
    int error = 0; // the errno value when the entry could not be looked at
};
EntryStatus entryStatus(const QString &path);

// Whether the folder lies on an sshfs mount. SFTP passes an exclusive create to the server, but
// sshfs keeps a folder that another machine removed for some 20 s: a lock made of a folder
// would stay taken that long.
bool isOnSshfs(const QString &folder);

// Whether the folder lies on a Windows share mounted with smbnetfs. There the system keeps what
// it saw of an entry for a moment: a program that makes a lock folder again and again, with a
// moment between, keeps finding it taken, as long as another program takes it anew each time.
bool isOnSmbnetfs(const QString &folder);

// The calls the locks are made of: each gives 0, or the errno value of its failure.
int tryMakeFolder(const QString &path);
int tryRemoveFolder(const QString &path);
int tryRemoveFile(const QString &path);

// Renames `from` to `to`, replacing what `to` names (the file, or a link itself, never what a
// link points to). The error names `to`; its errno value goes to `error` when asked for.
Status renameReplacing(const QString &from, const QString &to, int *error = nullptr);

// renameReplacing, tried again while a reader still has `to` open (on a Windows share the
// rename then fails).
Status renameReplacingOpenFile(const QString &from, const QString &to, const LockWait &wait);

} // namespace FileSystem

} // namespace QuestionFiles
