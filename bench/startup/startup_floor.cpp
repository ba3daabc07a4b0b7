// SPDX-FileCopyrightText: 2026 The Torvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors a program's start is measured against: an empty window, or a program's window
// built from its own layout table with no procedure run and no file read.
#include "authoring/layout.h"
#include "player/layout.h"
#include "toolkit/form.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    const char *floor = argc == 2 ? argv[1] : "";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (std::strcmp(floor, "empty") == 0) {
        window = std::make_unique<QWidget>();
    } else if (std::strcmp(floor, "torvale") == 0) {
        QApplication::setApplicationName(QStringLiteral("Torvale"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.torvale.Torvale"));
        window = std::make_unique<Toolkit::Form>(Torvale::WindowLayout, Torvale::controlLayout());
    } else if (std::strcmp(floor, "ambrel") == 0) {
        QApplication::setApplicationName(QStringLiteral("Ambrel"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.torvale.Ambrel"));
        window = std::make_unique<Toolkit::Form>(Ambrel::WindowLayout, Ambrel::controlLayout());
    } else {
        std::fputs("usage: startup_floor empty|torvale|ambrel\n", stderr);
        return 2;
    }
    window->show();
    return app.exec();
}
