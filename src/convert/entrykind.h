// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace Convert {

// What a path names, as far as reading or writing a whole file cares: only a regular file is
// read or written; anything else is refused before it is opened for long, so that nothing waits on
// a pipe, reads a device without end, or writes through a link.
enum class EntryKind { Missing, RegularFile, Link, Folder, Pipe, Device, Socket };

enum class Links {
    Follow, // a link counts as what it names (reading a file the user pointed at)
    Refuse, // a link counts as a link (writing never goes through one)
};

// The kind of entry at `path`. Missing also stands for an entry that cannot be looked at: opening
// it then says why.
EntryKind entryKind(const QString &path, Links links);

#ifdef Q_OS_UNIX
// The kind of an entry of the file mode `st_mode`, as stat() gives it.
EntryKind entryKindOfMode(unsigned mode);
#endif

// Why an entry of that kind is neither read nor written: "it is a pipe, not a regular file".
QString notRegularReason(EntryKind kind);

} // namespace Convert
