// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "authoring/form1.h"
#include "toolkit/windowprogram.h"

int main(int argc, char *argv[])
{
    // Form1 is the window type given to the program runner; the options name the program and
    // describe its three jobs: writing questions, quizzing, printing sets.
    return Toolkit::runWindowProgram<Torvale::Form1>(argc, argv,
        {.command = QStringLiteral("torvale"),
            .title = QStringLiteral("Torvale"),
            .desktopFileName = QStringLiteral("org.torvale.Torvale"),
            .description = QStringLiteral(
                "Write multiple-choice questions into question sets and the question pool, quiz "
                "a learner through a set or the pool, and print a set.")});
}
