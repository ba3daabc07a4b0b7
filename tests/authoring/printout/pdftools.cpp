// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/printout/pdftools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

namespace PdfTools {

namespace {

// The standard output of the tool; no value when it could not run or failed.
std::optional<QByteArray> run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Waits at most sixty seconds; a timeout, a crash or a non-zero exit code each count as
    // failure, so the caller gets no value rather than partial output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    // Only standard output is returned; whatever the tool writes to standard error is dropped.
    return process.readAllStandardOutput();
}

} // namespace

bool available()
{
    // Both tools must be found on the search path, since pageCount runs pdfinfo and text runs
    // pdftotext.
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

int pageCount(const QString &path)
{
    const std::optional<QByteArray> info = run(QStringLiteral("pdfinfo"), {path});
    if (!info)
        return -1;
    // Made once and kept; the multiline option lets ^ and $ match at each line of the report, so
    // only a line of "Pages:", spaces and digits counts.
    static const QRegularExpression pages(
        QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(QString::fromUtf8(*info));
    // A report without such a line gives -1, the same as a failed run.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString text(const QString &path)
{
    // "-" as the output file sends the text to standard output, which run returns.
    const std::optional<QByteArray> text
        = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A failed run gives an empty string.
    return text ? QString::fromUtf8(*text) : QString();
}

} // namespace PdfTools
