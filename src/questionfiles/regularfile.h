// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/result.h"

#include <QFile>
#include <QString>

namespace QuestionFiles {

// Opening the entries of the pool and sets folders: only regular files, never through a
// symbolic link, never waiting on a pipe or a device. The folders themselves may be links.
// Files are opened unbuffered (the field reader buffers itself) and from a descriptor, so that
// QFile::fileName() is empty: errors name the path given.
namespace RegularFile {

// Opens `path` into `file` for reading from the start. The error is FileMissing when nothing
// has the name, and otherwise CannotRead: "Not a regular file" for a link, folder, pipe or
// device.
Status openForReading(QFile &file, const QString &path);

// Opens `path` into `file` for reading and for writing at the end only, creating it when it is
// missing. The value tells whether this call created it. The error is CannotWrite: "Not a
// regular file" for a link, folder, pipe or device.
Result<bool> openForAppending(QFile &file, const QString &path);

// Whether an entry holds the path that is not a regular file (a link, folder, pipe or device).
bool isOtherThanRegular(const QString &path);

// The size of the open file as the file system has it now: a network folder may otherwise
// answer with the size it saw a moment ago, before another machine appended. Reading after
// this call reaches the end it reports. The error names `path`, the file's path.
Result<qint64> currentSize(QFile &file, const QString &path);

// The reason shown for an entry that is not a regular file.
QString notRegularReason();

} // namespace RegularFile

} // namespace QuestionFiles
