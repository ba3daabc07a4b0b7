// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/question.h"

#include <QString>

namespace Convert {

using Exchange::Diagnostic;

// What torvale-convert says on standard error: one problem or note per line in the form
// compilers use (FILE:LINE: question N: text), and the counts on the last line.
class Report
{
public:
    // A problem or note about a question or a file.
    void diagnostic(const QString &file, const Diagnostic &diagnostic);
    // A problem that is not about one question: a file that cannot be read or written ...
    void error(const QString &text);
    // The last line: the counts.
    void finish(bool dryRun);

    int imported = 0;
    int exported = 0;
    int refused = 0;
};

} // namespace Convert
