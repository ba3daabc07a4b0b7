// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversionrequest.h"
#include "exporter.h"
#include "importer.h"
#include "report.h"
#include "unfinishedimports.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    const CommandLine::Outcome parsed
        = CommandLine::parse(CommandLine::argumentsOf(argc, argv), Convert::convertProgram());
    // A nonzero exitCode means parsing already settled the outcome; CommandLine::report prints it
    // and gives the status.
    if (parsed.exitCode)
        return CommandLine::report(parsed);
    const Convert::Usage<Convert::ConversionRequest> request = Convert::requestOf(parsed);
    if (!request) {
        std::fputs(QStringLiteral("torvale-convert: %1\nTry torvale-convert --help.\n")
                       .arg(request.error().text)
                       .toLocal8Bit()
                       .constData(),
            stderr);
        // Status 2 marks a mistake in the command line, apart from the 1 that a failed conversion
        // returns.
        return 2;
    }

    // The application object is made only once the command line has been accepted.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("torvale-convert"));
    const Convert::ConversionRequest &conversion = request.value();
    Convert::Report report;
    // Imports left unfinished are taken back before any new work; if that fails, nothing is
    // converted and the report is still printed.
    if (!Convert::takeBackUnfinishedImports(conversion, report)) {
        report.finish(conversion);
        return 1;
    }
    const int status = conversion.direction == Convert::ConversionRequest::Direction::Import
        ? Convert::runImport(conversion, report)
        : Convert::runExport(conversion, report);
    // finish runs on every path after the request is read, so the summary appears whatever the
    // status.
    report.finish(conversion);
    return status;
}
