// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline/commandline.h"
#include "player/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read before the application object exists, so that --help and --version need no display.
    const CommandLine::Outcome options = CommandLine::parse(CommandLine::argumentsOf(argc, argv),
        {.name = QStringLiteral("ambrel"),
            .description = QStringLiteral(
                "Ask random questions from the question pool until the learner presses STOP."),
            .hasWindows = true,
            .options = {},
            .positionalSyntax = {}});
    if (options.exitCode)
        return CommandLine::report(options);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambrel"));
    QApplication::setApplicationVersion(CommandLine::version());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.torvale.Ambrel"));

    Ambrel::Form1 window(options.dataFolder.isEmpty()
            ? QuestionFiles::DataFolder()
            : QuestionFiles::DataFolder(options.dataFolder));
    // An empty pool ends the program while the window loads, before it is ever shown.
    if (window.hasEnded())
        return 0;
    window.show();
    return app.exec();
}
