// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "player/form1.h"
#include "toolkit/windowprogram.h"

int main(int argc, char *argv[])
{
    // The options give the command name, window title, desktop file name and description; whatever
    // runWindowProgram() returns becomes the process's exit status.
    return Toolkit::runWindowProgram<Ambrel::Form1>(argc, argv,
        {.command = QStringLiteral("ambrel"),
            .title = QStringLiteral("Ambrel"),
            .desktopFileName = QStringLiteral("org.torvale.Ambrel"),
            .description = QStringLiteral(
                "Ask random questions from the question pool until the learner presses STOP.")});
}
