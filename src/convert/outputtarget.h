// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionfiles/questionfileerror.h"
#include "questionfiles/result.h"

#include <QByteArray>
#include <QString>

namespace Convert {

// Where an export goes: standard output (no -o, or -o -), or a regular file written whole. A file
// that exists is replaced only with --force; a link, folder, pipe, device or socket never is,
// nor written through, whatever the options.
class OutputTarget
{
public:
    OutputTarget(QString output, bool force);

    // Whether the export may go there: the reason it may not, naming the target.
    QuestionFiles::Status check() const;

    // Writes the bytes: to standard output as they come, to a file whole or not at all.
    QuestionFiles::Status write(const QByteArray &bytes) const;

private:
    bool isStandardOutput() const;

    QString m_output;
    bool m_force = false;
};

// A failed write to standard output, in the C library's words: its functions set errno, which
// Windows's own error texts would read as another error.
QuestionFiles::QuestionFileError standardOutputError();

} // namespace Convert
