// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convert/conversionrequest.h"
#include "convert/exporter.h"
#include "convert/importer.h"
#include "convert/report.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    const CommandLine::Outcome parsed
        = CommandLine::parse(CommandLine::argumentsOf(argc, argv), Exchange::convertProgram());
    if (parsed.exitCode)
        return CommandLine::report(parsed);
    const auto request = Exchange::requestOf(parsed);
    if (const QString *error = std::get_if<QString>(&request)) {
        std::fputs(QStringLiteral("torvale-convert: %1\nTry torvale-convert --help.\n")
                       .arg(*error)
                       .toLocal8Bit()
                       .constData(),
            stderr);
        return 2;
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("torvale-convert"));
    const auto &conversion = std::get<Exchange::ConversionRequest>(request);
    Exchange::Report report;
    const int status = conversion.direction == Exchange::ConversionRequest::Direction::Import
        ? Exchange::runImport(conversion, report)
        : Exchange::runExport(conversion, report);
    report.finish(conversion.dryRun);
    return status;
}
