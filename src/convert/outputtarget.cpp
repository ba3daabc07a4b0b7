// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "outputtarget.h"

#include "entrykind.h"

#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

using QuestionFiles::QuestionFileError;
using QuestionFiles::Status;
using QuestionFiles::success;

namespace Convert {

OutputTarget::OutputTarget(QString output, bool force)
    : m_output(std::move(output))
    , m_force(force)
{ }

bool OutputTarget::isStandardOutput() const
{
    return m_output.isEmpty() || m_output == QLatin1String("-");
}

Status OutputTarget::check() const
{
    if (isStandardOutput())
        return success();
    // A link is looked at, not followed: a file saved whole would replace its target, a dangling
    // one would make a file wherever it points.
    const EntryKind kind = entryKind(m_output, Links::Refuse);
    if (kind == EntryKind::Missing)
        return success();
    if (kind != EntryKind::RegularFile)
        return QuestionFileError::cannotWrite(m_output, notRegularReason(kind));
    if (!m_force)
        return QuestionFileError::cannotWrite(
            m_output, QStringLiteral("the file exists; give --force to replace it"));
    return success();
}

Status OutputTarget::write(const QByteArray &bytes) const
{
    if (const Status allowed = check(); !allowed)
        return allowed;
    if (isStandardOutput()) {
#ifdef Q_OS_WIN
        // The bytes as the writer made them, as a file gets them: text mode would write a
        // carriage return before every line feed, also inside a CSV cell or an XML text.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
                != std::size_t(bytes.size())
            || std::fflush(stdout) != 0)
            return standardOutputError();
        return success();
    }
    QSaveFile file(m_output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QuestionFileError::cannotWrite(m_output, file.errorString());
    return success();
}

QuestionFiles::QuestionFileError standardOutputError()
{
    return QuestionFiles::QuestionFileError::cannotWrite(
        QStringLiteral("standard output"), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace Convert
