// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report.h"

#include <QDir>
#include <cstdio>

namespace {

// Each line gets its line feed and is converted to the local 8-bit encoding before it goes to
// standard error.
void printLine(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

} // namespace

namespace Convert {

void Report::diagnostic(const QString &file, const Diagnostic &diagnostic)
{
    // Native separators show the path as the platform writes it.
    QString line = QDir::toNativeSeparators(file) + QLatin1Char(':');
    if (diagnostic.line > 0)
        line += QString::number(diagnostic.line) + QLatin1Char(':');
    if (diagnostic.question > 0)
        line += QStringLiteral(" question %1:").arg(diagnostic.question);
    printLine(line + QLatin1Char(' ') + diagnostic.text);
}

void Report::error(const QString &text)
{
    printLine(QStringLiteral("torvale-convert: ") + text);
}

void Report::finish(const ConversionRequest &request)
{
    // Every direction other than Import is counted as exported.
    const bool importing = request.direction == ConversionRequest::Direction::Import;
    QString counts = QStringLiteral("%1 %2, %3 refused")
                         .arg(converted)
                         .arg(importing ? QLatin1String("imported") : QLatin1String("exported"))
                         .arg(refused);
    // A dry run says so, since its counts describe nothing written.
    if (request.dryRun)
        counts += QStringLiteral(" (dry run: nothing written)");
    printLine(counts);
}

} // namespace Convert
