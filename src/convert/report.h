// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conversionrequest.h"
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
    // The last line, what happened: "N imported, M refused" or "N exported, M refused", and
    // whether it was a dry run.
    void finish(const ConversionRequest &request);

    int converted = 0; // the questions imported or exported
    int refused = 0;
};

} // namespace Convert
