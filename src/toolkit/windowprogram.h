// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commandline/commandline.h"
#include "questionfiles/datafolder.h"
#include "toolkit/windowsystem.h"

#include <QApplication>
#include <QString>

namespace Toolkit {

// What tells one window program from the other on the command line and on the desktop.
struct WindowProgram
{
    QString command; // as typed: "torvale"
    QString title; // the application's name, the title of its message boxes
    QString desktopFileName; // the application ID of its desktop file
    QString description; // the first line of --help
};

// Runs a program of one window. Its command line is read before the application object exists,
// so that --help and --version need no display; then the window opens on the data folder given
// with --data-folder, or on the default one, unless its Load already ended the program.
template<typename Window> int runWindowProgram(int argc, char *argv[], const WindowProgram &program)
{
    const CommandLine::Outcome options = CommandLine::parse(CommandLine::argumentsOf(argc, argv),
        {.name = program.command,
            .description = program.description,
            .hasWindows = true,
            .options = {},
            .positionalSyntax = {}});
    if (options.exitCode)
        return CommandLine::report(options);

    const auto app = WindowSystem::open(argc, argv, program.command);
    QApplication::setApplicationName(program.title);
    QApplication::setApplicationVersion(CommandLine::version());
    QGuiApplication::setDesktopFileName(program.desktopFileName);

    Window window(QuestionFiles::DataFolder::forOption(options.dataFolder));
    // A window whose Load ended the program (Ambrel on an empty pool) is never shown.
    if (window.hasEnded())
        return 0;
    window.show();
    return app->exec();
}

} // namespace Toolkit
