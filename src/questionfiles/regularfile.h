// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>
#include <optional>

namespace QuestionFiles {

// Opening the entries of the pool and sets folders: only regular files, never through a
// symbolic link, never waiting on a pipe or a device. The folders themselves may be links.
namespace RegularFile {

enum class Access {
    Read, // reading from the start
    Append, // reading, and writing at the end only; created when missing
};

enum class Outcome {
    Opened,
    Created, // opened for appending, and made by this call
    Missing,
    NotRegular, // a link, folder, pipe or device holds the name
    Failed,
};

// Opens `path` into `file` (unbuffered: the field reader buffers itself). On Missing and
// Failed, `reason` says why.
Outcome open(QFile &file, const QString &path, Access access, QString &reason);

// Whether an entry holds the path that is not a regular file (a link, folder, pipe or device).
bool isOtherThanRegular(const QString &path);

// The size of the open file as the file system has it now: a network folder may otherwise
// answer with the size it saw a moment ago, before another machine appended. Reading after
// this call reaches the end it reports.
std::optional<qint64> currentSize(QFile &file, QString &reason);

// The reason shown for an entry that is not a regular file.
QString notRegularReason();

} // namespace RegularFile

} // namespace QuestionFiles
