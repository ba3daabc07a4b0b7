// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/windowsystem.h"

#include "commandline/commandline.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace Toolkit {

namespace {

// While the application object is being made: the program's name, and the handler that takes
// every message but a fatal one.
QString openingProgram;
QtMessageHandler ordinaryMessages = nullptr;

[[noreturn]] void endWithoutDisplay(const QString &program)
{
    std::fputs(QStringLiteral("%1: cannot open a window: no display\n")
                   .arg(program)
                   .toLocal8Bit()
                   .constData(),
        stderr);
    std::fflush(stderr);
    // The application object is half made: nothing of it may run on at exit.
    std::_Exit(WindowSystem::NoDisplayStatus);
}

// Qt ends with a fatal message, and an abort, when no platform plugin could open the display;
// its warnings before that say which display failed and pass on as they are.
void noDisplayIsFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        endWithoutDisplay(openingProgram);
    ordinaryMessages(type, context, message);
}

} // namespace

namespace WindowSystem {

bool displayNamed(const QStringList &arguments)
{
    // Qt reads "-platform NAME" and "--platform NAME" only, not "-platform=NAME".
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform")
            || arguments[i] == QLatin1String("--platform"))
            return true;
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    return !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

std::unique_ptr<QApplication> open(int &argc, char **argv, const QString &program)
{
    if (!displayNamed(CommandLine::argumentsOf(argc, argv)))
        endWithoutDisplay(program);
    openingProgram = program;
    ordinaryMessages = qInstallMessageHandler(noDisplayIsFatal);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(ordinaryMessages);
    return application;
}

} // namespace WindowSystem

} // namespace Toolkit
