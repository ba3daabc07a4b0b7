// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "commandline/commandline.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before the application object exists, so that --help and --version need no display.
    const CommandLine::Outcome options = CommandLine::parse(CommandLine::argumentsOf(argc, argv),
        {.name = QStringLiteral("torvale"),
            .description = QStringLiteral(
                "Write multiple-choice questions into question sets and the question pool, quiz "
                "a learner through a set or the pool, and print a set."),
            .hasWindows = true,
            .options = {},
            .positionalSyntax = {}});
    if (options.exitCode)
        return CommandLine::report(options);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvale"));
    QApplication::setApplicationVersion(CommandLine::version());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.torvale.Torvale"));

    Torvale::Form1 window(options.dataFolder.isEmpty()
            ? QuestionFiles::DataFolder()
            : QuestionFiles::DataFolder(options.dataFolder));
    if (window.hasEnded())
        return 0;
    window.show();
    return app.exec();
}
