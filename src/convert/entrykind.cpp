// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "entrykind.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace Convert {

#ifdef Q_OS_UNIX
// Each S_IS test checks the file-type bits of the mode in turn; anything the first five do not
// match, such as a character or block device, is reported as Device.
EntryKind entryKindOfMode(unsigned mode)
{
    if (S_ISREG(mode))
        return EntryKind::RegularFile;
    if (S_ISLNK(mode))
        return EntryKind::Link;
    if (S_ISDIR(mode))
        return EntryKind::Folder;
    if (S_ISFIFO(mode))
        return EntryKind::Pipe;
    if (S_ISSOCK(mode))
        return EntryKind::Socket;
    return EntryKind::Device;
}

EntryKind entryKind(const QString &path, Links links)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // lstat reports a link as a link, while stat reports what it names; a dangling link that is
    // followed makes stat fail and so reads as Missing.
    const int looked = links == Links::Follow ? ::stat(name.constData(), &info)
                                              : ::lstat(name.constData(), &info);
    // Any failed lookup becomes Missing, whatever errno says, and the later open of the path then
    // gives the reason.
    return looked == 0 ? entryKindOfMode(info.st_mode) : EntryKind::Missing;
}
#else
// A link or junction is checked before existence, so that Refuse reports a dangling one as Link
// and not as Missing; anything that exists but is neither folder nor file counts as Device.
EntryKind entryKind(const QString &path, Links links)
{
    const QFileInfo info(path);
    if (links == Links::Refuse && (info.isSymLink() || info.isJunction()))
        return EntryKind::Link;
    if (!info.exists())
        return EntryKind::Missing;
    if (info.isDir())
        return EntryKind::Folder;
    return info.isFile() ? EntryKind::RegularFile : EntryKind::Device;
}
#endif

// Missing and RegularFile give an empty string, since neither is refused for its kind.
QString notRegularReason(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Link:
        return QStringLiteral("it is a symbolic link, not a regular file");
    case EntryKind::Folder:
        return QStringLiteral("it is a folder, not a regular file");
    case EntryKind::Pipe:
        return QStringLiteral("it is a pipe, not a regular file");
    case EntryKind::Device:
        return QStringLiteral("it is a device, not a regular file");
    case EntryKind::Socket:
        return QStringLiteral("it is a socket, not a regular file");
    case EntryKind::Missing:
    case EntryKind::RegularFile:
        break;
    }
    return {};
}

} // namespace Convert
