// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "convertprocess.h"

#include <QDir>
#include <QProcess>

namespace ConvertProcess {

Run run(QStringList arguments, const QString &folder)
{
    // E.g. "DIR/in.txt" with folder /tmp/x becomes "/tmp/x/in.txt".
    arguments.replaceInStrings(QStringLiteral("DIR/"), folder + QLatin1Char('/'));
    arguments << QStringLiteral("--data-folder") << folder + QStringLiteral("/data");
    QProcess process;
    process.start(QString::fromUtf8(CONVERT_PROGRAM), arguments);
    // A run still going after 30 s gives the default Run, exit code -1 and no output.
    if (!process.waitForFinished(30000))
        return {};
    // Windows ends text lines with CR LF.
    const QString errors = QDir::fromNativeSeparators(
        QString::fromLocal8Bit(process.readAllStandardError().replace("\r\n", "\n")))
                               .trimmed()
                               .replace(folder, QStringLiteral("DIR"));
    // Only the line ends of standard output are changed; its bytes are otherwise passed on as the
    // program wrote them.
    return {process.exitCode(), process.readAllStandardOutput().replace("\r\n", "\n"),
        errors.split(QLatin1Char('\n'))};
}

} // namespace ConvertProcess
