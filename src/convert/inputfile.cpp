// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputfile.h"

#include "entrykind.h"
#include "exchange/bounds.h"

#include <QFile>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using QuestionFiles::QuestionFileError;
using QuestionFiles::Result;

namespace Convert {

namespace {

constexpr qint64 MaxBytes = Exchange::Bounds::MaxFileBytes;
constexpr qint64 ChunkBytes = 1024 * 1024;

bool isStandardInput(const QString &file)
{
    return file == QLatin1String("-");
}

QString bound()
{
    return QStringLiteral("%1 bytes, %2 MiB").arg(MaxBytes).arg(MaxBytes / (1024 * 1024));
}

QuestionFileError tooLarge(const QString &file, qint64 size)
{
    return QuestionFileError::cannotRead(inputName(file),
        QStringLiteral("it has %1 bytes, more than an import reads (%2)").arg(size).arg(bound()));
}

QuestionFileError growsTooLarge(const QString &file)
{
    return QuestionFileError::cannotRead(
        inputName(file), QStringLiteral("it holds more than an import reads (%1)").arg(bound()));
}

// Reads the open input to its end, or refuses it as soon as it holds more than MaxBytes:
// standard input has no size to check up front, and a file may grow while it is read.
Result<QByteArray> readBounded(QFile &input, const QString &file, qint64 expectedSize)
{
    QByteArray bytes;
    bytes.reserve(std::min(expectedSize, MaxBytes) + ChunkBytes);
    for (;;) {
        const qsizetype start = bytes.size();
        const qint64 wanted = std::min(ChunkBytes, MaxBytes + 1 - start);
        bytes.resize(start + wanted);
        const qint64 got = input.read(bytes.data() + start, wanted);
        if (got < 0)
            return QuestionFileError::cannotRead(inputName(file), input.errorString());
        bytes.resize(start + got);
        if (bytes.size() > MaxBytes)
            return growsTooLarge(file);
        if (got == 0)
            return bytes;
    }
}

#ifdef Q_OS_UNIX
// Opens the file without waiting: a pipe opened to read would otherwise wait for a writer.
Result<qint64> openRegular(QFile &input, const QString &file)
{
    const QString name = inputName(file);
    if (const EntryKind kind = entryKind(file, Links::Follow);
        kind != EntryKind::RegularFile && kind != EntryKind::Missing)
        return QuestionFileError::cannotRead(name, notRegularReason(kind));
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QuestionFileError::cannotRead(name, qt_error_string(errno));
    // Looked at again once open: the entry may have been replaced meanwhile.
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return QuestionFileError::cannotRead(name, qt_error_string(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return QuestionFileError::cannotRead(name, notRegularReason(entryKindOfMode(info.st_mode)));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!input.open(
            fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QuestionFileError::cannotRead(name, input.errorString());
    }
    return qint64(info.st_size);
}
#else
Result<qint64> openRegular(QFile &input, const QString &file)
{
    if (const EntryKind kind = entryKind(file, Links::Follow);
        kind != EntryKind::RegularFile && kind != EntryKind::Missing)
        return QuestionFileError::cannotRead(file, notRegularReason(kind));
    input.setFileName(file);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QuestionFileError::cannotRead(file, input.errorString());
    return input.size();
}
#endif

} // namespace

QString inputName(const QString &file)
{
    return isStandardInput(file) ? QStringLiteral("standard input") : file;
}

Result<QByteArray> readInput(const QString &file)
{
    QFile input;
    qint64 size = 0;
    if (isStandardInput(file)) {
#ifdef Q_OS_WIN
        // The bytes as they are: text mode would drop carriage returns and stop at a Ctrl-Z.
        _setmode(_fileno(stdin), _O_BINARY);
#endif
        if (!input.open(fileno(stdin), QIODevice::ReadOnly | QIODevice::Unbuffered))
            return QuestionFileError::cannotRead(inputName(file), input.errorString());
        // Redirected from a file, standard input has a size to check up front.
        if (!input.isSequential())
            size = input.size();
    } else {
        const Result<qint64> opened = openRegular(input, file);
        if (!opened)
            return opened.error();
        size = opened.value();
    }
    if (size > MaxBytes)
        return tooLarge(file, size);
    return readBounded(input, file, size);
}

} // namespace Convert
